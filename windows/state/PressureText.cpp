#include "windows/state/PressureText.h"

#include "model/Globals.h"
#include "windows/common/NumberText.h"

#include <cmath>

QString pressureText(double T, double V)
{
    const MoleFractions& x = Globals::fraction;
    const double w = Globals::massNaCl;
    // The model's 0 below the co-volume is a guard value, not a pressure of the fluid.
    if (!(V > Globals::bMixture(x, w)))
        return QStringLiteral("-");
    const double P = Globals::Pressure(x, w, T, V);
    return std::isfinite(P) ? numberText(P) : QStringLiteral("-");
}
