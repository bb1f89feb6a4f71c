// Ideal-gas heat capacity, entropy and enthalpy of a mixture.
#include <cmath>

#include "model/Internal.h"

namespace Globals {

namespace {

struct IdealGasRecord {
    std::array<double, 10> c;   // Cp = c0 + c1 T^-0.5 + c2/T + c3/T^2 + c4/T^3 + c5 T^0.5 + c6 T + c7 T^2 + c8 T^3 + c9 T^4
    double S298;                // standard molar entropy at 298.15 K, J/(mol K)
    double H298;                // standard molar enthalpy of formation at 298.15 K, J/mol
};

// The table IdealGasData, values exactly as stored.
constexpr std::array<IdealGasRecord, 15> IdealGasData = {{
    {{45.151, 0, 0, 0, 0, 0, 0.017974, 0, 0, 0}, 72.12, -411260},                          // NaCl
    {{7.368, 361.74, 0, -223160, 0, 0, 0.027468, -4.8117e-06, 0, 0}, 188.72, -241814},     // H2O
    {{87.82, -998.86, 0, 706410, 0, 0, -0.0026442, 0, 0, 0}, 213.79, -393510},             // CO2
    {{78.976, -1320.2, 0, 1883600, 0, 0, 0.043186, -1.0598e-05, 0, 0}, 186.26, -74810},    // CH4
    {{23.941, 0, 0, 190640, 0, 0, 0.011068, -2.5518e-06, 0, 0}, 191.61, 0},                // N2
    {{26.356, -43.559, 0, 265990, 0, 0, 0.026497, -6.0244e-06, 0, 0}, 205.8, -20627},      // H2S
    {{29.735, -143.78, 0, 292430, 0, 0, 0.039119, -8.2274e-06, 0, 0}, 192.78, -45940},     // NH3
    {{7.4424, 410.17, 0, -510410, 0, 0, 0.011707, -1.3899e-06, 0, 0}, 130.68, 0},          // H2
    {{48.318, -420.66, 0, 499230, 0, 0, -0.00069132, 0, 0, 0}, 205.15, 0},                 // O2
    {{45.73, -414.69, 0, 662700, 0, 0, -9.7115e-05, 0, 0, 0}, 197.67, -110530},            // CO
    {{20.79, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 154.84, 0},                                       // Ar
    {{6.8598, 0, 0, 0, 0, 0, 0.172602, -6.41256e-05, 7.28e-09, 0}, 229.492, -84997},       // C2H6
    {{-316.08, 0, 17706, 0, 0, 24.674, -0.32822, 2.0887e-05, 0, 0}, 269.91, -104700},      // C3H8
    {{-284.939, 0, 14032.3, 0, 0, 23.6418, -0.246294, -1.80996e-06, 0, 0}, 249.7, -134200}, // iC4H10
    {{-425.16, 0, 23365, 0, 0, 33.85, -0.47732, 3.6072e-05, 0, 0}, 310.23, -125600},       // nC4H10
}};

constexpr double Tref = 298.15;

// The terms of Cp (mode 0), of the integral of Cp/T (E_k, mode 1) and of the integral of Cp
// (Q_k, mode 2) for coefficient k.
double cpTerm(int k, double T)
{
    switch (k) {
    case 0: return 1;
    case 1: return 1 / std::sqrt(T);
    case 2: return 1 / T;
    case 3: return 1 / (T * T);
    case 4: return 1 / ((T * T) * T);
    case 5: return std::sqrt(T);
    case 6: return T;
    case 7: return T * T;
    case 8: return (T * T) * T;
    default: return ((T * T) * T) * T;
    }
}

double entropyTerm(int k, double T)
{
    switch (k) {
    case 0: return std::log(T);
    case 1: return -2 / std::sqrt(T);
    case 2: return -1 / T;
    case 3: return -1 / (2 * (T * T));
    case 4: return -1 / (3 * ((T * T) * T));
    case 5: return 2 * std::sqrt(T);
    case 6: return T;
    case 7: return (T * T) / 2;
    case 8: return ((T * T) * T) / 3;
    default: return (((T * T) * T) * T) / 4;
    }
}

double enthalpyTerm(int k, double T)
{
    switch (k) {
    case 0: return T;
    case 1: return 2 * std::sqrt(T);
    case 2: return std::log(T);
    case 3: return -1 / T;
    case 4: return -1 / (2 * (T * T));
    case 5: return ((2.0 / 3.0) * T) * std::sqrt(T);
    case 6: return (T * T) / 2;
    case 7: return ((T * T) * T) / 3;
    case 8: return (((T * T) * T) * T) / 4;
    default: return ((((T * T) * T) * T) * T) / 5;
    }
}

} // namespace

double IdealGas(std::int64_t mode, const MoleFractions& x, double T)
{
    if (mode < 0 || mode > 2) return 0;
    // No caller asks for T <= 0 (each tests T > 0 first); 0 keeps such a call harmless.
    if (!(T > 0)) return 0;

    double sum = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        if (!detail::present(x[i])) continue;
        const IdealGasRecord& r = IdealGasData[i];
        double p = 0;
        // Coefficients that are 0 add nothing; skipping them keeps an overflowing power of a
        // huge T from turning 0 into NaN.
        for (int k = 0; k < 10; ++k) {
            const double c = r.c[static_cast<std::size_t>(k)];
            if (c == 0) continue;
            switch (mode) {
            case 0: p = p + c * cpTerm(k, T); break;
            case 1: p = p + c * (entropyTerm(k, T) - entropyTerm(k, Tref)); break;
            default: p = p + c * (enthalpyTerm(k, T) - enthalpyTerm(k, Tref)); break;
            }
        }
        if (mode == 1) p = p + r.S298;
        if (mode == 2) p = p + r.H298;
        sum = sum + x[i] * p;
    }
    return sum;
}

} // namespace Globals
