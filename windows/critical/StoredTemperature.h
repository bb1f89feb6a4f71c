#pragma once
// The unit switch of the spinodal and critical-point windows: it shows the temperature that
// any window stored last (Globals::TempKelvin), in kelvin or in degrees Celsius, beside its
// unit label. It recalculates nothing.
class QLabel;

void showStoredTemperature(QLabel* unitLabel, QLabel* result, bool celsius);
