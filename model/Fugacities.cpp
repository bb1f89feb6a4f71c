// Fugacities and the first composition derivatives of a, b, w and a0.
#include <cmath>

#include "model/Internal.h"

namespace Globals {

using detail::R;

void Fugacities(const MoleFractions& x, double w, double T, double P, double V)
{
    // Steps 1 and 2: the validity test (a P that is not a number counts as 0).
    const double bm = bMixture(x, w);
    const bool valid = !(P == 0 || std::isnan(P)) && T > 0 && V > bm;
    if (!valid) {
        Coefficient.fill(1);
        Fugacity.fill(0);
        return;
    }

    // Step 3.
    const double am = aMixture(x, w, T);

    // Step 4.
    const double sqrtT = std::sqrt(T);
    const double Z = (P * V) / (R * T);
    const double L = std::log((V + bm) / V);
    const double D = ((bm * R) * T) * sqrtT;
    for (std::int64_t i = 0; i < 15; ++i) {
        const double Bi = dBdn(i, x);
        const double Ai = dAdn(i, x, w, T);
        const double lnPhi = std::log(V / (V - bm)) + Bi / (V - bm) - (Ai * L) / D +
                             ((am * Bi) * L) / ((((bm * bm) * R) * T) * sqrtT) -
                             (am * Bi) / (((((V + bm) * bm) * R) * T) * sqrtT) - std::log(Z);
        const double phi = std::fabs(lnPhi) < 227 ? std::exp(lnPhi) : 1.0;   // NaN fails the test
        const auto k = static_cast<std::size_t>(i);
        Coefficient[k] = phi;
        Fugacity[k] = (x[k] * phi) * P;
    }
}

double dwdn(std::int64_t i, const MoleFractions& x)
{
    const double e = MM[0] * x[0] + MM[1] * x[1];
    if (!(e > 0)) return 0;
    if (i == 0) return (((100 * MM[0]) * x[1]) * MM[1]) / (e * e);
    if (i == 1) return (((-100 * MM[1]) * x[0]) * MM[0]) / (e * e);
    return 0;
}

double da0dn(std::int64_t /*i*/, const MoleFractions& /*x*/, double /*w*/, double /*T*/)
{
    // The model forms (p d) a0 with the polynomial p = 0 + 0 w + 0 w^2 for NaCl and H2O and 0
    // for every other species: the salinity slope of a0 is 0 by the model's definition. The
    // product is not formed, so an infinite a0 or dw/dn cannot turn it into NaN.
    return 0;
}

double dBdn(std::int64_t i, const MoleFractions& x)
{
    if (!detail::validSpecies(i)) return 0;
    const double g = -0.04420283 * dwdn(i, x);
    double r = b[static_cast<std::size_t>(i)];
    if (i == 0 || i == 1) {
        r = x[0] * g + r;
        r = x[1] * g + r;
    }
    return r;
}

double dAdn(std::int64_t i, const MoleFractions& x, double w, double T)
{
    if (!detail::validSpecies(i)) return 0;
    const auto ii = static_cast<std::size_t>(i);

    // Step 3.
    double S = 0;
    for (std::size_t j = 0; j < 15; ++j)
        if (x[j] > 0) S = S + (2 * x[j]) * a[ii][j];
    if (i != 0 && i != 1) return S;

    // Step 4: the salinity part.
    const double t = T - detail::Celsius;
    const double E = std::exp(-0.00982646 * t);
    const double K = ((-8.05658 * E) * 101325) * dwdn(i, x);
    double W = ((2 * x[0]) * x[1]) * K + ((x[1] * x[1]) * K + (x[0] * x[0]) * K);

    // Step 5: the salinity derivatives of the cross parameters of NaCl and H2O with the gases.
    // da0dn is 0, so these terms are 0 and the cross values (steps 1 and 2) are not even formed.
    // Were it not 0, the terms would be added only where the cross values are positive, so that
    // an a0 of 0 or infinity could not turn them into NaN (0/0, 0 x Inf).
    const double d = da0dn(i, x, w, T);
    if (d != 0) {
        // Steps 1 and 2: the cross values.
        std::array<double, 15> c{};
        const double k = detail::k();
        for (std::size_t m = 0; m < 15; ++m)
            c[m] = (((detail::R2 * Tcrit[m]) * Tcrit[m]) * std::sqrt(Tcrit[m])) / ((Pcrit[m] * 9) * k);
        c[1] = a0(w, T);
        c[0] = c[1];
        c[2] = 4660950;
        c[3] = 3124440 - 2400 * t;
        c[4] = 1634250 - 5000 * t;
        for (std::size_t m = 2; m < 15; ++m) {
            if (!(c[m] > 0 && x[m] > 0)) continue;
            if (x[0] > 0) W = W + ((2 * x[0]) * x[m]) * ((c[m] * d) / (2 * std::sqrt(c[m] * c[0])));
            if (x[1] > 0) W = W + ((2 * x[1]) * x[m]) * ((c[m] * d) / (2 * std::sqrt(c[m] * c[1])));
        }
    }

    // Step 6.
    return S + W;
}

} // namespace Globals
