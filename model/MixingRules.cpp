// Mixing rules for a and b, the solvent attraction a0 and dA/dT.
#include <algorithm>
#include <cmath>

#include "model/Internal.h"

namespace Globals {

using detail::R2;

namespace {

// A_assoc(T) = (R^2 T T) sqrt(T) (K/0.101325)/2 with ln K of the H2O-CO2 association.
double lnKAssoc(double T)
{
    return ((5953 / T - 11.071) - 2746000 / (T * T)) + 464600000 / ((T * T) * T);
}

double assocTerm(double T)
{
    const double K = std::exp(lnKAssoc(T));
    return ((((R2 * T) * T) * std::sqrt(T)) * (K / 0.101325)) / 2;
}

// Redlich-Kwong attraction of a species from its critical constants.
double aRK(double Tc, double Pc)
{
    return (((R2 * Tc) * Tc) * std::sqrt(Tc)) / ((9 * Pc) * detail::k());
}

double poly3(double c0, double c1, double c2, double c3, double t)
{
    return ((c0 + c1 * t) + c2 * (t * t)) + c3 * ((t * t) * t);
}

} // namespace

double a0(double w, double T)
{
    const double t = T - detail::Celsius;
    const double p0 = poly3(4.881243, 0.001823047, -1.712269e-05, 6.479419e-09, t);
    const double p1 = poly3(0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09, t);
    const double p2 = poly3(0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10, t);
    const double p3 = 5.235827e-05 + -3.505272e-08 * t;
    return 101325 * std::exp(((p0 + p1 * w) + (p2 * w) * w) + ((p3 * w) * w) * w);
}

namespace {

// The part of the pair table that depends on neither T nor w: the Redlich-Kwong self terms of
// H2S .. nC4H10 and the geometric means among them and with CO2's constant cross value. Formed
// once with the very operations of the full table (steps 1, 2, 5 to 7 below), so that copying
// it gives the same entries to the last bit.
struct ConstantPairs {
    std::array<std::array<double, 15>, 15> a{};
    std::array<double, 15> aCross{};   // cross values, clamped; entries 0, 1, 3, 4 not used
};

const ConstantPairs& constantPairs()
{
    static const ConstantPairs pairs = [] {
        ConstantPairs c;
        CriticalValues();
        for (std::size_t i = 0; i < 15; ++i) {
            c.a[i][i] = aRK(Tcrit[i], Pcrit[i]);
            c.aCross[i] = c.a[i][i];
        }
        c.aCross[2] = 4660950;
        for (double& v : c.aCross)
            if (v < 0) v = 0;
        for (std::size_t i = 0; i < 15; ++i)
            for (std::size_t j = 0; j < 15; ++j)
                if (i != j) c.a[i][j] = std::sqrt(c.aCross[i] * c.aCross[j]);
        for (auto& row : c.a)
            for (double& v : row)
                if (v < 0) v = 0;
        return c;
    }();
    return pairs;
}

} // namespace

double aMixture(const MoleFractions& x, double w, double T)
{
    // Step 1.
    const double t = T - detail::Celsius;
    CriticalValues();

    // Step 2: Redlich-Kwong self terms, and every pair that depends on neither T nor w
    // (rows and columns 0, 1, 3 and 4 and the CO2 self term are all formed again below).
    const ConstantPairs& constant = constantPairs();
    a = constant.a;
    std::array<double, 15> aCross = constant.aCross;

    // Step 3: the H2O-NaCl term.
    const double E = std::exp(-0.00982646 * t);
    const double aH2O = ((111.3057 + 50.70033 * E) + (-8.05658 * E) * w) * 101325;
    a[1][1] = aH2O;
    a[0][0] = aH2O;

    // Step 4: CO2, CH4, N2.
    a[2][2] = ((73030000 - 71400 * t) + (21.57 * t) * t) * 0.101325;
    a[3][3] = 3124440 - 2400 * t;
    a[4][4] = 1634250 - 5000 * t;

    // Step 5: cross values.
    aCross[1] = a0(w, T);
    aCross[0] = aCross[1];
    aCross[2] = 4660950;
    aCross[3] = a[3][3];
    aCross[4] = a[4][4];

    // Step 6: clamp the cross values.
    for (double& c : aCross)
        if (c < 0) c = 0;

    // Step 7: geometric means of the pairs with a cross value that depends on T or w (the
    // product is the same either way round, so each pair is formed once; NaCl and H2O share
    // their cross value, so their rows agree beyond the H2O-NaCl pair), then clamp every
    // entry. A square root is never below 0 and the constant pairs are clamped already, so
    // only the self terms formed above can be negative.
    for (const std::size_t i : {std::size_t{0}, std::size_t{3}, std::size_t{4}})
        for (std::size_t j = 0; j < 15; ++j)
            if (i != j) {
                a[i][j] = std::sqrt(aCross[i] * aCross[j]);
                a[j][i] = a[i][j];
            }
    for (std::size_t j = 2; j < 15; ++j) {
        a[1][j] = a[0][j];
        a[j][1] = a[1][j];
    }
    for (std::size_t i = 0; i < 5; ++i)
        if (a[i][i] < 0) a[i][i] = 0;

    // Step 8: the H2O-NaCl pairs hold the H2O-NaCl term.
    a[0][1] = a[0][0];
    a[1][0] = a[1][1];

    // Step 9: the association term on the CO2 pairs with H2O and with NaCl.
    const double assoc = assocTerm(T);
    a[1][2] = a[1][2] + assoc;
    a[2][1] = a[1][2];
    a[0][2] = a[0][2] + assoc;
    a[2][0] = a[0][2];

    // Mend: at T <= 0 (or T not a number) the equation of state has no a.
    if (!(T > 0)) return std::nan("");

    // Step 10: the sum over the pairs of non-zero weight (Inf x 0 would make NaN of it), in
    // species order. A species with x_i = 0 gives every pair with it a weight of 0 as long as
    // no fraction is infinite or not a number, so then only the others are visited.
    std::array<std::size_t, 15> species{};
    std::size_t count = 0;
    const bool finite = std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); });
    for (std::size_t i = 0; i < 15; ++i)
        if (!finite || x[i] != 0) species[count++] = i;
    double sum = 0;
    for (std::size_t p = 0; p < count; ++p)
        for (std::size_t q = 0; q < count; ++q) {
            const std::size_t i = species[p], j = species[q];
            const double weight = x[j] * x[i];
            if (weight == 0) continue;
            sum = sum + a[i][j] * weight;
        }
    return sum;
}

