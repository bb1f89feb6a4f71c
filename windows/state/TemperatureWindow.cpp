/*
 * Solves the equation of state for the temperature at which the current fluid has a typed pressure
 * and molar volume. A converged result is stored in Globals::TempKelvin, the temperature shared
 * with other windows, and shown in the selected unit. A failed solve shows a notice and leaves the
 * stored value alone. The unit buttons redisplay the stored temperature rather than this window's
 * last result, so they can show a value another window set.
 */
#include "windows/state/TemperatureWindow.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/Units.h"

using namespace Controls;

TemperatureWindow::TemperatureWindow()
    : WindowBase(QStringLiteral("Temperatures"), 415, 235)
{
    QWidget* c = content();
    MolarVolume = label(c, "MolarVolume", QStringLiteral("Molar Volume"), {20, 20, 100, 25});
    Pressure = label(c, "Pressure", QStringLiteral("Pressure"), {20, 60, 100, 25});
    dataEntry = field(c, "dataEntry", {125, 20, 100, 25});
    dataEntry1 = field(c, "dataEntry1", {125, 60, 100, 25});
    calculate = button(c, "calculate", QStringLiteral("calculate"), {20, 105, 100, 30}, pt(16));
    StaticText1 = label(c, "StaticText1", QStringLiteral("cm3/mol"), {235, 20, 80, 25});
    StaticText3 = label(c, "StaticText3", QStringLiteral("MPa"), {235, 60, 80, 25});
    Clear = button(c, "Clear", QStringLiteral("clear"), {345, 20, 50, 25}, italic());
    GroupBox1 = groupBox(c, "GroupBox1", QStringLiteral("unit"), {310, 150, 85, 65}, italic(12));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {318, 170, 70, 20}, pt(12));
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {318, 190, 70, 20}, pt(12));
    StaticText4 = label(c, "StaticText4", Units::Kelvin, {235, 150, 70, 25});
    Result = label(c, "Result", QString(), {125, 150, 100, 25});
    Temperature = label(c, "Temperature", QStringLiteral("Temperature"), {20, 150, 100, 25});
    Line1 = line(c, "Line1", {20, 140}, {390, 140});
    Kelvin->setChecked(true);
    setDefaultButton(calculate);

    connect(calculate, &QPushButton::clicked, this, &TemperatureWindow::calculate_Action);
    connect(Clear, &QPushButton::clicked, this, &TemperatureWindow::Clear_Action);
    connect(Kelvin, &QRadioButton::clicked, this, &TemperatureWindow::Kelvin_Action);
    connect(Celsius, &QRadioButton::clicked, this, &TemperatureWindow::Celsius_Action);
}

namespace {

// This notice is shown for a failed solve, and it is also handed to Units::showStoredTemperature.
const QString NoSolution = QStringLiteral("no solution");

} // namespace

void TemperatureWindow::showStoredTemperature()
{
    // The stored value is in kelvin and is converted according to the Celsius button.
    Result->setText(numberText(Units::inSelectedUnit(Globals::TempKelvin, Celsius)));
}

// Only a converged temperature is a result: it becomes the current temperature of the
// program. Where the equation has no such state (a molar volume at or below the co-volume,
// or an iteration that did not settle) the stored temperature stays as it was.
void TemperatureWindow::calculate_Action()
{
    const double V = numberValue(dataEntry->text());
    const double P = numberValue(dataEntry1->text());
    bool converged = false;
    // The solver sets converged, and T is used only when it is true.
    const double T = Globals::Temperature(Globals::fraction, Globals::massNaCl, P, V, &converged);
    if (!converged) {
        Result->setText(NoSolution);
        return;
    }
    // The temperature is stored before it is shown, so the display and any later unit switch read
    // the same shared value.
    Globals::TempKelvin = T;
    showStoredTemperature();
}

void TemperatureWindow::Clear_Action()
{
    dataEntry->clear();
    dataEntry1->clear();
    // Clear leaves Globals::TempKelvin as it is, so a unit button clicked afterwards shows the
    // stored temperature again.
    Result->clear();
}

void TemperatureWindow::Kelvin_Action()
{
    if (Kelvin->isChecked())
        Units::showStoredTemperature(StaticText4, Result, false, NoSolution);
}

void TemperatureWindow::Celsius_Action()
{
    if (Celsius->isChecked())
        Units::showStoredTemperature(StaticText4, Result, true, NoSolution);
}

void TemperatureWindow::Event_Activate()
{
    // Only the molar volume caption is refreshed, because the MPa caption is fixed.
    StaticText1->setText(Units::MolarVolume);
}
