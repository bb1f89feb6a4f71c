// Vapour pressures, Raoult and Wilson estimates and the normalisation of a
// composition, the start values of the phase-equilibrium windows.
#include <cmath>

#include "model/Internal.h"

namespace Globals {

namespace {

// The straight line through the triple point at 0.1 MPa and the critical point.
double line(double T, double Tc, double Pc, double Ttr)
{
    return ((Pc - 0.1) * T) / (Tc - Ttr) + (0.1 * Tc - Ttr * Pc) / (Tc - Ttr);
}

} // namespace

double SaturationPressure(std::int64_t i, double T)
{
    CriticalValues();
    if (!detail::validSpecies(i)) return 0;
    const auto k = static_cast<std::size_t>(i);
    const double Tc = Tcrit[k];
    const double Pc = Pcrit[k];
    const double Ttr = Ttrip[k];
    const double tau = 1 - T / Tc;
    const bool inRange = Ttr <= T && T <= Tc;   // NaN is out of range
    using std::exp;
    using std::pow;

    switch (i) {
    case 0: {   // NaCl: the line, never below 0.1
        const double L = line(T, Tc, Pc, Ttr);
        return L < 0.1 ? 0.1 : L;
    }
    case 10: case 12: case 13: case 14:   // Ar, C3H8, iC4H10, nC4H10: the line, unbounded
        return line(T, Tc, Pc, Ttr);
    case 7:     // H2: only the lower bound is tested
        return T >= Ttr ? exp((4.9017 - 167.65 / T) + 441.17 / (T * T)) : 0.1;
    default:
        break;
    }

    // Species with temperature correlations: at T <= 0 (below every triple point) the limit of
    // their out-of-range formulas as T -> 0+, which is 0 (no window asks for such a temperature).
    if (T <= 0) return 0;

    switch (i) {
    case 1:     // H2O, Wagner and Pruss (1993)
        if (inRange)
            return Pc * exp((Tc / T) * (-7.85951783 * tau + 1.84408259 * pow(tau, 1.5) -
                                        11.7866497 * pow(tau, 3.0) + 22.6807411 * pow(tau, 3.5) -
                                        15.9618719 * pow(tau, 4.0) + 1.80122502 * pow(tau, 7.5)));
        return pow(10.0, 4.6637 - 2125.7 / T);
    case 2:     // CO2
        if (inRange)
            return Pc * exp((Tc / T) * (-7.057346 * tau + 1.932188 * pow(tau, 1.5) -
                                        1.636312 * pow(tau, 2.0) - 3.31247 * pow(tau, 4.0)));
        return pow(10.0, 3.8871 - 918.2444 / T);
    case 3:     // CH4
        if (inRange)
            return Pc * exp((Tc / T) * (-6.036219 * tau + 1.409353 * pow(tau, 1.5) -
                                        0.4945199 * pow(tau, 2.0) - 1.443048 * pow(tau, 4.5)));
        return pow(10.0, 3.2462 - 492.3749 / T);
    case 4: {   // N2: the bracket is a factor
        if (inRange) {
            const double X = Tc / T - 1;
            return (Pc * (T / Tc)) * (1 - 5.072183802 * X + 13.67990776 * pow(X, 1.9) -
                                      11.94002133 * pow(X, 2.4) + 2.641788411 * pow(X, 3.5) -
                                      0.3781265428 * pow(X, 5.5) + 0.07593697713 * pow(X, 7.0));
        }
        return pow(10.0, 2.9428 - 304.98 / T);
    }
    case 5:     // H2S, without a factor Tc/T
        if (inRange)
            return Pc * exp(-5.7856 * tau - 9.4242 * pow(tau, 2.0) + 16.381 * pow(tau, 3.0) -
                            48.551 * pow(tau, 4.0));
        return exp((7.4204 - 1806.2 / T) - 55558 / (T * T));
    case 6:     // NH3, without a factor Tc/T
        if (inRange)
            return Pc * exp(-6.6722 * tau - 9.6203 * pow(tau, 2.0) + 16.201 * pow(tau, 3.0) -
                            55.553 * pow(tau, 4.0));
        return exp((8.4513 - 2271.3 / T) - 73160 / (T * T));
    case 8:     // O2
        if (inRange)
            return Pc * exp((Tc / T) * (-6.043938 * tau + 1.175627 * pow(tau, 1.5) -
                                        0.994086 * pow(tau, 3.0) - 3.456781 * pow(tau, 7.0) +
                                        3.361499 * pow(tau, 9.0)));
        return exp((6.75 - 773.12 / T) - 3879.5 / (T * T));
    case 9: {   // CO
        if (inRange) {
            const double Tr = T / Tc;
            return exp(-7.461267899 / Tr + 16.516128685 - 12.217914523 * Tr +
                       9.048182735 * pow(Tr, 2.0) - 2.331639377 * pow(Tr, 3.0) +
                       0.892713142 * pow(1 - Tr, 1.25)) / 10;
        }
        return exp((6.5881 - 690.21 / T) - 2875.4 / (T * T));
    }
    case 11:    // C2H6
        if (inRange)
            return Pc * exp(-7.955315 * tau / (1 - tau) + 1.532027 * tau + 14.78068 * pow(tau, 1.9) -
                            13.43179 * pow(tau, 2.0) + 4.704891 * pow(tau, 3.0));
        return pow(10.0, 3.43391 - 838.52005 / T);
    default:
        return 0;
    }
}

double RaoultPressure(const MoleFractions& x, double T, std::int64_t mode)
{
    std::array<double, 15> Psat{};
    for (std::int64_t i = 0; i < 15; ++i)
        Psat[static_cast<std::size_t>(i)] = SaturationPressure(i, T);
    // Only the species present contribute: an absent species' straight-line vapour pressure
    // overflows at extreme temperatures, and 0 x inf would make the whole sum not a number.
    if (mode == 0) {
        double sum = 0;
        for (std::size_t i = 0; i < 15; ++i)
            if (x[i] != 0)
                sum = sum + x[i] * Psat[i];
        return sum;
    }
    if (mode == 1) {
        double s = 0;
        for (std::size_t i = 0; i < 15; ++i)
            if (x[i] != 0)
                s = s + x[i] / Psat[i];
        return s > 0 ? 1 / s : 0;
    }
    return 0;
}

SpeciesArray WilsonDistribution(double T, double P)
{
    SpeciesArray K;
    K.fill(1);
    if (T > 0 && P > 0) {
        CriticalValues();
        for (std::size_t i = 0; i < 15; ++i) {
            const double k = std::exp((5.373 * (1 + Acentric[i])) * (1 - Tcrit[i] / T) + std::log(Pcrit[i] / P));
            // T and P both so small that the two terms overflow (-Inf + Inf): no estimate, the
            // neutral 1 as for T or P not positive.
            K[i] = std::isnan(k) ? 1.0 : k;
        }
    }
    return K;
}

double Normaliser(MoleFractions& x)
{
    // A local scratch array: Globals::IntegerFraction keeps what the user typed.
    const double factor = static_cast<double>(PrecisionFactor);
    std::array<double, 15> v{};
    bool integerPath = true;
    for (std::size_t i = 0; i < 15; ++i) {
        v[i] = std::trunc(x[i] * factor);
        // Exactly representable in a signed 64-bit integer: -2^63 <= v < 2^63 (NaN fails).
        if (!(v[i] >= -9223372036854775808.0 && v[i] < 9223372036854775808.0)) integerPath = false;
    }

    std::array<std::int64_t, 15> n{};
    std::int64_t S = 0;
    if (integerPath) {
        for (std::size_t i = 0; i < 15; ++i) {
            n[i] = static_cast<std::int64_t>(v[i]);
            if (__builtin_add_overflow(S, n[i], &S)) {
                integerPath = false;
                break;
            }
        }
    }

    if (integerPath) {
        // The exact path: integers compared and added exactly.
        if (S == PrecisionFactor) return 1.0;
        if (S == 0) return 0;   // no renormalised form: x is left unchanged
        const double dS = static_cast<double>(S);
        for (std::size_t i = 0; i < 15; ++i)
            x[i] = static_cast<double>(n[i]) / dS;
        return dS / factor;
    }

    // Fallback: the same formula in doubles for entries beyond the 64-bit range.
    double Sd = 0;
    for (std::size_t i = 0; i < 15; ++i)
        Sd = Sd + v[i];
    if (Sd == factor) return 1.0;
    // A sum of 0, infinite or not a number gives no renormalised form: x is left unchanged.
    if (Sd == 0 || !std::isfinite(Sd)) return Sd / factor;
    for (std::size_t i = 0; i < 15; ++i)
        x[i] = v[i] / Sd;
    return Sd / factor;
}

} // namespace Globals