double bMixture(const MoleFractions& x, double w)
{
    CriticalValues();
    // The co-volumes of the gases depend on their critical constants alone: formed once.
    static const SpeciesArray gases = [] {
        SpeciesArray g{};
        for (std::size_t i = 2; i < 15; ++i)
            g[i] = (Tcrit[i] * (detail::k() * 8.314472)) / (3 * Pcrit[i]);
        return g;
    }();
    b = gases;
    b[0] = 14.6 - 0.04420283 * w;
    b[1] = b[0];
    double sum = 0;
    for (std::size_t i = 0; i < 15; ++i)
        sum = sum + b[i] * x[i];
    return sum;
}

double dAdT(const MoleFractions& x, double w, double T)
{
    // Step 1: unclamped cross values.
    const double t = T - detail::Celsius;
    std::array<double, 15> aCross{};
    for (std::size_t i = 5; i < 15; ++i)
        aCross[i] = aRK(Tcrit[i], Pcrit[i]);
    aCross[0] = a0(w, T);
    aCross[1] = aCross[0];
    aCross[2] = 4660950;
    aCross[3] = 3124440 - 2400 * t;
    aCross[4] = 1634250 - 5000 * t;

    // Step 2: self-term derivatives.
    const double E = std::exp(-0.00982646 * t);
    std::array<double, 15> S{};
    S[0] = ((0.0791676611068 * E) * w + (-0.49820476473180003) * E) * 101325;
    S[1] = S[0];
    S[2] = (-71400 + 43.14 * t) * 0.101325;
    S[3] = -2400;
    S[4] = -5000;

    // Step 3: cross-value derivatives.
    std::array<double, 15> G{};
    const double q0 = (0.001823047 - 3.424538e-05 * t) + 1.9438257e-08 * (t * t);
    const double q1 = (-0.000536994 + 5.374148e-06 * t) - 1.2965222999999999e-08 * (t * t);
    const double q2 = (-9.48023e-05 + 7.540678e-07 * t) - 1.5225953999999999e-09 * (t * t);
    const double q3 = -3.505272e-08;
    G[0] = a0(w, T) * (((q0 + q1 * w) + (q2 * w) * w) + ((q3 * w) * w) * w);
    G[1] = G[0];
    G[2] = 0;
    G[3] = -2400;
    G[4] = -5000;

    // Step 4: derivative of the association term.
    const double K = std::exp(lnKAssoc(T));
    const double dlnK = ((-5953 / (T * T)) + 5492000 / ((T * T) * T)) - 1393800000 / (((T * T) * T) * T);
    const double sqrtT = std::sqrt(T);
    const double dAssoc =
        R2 * ((((K / 0.101325) * T) * sqrtT * 5 / 2) + ((((K * dlnK) * 10) / 1.01325) * T) * T * sqrtT) / 2;

    // Step 5: the sum over present species (x > 0).
    double sum = 0;
    for (std::size_t l = 0; l < 15; ++l) {
        if (!(x[l] > 0)) continue;
        for (std::size_t m = 0; m < 15; ++m) {
            if (!(x[m] > 0)) continue;
            double c;
            if (l == m) {
                c = S[l];
            } else {
                const double prod = aCross[l] * aCross[m];
                c = prod > 0 ? (G[l] * aCross[m] + G[m] * aCross[l]) / (2 * std::sqrt(aCross[m] * aCross[l])) : 0;
                if ((l == 0 && m == 1) || (l == 1 && m == 0)) c = S[l];
                if ((l == 0 && m == 2) || (l == 2 && m == 0) || (l == 1 && m == 2) || (l == 2 && m == 1))
                    c = c + dAssoc;
            }
            sum = sum + (x[m] * x[l]) * c;
        }
    }
    return sum;
}

} // namespace Globals
