#pragma once
// Unit texts and the temperature unit switch shared by the windows.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

namespace Units {

// Captions of the unit radio buttons (with their leading blank) and the unit labels.
// The ring before "Celsius" is U+02DA.
inline const QString KelvinCaption = QStringLiteral(" Kelvin");
inline const QString CelsiusCaption = QStringLiteral(" \u02DACelsius");
inline const QString Kelvin = QStringLiteral("Kelvin");
inline const QString Celsius = QStringLiteral("\u02DACelsius");
// Written over the design texts "cm3/mol" and "g/cm3" at each activation.
inline const QString MolarVolume = QStringLiteral("cm\u00B3/mol");
inline const QString Density = QStringLiteral("g/cm\u00B3");

inline constexpr double CelsiusOffset = 273.15;

// The temperature of a field in kelvin: its value, plus 273.15 when Celsius is selected.
double kelvinFromField(const QLineEdit* field, const QRadioButton* celsius);
// A stored kelvin temperature shown in the selected unit.
double inSelectedUnit(double kelvin, const QRadioButton* celsius);

// The unit switch of a window whose result is the temperature stored last by any window
// (Globals::TempKelvin): unitLabel gets the unit's text, and result shows the stored
// temperature in that unit, unless result shows the window's failure text. A unit switch
// never turns a failure back into a number; it changes only the unit text then.
void showStoredTemperature(QLabel* unitLabel, QLabel* result, bool celsius, const QString& failure);

}  // namespace Units
