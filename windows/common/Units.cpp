/*
 * Converts temperatures between an entry field, the stored kelvin value and the selected unit. The
 * checked state of the Celsius button decides which way each conversion goes.
 */
#include "windows/common/Units.h"

#include "model/Globals.h"
#include "windows/common/NumberText.h"

namespace Units {

double kelvinFromField(const QLineEdit* field, const QRadioButton* celsius)
{
    const double value = numberValue(field->text());
    // Example: 25 typed with Celsius checked returns 298.15.
    return celsius->isChecked() ? value + CelsiusOffset : value;
}

namespace {

double inUnit(double kelvin, bool celsius) { return celsius ? kelvin - CelsiusOffset : kelvin; }

} // namespace

double inSelectedUnit(double kelvin, const QRadioButton* celsius)
{
    return inUnit(kelvin, celsius->isChecked());
}

void showStoredTemperature(QLabel* unitLabel, QLabel* result, bool celsius, const QString& failure)
{
    unitLabel->setText(celsius ? Celsius : Kelvin);
    if (result->text() == failure)
        return;
    // Always reads Globals::TempKelvin, the last temperature stored by any window, not the text
    // currently shown.
    result->setText(numberText(inUnit(Globals::TempKelvin, celsius)));
}

}  // namespace Units
