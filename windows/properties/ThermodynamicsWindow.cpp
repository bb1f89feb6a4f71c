#include "windows/properties/ThermodynamicsWindow.h"

#include "windows/common/Controls.h"
#include "windows/common/PictureResources.h"
#include "windows/common/Units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Controls;

namespace {

// One of the five functions, by its code in Globals::thermo.
struct ThermoFunction {
    const char* heading;
    const char* name;
    const char* unit;
    QLabel* ThermodynamicsWindow::*canvas;
    double (*routine)(const MoleFractions& x, double w, double T, double V);
    // U is defined for every positive molar volume; the others need the ideal-gas and
    // mixing terms of ln(V - b), so V must lie above the co-volume b.
    bool aboveCovolume;
};

const ThermoFunction Functions[] = {
    {"Definition Internal Energy", "Internal Energy", "J/mol", &ThermodynamicsWindow::CanvasEnergy, &Globals::Energy, false},
    {"Definition Enthalpy", "Enthalpy", "J/mol", &ThermodynamicsWindow::CanvasEnthalpy, &Globals::Enthalpy, true},
    {"Definition Entropy", "Entropy", "J/mol\u00B7K", &ThermodynamicsWindow::CanvasEntropy, &Globals::Entropy, true},
    {"Definition Helmholtz Energy", "Helmholtz Energy", "J/mol", &ThermodynamicsWindow::CanvasHelmholtz, &Globals::Helmholtz, true},
    {"Definition Gibbs Energy", "Gibbs Energy", "J/mol", &ThermodynamicsWindow::CanvasGibbs, &Globals::Gibbs, true},
};

// The function that the procedure chooser chose, or none before a choice.
const ThermoFunction* chosenFunction()
{
    return Globals::thermo >= 1 && Globals::thermo <= 5 ? &Functions[Globals::thermo - 1] : nullptr;
}

}  // namespace

ThermodynamicsWindow::ThermodynamicsWindow()
    : RootWindow(QStringLiteral("Thermodynamics"), 455, 515)
{
    QWidget* c = content();
    Pressure = label(c, "Pressure", "Pressure", {20, 110, 100, 25});
    Temperature = label(c, "Temperature", "Temperature", {20, 150, 100, 25});
    dataEntry = field(c, "dataEntry", {125, 110, 100, 25});
    dataEntry1 = field(c, "dataEntry1", {125, 150, 100, 25});
    calculate = button(c, "calculate", "calculate molar volume", {20, 190, 180, 30});
    StaticText3 = label(c, "StaticText3", Units::Kelvin, {235, 150, 70, 25});
    StaticText4 = label(c, "StaticText4", "MPa", {235, 110, 70, 25});
    GroupBox1 = groupBox(c, "GroupBox1", "unit", {311, 147, 85, 65}, italic(12));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {319, 167, 70, 20}, pt(12));
    Kelvin->setChecked(true);
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {319, 187, 70, 20}, pt(12));
    GroupBox2 = groupBox(c, "GroupBox2", "select mathematical solution*", {20, 230, 250, 105}, italic(16));
    Choice1 = radio(GroupBox2, "Choice1", QString(), {28, 281, 235, 20});
    Choice2 = radio(GroupBox2, "Choice2", QString(), {28, 306, 235, 20});
    Choice0 = radio(GroupBox2, "Choice0", QString(), {28, 256, 235, 20});
    StaticText10 = label(c, "StaticText10", "Definition Internal Energy", {20, 20, 200, 25}, pt(16));
    StaticText12 = label(c, "StaticText12", "see Prausnitz et al. (1986)", {287, 72, 150, 20}, italic(12));
    // Three lines: Qt breaks plain text at \n, where a carriage return would run them together.
    StaticText15 = wrappedLabel(c, "StaticText15",
                                "Standard state conditions: 298.15 K and 0.1 MPa\n"
                                "between 298.15 and T (at 0.1 MPa): Ideal Gas Mixture\n"
                                "Thermomdynamic data Robie et al. (1979)",
                                {165, 460, 260, 45}, italic(10));
    Clear = button(c, "Clear", "clear", {378, 109, 50, 25});
    StaticText1 = wrappedLabel(c, "StaticText1",
                               "* cubic equatons have three solutions, of which two may be complex numbers",
                               {280, 275, 155, 60}, italic(12));
    CanvasEntropy = canvas(c, "CanvasEntropy", {238, 25, 120, 44}, PictureResources::entropy());
    Line1 = line(c, "Line1", {20, 350}, {430, 350});
    MolarVolume = label(c, "MolarVolume", "Molar Volume", {20, 365, 130, 25});
    StaticText7 = label(c, "StaticText7", "cm3/mol", {300, 365, 75, 25});
    ResultV = label(c, "ResultV", QString(), {165, 365, 120, 25});
    ParameterText = label(c, "ParameterText", "Entropy", {20, 425, 130, 25});
    StaticText9 = label(c, "StaticText9", "J /mol\u00B7K", {300, 425, 75, 25});
    Result1 = label(c, "Result1", QString(), {165, 425, 120, 25});
    CanvasHelmholtz = canvas(c, "CanvasHelmholtz", {238, 25, 102, 46}, PictureResources::helmholtz());
    CanvasEnergy = canvas(c, "CanvasEnergy", {238, 25, 181, 46}, PictureResources::energy());
    CanvasEnthalpy = canvas(c, "CanvasEnthalpy", {238, 25, 102, 21}, PictureResources::enthalpy());
    CanvasGibbs = canvas(c, "CanvasGibbs", {238, 25, 148, 21}, PictureResources::gibbs());
    Density = label(c, "Density", "Density", {20, 395, 130, 25});
    Label1 = label(c, "Label1", "g/cm3", {300, 395, 75, 25});
    ResultD = label(c, "ResultD", QString(), {165, 395, 120, 25});
    bindEvents();
}

void ThermodynamicsWindow::resultReset()
{
    emptyRoots({ResultV, ResultD, Result1});
}

void ThermodynamicsWindow::Event_Activate()
{
    RootWindow::Event_Activate();
    resultReset();
    const ThermoFunction* chosen = chosenFunction();
    if (!chosen)
        return;
    StaticText10->setText(chosen->heading);
    ParameterText->setText(chosen->name);
    StaticText9->setText(chosen->unit);
    for (const ThermoFunction& function : Functions)
        (this->*function.canvas)->setVisible(&function == chosen);
}

// The chosen function of the bulk fluid at the stored molar volume of root k and the stored
// temperature; the state is given by T and V alone, so the stored pressure is not used.
void ThermodynamicsWindow::showRoot(int k)
{
    const ThermoFunction* chosen = chosenFunction();
    if (!chosen)
        return;
    const double Vm = Globals::MolarVolumes[k];
    if (!showVolume(Vm, Vm > 0, ResultV, {Result1}))  // a complex root is stored as 0; negative or NaN is no fluid
        return;

    const MoleFractions& x = Globals::fraction;
    const double w = Globals::massNaCl;
    const double T = Globals::TempKelvin;
    const double value = chosen->routine(x, w, T, Vm);
    // Outside its domain the routine returns 0, which is no value of the function.
    const bool inside = chosen->aboveCovolume ? insideEquationOfState(x, w, T, Vm) : T > 0;
    Result1->setText(valueText(value, inside));
}
