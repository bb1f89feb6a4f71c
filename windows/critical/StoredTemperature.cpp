#include "windows/critical/StoredTemperature.h"

#include "model/Globals.h"
#include "windows/common/NumberText.h"
#include "windows/common/Units.h"

#include <QLabel>

void showStoredTemperature(QLabel* unitLabel, QLabel* result, bool celsius)
{
    unitLabel->setText(celsius ? Units::Celsius : Units::Kelvin);
    // "no soluton" is the spinodal window's own spelling of its failure text.
    const QString shown = result->text();
    if (shown == QStringLiteral("no solution") || shown == QStringLiteral("no soluton"))
        return;
    result->setText(numberText(celsius ? Globals::TempKelvin - Units::CelsiusOffset : Globals::TempKelvin));
}
