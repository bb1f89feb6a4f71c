#include "windows/critical/StoredTemperature.h"

#include "model/Globals.h"
#include "windows/common/NumberText.h"
#include "windows/common/Units.h"

#include <QLabel>

void showStoredTemperature(QLabel* unitLabel, QLabel* result, bool celsius)
{
    unitLabel->setText(celsius ? Units::Celsius : Units::Kelvin);
    result->setText(numberText(celsius ? Globals::TempKelvin - Units::CelsiusOffset : Globals::TempKelvin));
}
