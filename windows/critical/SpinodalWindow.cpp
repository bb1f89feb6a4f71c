/*
 * Finds the spinodal temperature of the current fluid (Globals::fraction with Globals::massNaCl)
 * at a typed molar volume, and the pressure there. calculate_Action is the only step that computes
 * anything. It stores its results in Globals::TempKelvin and Globals::PresMPa, shows them in
 * kelvin and MPa, and resets the unit to kelvin. The unit buttons only reformat the stored
 * temperature. Editing or clearing the molar volume blanks both results, so no result is ever
 * shown beside a volume it was not computed for. Activation refreshes the molar-volume unit label.
 */
#include "windows/critical/SpinodalWindow.h"

#include "model/Globals.h"
#include "stability/CriticalSearch.h"
#include "stability/Stability.h"
#include "windows/common/BusyCursor.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/PictureResources.h"
#include "windows/common/Units.h"

namespace {

// The window's own spelling of its failure text, kept as users know it.
const QString NoSpinodal = QStringLiteral("no soluton");

}  // namespace

using namespace Controls;

SpinodalWindow::SpinodalWindow()
    : WindowBase(QStringLiteral("Spinodal"), 460, 380)
{
    QWidget* c = content();
    StaticText1 = wrappedLabel(c, "StaticText1", QStringLiteral("Spinodal definition*"), {20, 20, 160, 25}, pt(16));
    calculate = button(c, "calculate", QStringLiteral("calculate"), {20, 265, 100, 30}, pt(16));
    StaticText2 = label(c, "StaticText2", QStringLiteral("cm3/mol"), {235, 216, 80, 25});
    StaticText5 = wrappedLabel(c, "StaticText5", QStringLiteral("where:"), {20, 110, 40, 20}, pt(12));
    StaticText6 = wrappedLabel(c, "StaticText6",
                               QStringLiteral("A is the Helmholtz Energy\nV is volume\n"
                                              "c, b are moles of the components b and c"),
                               {220, 125, 230, 56}, italic(12));
    StaticText8 = label(c, "StaticText8", QStringLiteral("* Spinodal is also known as the \"stability limit\""),
                        {180, 80, 250, 20}, italic(12));
    MolarVolume = label(c, "MolarVolume", QStringLiteral("Molar Volume"), {20, 215, 100, 25});
    dataEntry = field(c, "dataEntry", {125, 215, 100, 25});
    Clear = button(c, "Clear", QStringLiteral("clear"), {380, 215, 50, 25}, italic());
    Canvas1 = canvas(c, "Canvas1", {200, 20, 210, 57}, PictureResources::spin1());
    Canvas2 = canvas(c, "Canvas2", {60, 110, 134, 24}, PictureResources::spin2());
    Canvas3 = canvas(c, "Canvas3", {60, 140, 133, 21}, PictureResources::spin4());
    Canvas4 = canvas(c, "Canvas4", {60, 170, 126, 23}, PictureResources::spin3());
    GroupBox1 = groupBox(c, "GroupBox1", QStringLiteral("unit"), {340, 290, 85, 65}, italic(12));
    // Both unit buttons are children of GroupBox1, so they are exclusive within that box. Kelvin
    // starts checked to match the kelvin text that StaticText4 starts with.
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {348, 330, 70, 20}, pt(12));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {348, 310, 70, 20}, pt(12));
    Kelvin->setChecked(true);
    ResultT = label(c, "ResultT", QString(), {125, 300, 100, 25});
    Temperature = label(c, "Temperature", QStringLiteral("Temperature"), {20, 300, 100, 25});
    StaticText4 = label(c, "StaticText4", Units::Kelvin, {235, 300, 80, 25});
    Pressure = label(c, "Pressure", QStringLiteral("Pressure"), {20, 335, 100, 25});
    ResultP = label(c, "ResultP", QString(), {125, 335, 100, 25});
    StaticText10 = label(c, "StaticText10", QStringLiteral("MPa"), {235, 335, 80, 25});
    setDefaultButton(calculate);

    connect(calculate, &QPushButton::clicked, this, &SpinodalWindow::calculate_Action);
    connect(dataEntry, &QLineEdit::textChanged, this, &SpinodalWindow::dataEntry_TextChange);
    connect(Clear, &QPushButton::clicked, this, &SpinodalWindow::Clear_Action);
    connect(Celsius, &QRadioButton::clicked, this, &SpinodalWindow::Celsius_Action);
    connect(Kelvin, &QRadioButton::clicked, this, &SpinodalWindow::Kelvin_Action);
}

// The spinodal temperature becomes the current temperature of the program (0 when there is
// none). A molar volume at or below the co-volume has none (the search says so); a temperature
// the search found is one only where the fluid is stable just above it and not just below.
void SpinodalWindow::calculate_Action()
{
    const BusyCursor busy;
    const double V = numberValue(dataEntry->text());
    const MoleFractions& x = Globals::fraction;
    const double w = Globals::massNaCl;
    // The search starts from Globals::SpinodalWindowGuesses. Its result is accepted only after the
    // IsSpinodalTemperature check on the next line; otherwise 0 is stored to mean "none".
    const double T = Globals::SpinodalTemperature(x, w, V, Globals::SpinodalWindowGuesses);
    Globals::TempKelvin = Critical::IsSpinodalTemperature(x, w, T, V) ? T : 0;
    // ResultT is always written in kelvin here, so the unit label and the Kelvin button are reset
    // too. Without this a checked Celsius button would label a kelvin number as Celsius.
    StaticText4->setText(Units::Kelvin);
    Kelvin->setChecked(true);
    if (Globals::TempKelvin > 0) {
        ResultT->setText(numberText(Globals::TempKelvin));
        // The pressure is computed and stored only when a temperature was found. On failure
        // Globals::PresMPa keeps whatever value it held before.
        Globals::PresMPa = Globals::Pressure(x, w, Globals::TempKelvin, V);
        ResultP->setText(numberText(Globals::PresMPa));
    } else {
        ResultT->setText(NoSpinodal);
        ResultP->setText(QStringLiteral("no solution"));
    }
}

void SpinodalWindow::dataEntry_TextChange()
{
    // Any edit of the volume voids the shown temperature and pressure, because they belong to the
    // old volume.
    ResultT->clear();
    ResultP->clear();
}

void SpinodalWindow::Clear_Action()
{
    dataEntry->clear();
    ResultT->clear();
    ResultP->clear();
}

void SpinodalWindow::Celsius_Action()
{
    // Recalculates nothing: it shows the stored Globals::TempKelvin in Celsius and switches the
    // unit label. NoSpinodal is passed as this window's failure text, so that a "no solution"
    // result is recognised as such.
    Units::showStoredTemperature(StaticText4, ResultT, true, NoSpinodal);
}

void SpinodalWindow::Kelvin_Action()
{
    Units::showStoredTemperature(StaticText4, ResultT, false, NoSpinodal);
}

void SpinodalWindow::Event_Activate()
{
    // The unit is read from Units::MolarVolume at each activation rather than fixed at
    // construction.
    StaticText2->setText(Units::MolarVolume);
}
