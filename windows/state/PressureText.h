#pragma once
// The pressure of the current fluid as the pressure and isochore windows show it.
#include <QString>

// The pressure (MPa) of Globals::fraction at Globals::massNaCl, temperature T (K) and molar
// volume V (cm3/mol), or "-" where the equation of state has no state: V not above the
// co-volume (the model then answers 0) or a temperature at or below 0 K (not a number).
QString pressureText(double T, double V);
