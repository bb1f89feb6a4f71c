#include "windows/properties/ChemPotWindow.h"

#include "windows/common/Controls.h"
#include "windows/common/ListBox.h"
#include "windows/common/PictureResources.h"
#include "windows/common/Units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace Controls;

ChemPotWindow::ChemPotWindow()
    : RootWindow(QStringLiteral("Chemical Potentials"), 450, 660)
{
    QWidget* c = content();
    Pressure = label(c, "Pressure", "Pressure", {20, 95, 100, 25});
    Temperature = label(c, "Temperature", "Temperature", {20, 135, 100, 25});
    dataEntry = field(c, "dataEntry", {125, 95, 100, 25});
    dataEntry1 = field(c, "dataEntry1", {125, 135, 100, 25});
    calculate = button(c, "calculate", "calculate molar volume", {20, 183, 180, 30});
    StaticText3 = label(c, "StaticText3", Units::Kelvin, {235, 135, 80, 25});
    StaticText4 = label(c, "StaticText4", "MPa", {235, 95, 80, 25});
    GroupBox1 = groupBox(c, "GroupBox1", "unit", {310, 115, 85, 65}, italic(12));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {318, 135, 70, 20}, pt(12));
    Kelvin->setChecked(true);
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {318, 155, 70, 20}, pt(12));
    GroupBox2 = groupBox(c, "GroupBox2", "select mathematical solution*", {20, 219, 250, 105}, italic());
    Choice1 = radio(GroupBox2, "Choice1", QString(), {30, 269, 230, 20});
    Choice2 = radio(GroupBox2, "Choice2", QString(), {30, 294, 230, 20});
    Choice0 = radio(GroupBox2, "Choice0", QString(), {30, 244, 230, 20});
    StaticText10 = label(c, "StaticText10", "Partial Derivative", {20, 20, 140, 25}, pt(16));
    // Three lines: Qt breaks plain text at \n, where a carriage return would run them together.
    StaticText11 = wrappedLabel(c, "StaticText11",
                                "Standard state conditions: 298.15 K and 0.1 MPa\n"
                                "between 298.15 and T (at 0.1 MPa): Ideal Gas Mixture\n"
                                "Thermomdynamic data Robie et al. (1979)",
                                {100, 604, 260, 45}, italic(10));
    StaticText12 = label(c, "StaticText12", "see Prausnitz et al. (1986)", {290, 20, 148, 20}, italic(12));
    GroupBox3 = groupBox(c, "GroupBox3", "Chemical Potentials", {50, 420, 340, 180}, italic(16));
    ListBox1 = new ListBox(GroupBox3, "ListBox1", {110, 450, 220, 140}, {35, 65}, Controls::font(italic()));
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHeadings({QString(), QString()});
    Clear = button(c, "Clear", "clear", {380, 70, 50, 25}, italic());
    StaticText1 = wrappedLabel(c, "StaticText1",
                               "* cubic equatons have three solutions, of which two may be complex numbers",
                               {280, 268, 155, 60}, italic(12));
    Canvas1 = canvas(c, "Canvas1", {170, 20, 122, 54}, PictureResources::chempot());
    // The picture's box reaches 2 px into the reference beside it; the text stays on top.
    StaticText12->raise();
    Line1 = line(c, "Line1", {20, 340}, {420, 340});
    MolarVolume = label(c, "MolarVolume", "Molar Volume", {20, 350, 100, 25});
    StaticText7 = label(c, "StaticText7", "cm3/mol", {245, 350, 75, 25});
    Result = label(c, "Result", QString(), {135, 350, 100, 25});
    Density = label(c, "Density", "Density", {20, 380, 100, 25});
    Label1 = label(c, "Label1", "g/cm3", {245, 380, 75, 25});
    ResultD = label(c, "ResultD", QString(), {135, 380, 100, 25});
    bindEvents();
}

MoleFractions ChemPotWindow::rootComposition() const
{
    const MoleFractions& x = Globals::fraction;
    MoleFractions saltFree{};
    for (std::size_t i = 1; i < Globals::SpeciesCount; ++i)
        saltFree[i] = x[i] / (1 - x[0]);
    return saltFree;
}

void ChemPotWindow::resultReset()
{
    emptyRoots({Result, ResultD});
    ListBox1->removeAllRows();
}

void ChemPotWindow::Event_Activate()
{
    RootWindow::Event_Activate();
    ListBox1->setHeadings({"gas", "J/mol"});
}

// The chemical potential of every species present in the bulk fluid (salt included), at the
// stored molar volume of root k and the stored temperature.
void ChemPotWindow::showRoot(int k)
{
    ListBox1->removeAllRows();
    // A complex root is stored as 0; a negative real root is shown, with its negative density.
    const double Vm = Globals::MolarVolumes[k];
    if (!showVolume(Vm, Vm != 0 && !std::isnan(Vm), Result))
        return;

    const MoleFractions& x = Globals::fraction;
    const double w = Globals::massNaCl;
    const double T = Globals::TempKelvin;
    // At or below the co-volume (a negative root among them) or at T <= 0 the model returns 0,
    // which is no chemical potential.
    const bool inside = insideEquationOfState(x, w, T, Vm);
    listSpecies(ListBox1, x, [&](int i) {
        return QStringList{valueText(Globals::ChemicalPotential(i, x, w, T, Vm), inside)};
    });
}
