#include "windows/properties/FugacityWindow.h"

#include "windows/common/Controls.h"
#include "windows/common/ListBox.h"
#include "windows/common/Units.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Controls;

namespace {

// The list is set in the platform's own font, unlike the Arial of the other controls.
QFont listFont()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(14);
    f.setItalic(true);
    return f;
}

}  // namespace

FugacityWindow::FugacityWindow()
    : RootWindow(QStringLiteral("Fugacities"), 440, 565)
{
    QWidget* c = content();
    Pressure = label(c, "Pressure", "Pressure", {20, 20, 100, 25});
    Temperature = label(c, "Temperature", "Temperature", {20, 60, 100, 25});
    dataEntry = field(c, "dataEntry", {125, 20, 100, 25});
    dataEntry1 = field(c, "dataEntry1", {125, 60, 100, 25});
    calculate = button(c, "calculate", "calculate molar volume", {20, 109, 200, 30}, pt(16));
    StaticText3 = label(c, "StaticText3", Units::Kelvin, {235, 60, 60, 25});
    StaticText4 = label(c, "StaticText4", "MPa", {235, 20, 40, 25});
    GroupBox1 = groupBox(c, "GroupBox1", "unit", {326, 60, 85, 65}, italic(12));
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {333, 100, 70, 20}, pt(12));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {333, 80, 70, 20}, pt(12));
    Kelvin->setChecked(true);
    GroupBox2 = groupBox(c, "GroupBox2", "select mathematical solution*", {20, 150, 240, 110}, italic(16));
    Choice0 = radio(GroupBox2, "Choice0", QString(), {30, 175, 220, 25});
    Choice1 = radio(GroupBox2, "Choice1", QString(), {30, 200, 220, 25});
    Choice2 = radio(GroupBox2, "Choice2", QString(), {30, 225, 220, 25});
    GroupBox3 = groupBox(c, "GroupBox3", "Fugacities", {20, 352, 380, 190}, italic(16));
    ListBox1 = new ListBox(GroupBox3, "ListBox1", {34, 387, 350, 140}, {20, 40, 40}, listFont());
    ListBox1->setHeadings({QString(), QString(), QString()});
    ListBox1->setVerticalGridLines();
    Clear = button(c, "Clear", "clear", {370, 20, 50, 25}, italic());
    StaticText1 = wrappedLabel(c, "StaticText1",
                               "* cubic equatons have three solutions, of which two may be complex numbers",
                               {270, 205, 155, 60}, italic(12));
    MolarVolume = label(c, "MolarVolume", "Molar Volume", {20, 285, 100, 25});
    StaticText7 = label(c, "StaticText7", "cm3/mol", {235, 285, 75, 25});
    ResultV = label(c, "ResultV", QString(), {125, 285, 100, 25});
    Line1 = line(c, "Line1", {20, 275}, {400, 275});
    Density = label(c, "Density", "Density", {19, 315, 100, 25});
    ResultD = label(c, "ResultD", QString(), {125, 315, 100, 25});
    Label1 = label(c, "Label1", "g/cm3", {235, 315, 75, 25});
    bindEvents();
}

void FugacityWindow::resultReset()
{
    emptyRoots({ResultV, ResultD});
    ListBox1->removeAllRows();
}

void FugacityWindow::Event_Activate()
{
    RootWindow::Event_Activate();
    ListBox1->setHeadings({"gas", "fugacity (in MPa)", "coefficient"});
}

// The fugacity and its coefficient of every species present in the bulk fluid, at the stored
// molar volume of root k and the stored temperature and pressure.
void FugacityWindow::showRoot(int k)
{
    ListBox1->removeAllRows();
    const double Vm = Globals::MolarVolumes[k];
    if (!showVolume(Vm, Vm > 0, ResultV))  // a complex root is stored as 0; negative or NaN is no fluid
        return;

    const MoleFractions& x = Globals::fraction;
    const double T = Globals::TempKelvin;
    const double P = Globals::PresMPa;
    Globals::Fugacities(x, Globals::massNaCl, T, P, Vm);
    // Outside the equation of state (and at P <= 0, where ln(P V / R T) is undefined) the model
    // stores coefficient 1 and fugacity 0 or x P: placeholders, not fugacities.
    const bool inside = P > 0 && insideEquationOfState(x, Globals::massNaCl, T, Vm);
    listSpecies(ListBox1, x, [inside](int i) {
        return QStringList{valueText(Globals::Fugacity[i], inside), valueText(Globals::Coefficient[i], inside)};
    });
}
