#pragma once
// The unit switch of the spinodal and critical-point windows: it shows the temperature that
// any window stored last (Globals::TempKelvin), in kelvin or in degrees Celsius, beside its
// unit label. It recalculates nothing, and while the result label shows a failure text it
// changes only the unit: a search that found nothing never turns into a number.
class QLabel;

void showStoredTemperature(QLabel* unitLabel, QLabel* result, bool celsius);
