// Second and third composition derivatives of the salinity, of the solvent attraction a0 and
// of the mixture parameters A = sum n_l n_m a_lm and B = sum n_l b_l.
//
// Only NaCl and H2O have parameters that change with the composition: through the salinity
// w(n) = 100 M_NaCl n_NaCl / (M_NaCl n_NaCl + M_H2O n_H2O). The NaCl-H2O block of A is
// S^2 a_s(w), S = n_NaCl + n_H2O, with a_s linear in w (slope C below); the co-volume of both
// is 14.6 - 0.04420283 w, so that part of B is S (14.6 - 0.04420283 w). The cross parameters
// of NaCl and H2O with a gas, sqrt(a0 aCross_g), depend on the composition through a0 alone,
// whose composition derivatives are 0 by the model's definition, so they add nothing here.
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals {

namespace {

constexpr double bSlope = -0.04420283;   // d b_NaCl/dw = d b_H2O/dw, cm3/mol per mass %

bool saltOrWater(std::int64_t i) { return i == 0 || i == 1; }

// Salt-and-water mass of the mole of fluid, g.
double saltWaterMass(const MoleFractions& x) { return MM[0] * x[0] + MM[1] * x[1]; }

// Change of the NaCl-H2O pair parameter per mass % of salinity at T.
double saltSlope(double T)
{
    return (-8.05658 * std::exp(-0.00982646 * (T - stability::Celsius))) * 101325;
}

} // namespace

double dwdn2(std::int64_t i, std::int64_t j, const MoleFractions& x)
{
    const double e = saltWaterMass(x);
    if (!(e > 0) || !saltOrWater(i) || !saltOrWater(j)) return 0;
    const double M0 = MM[0], M1 = MM[1], e3 = e * e * e;
    switch (i + j) {   // the number of H2O indices
    case 0: return (-200 * M0 * M0 * M1 * x[1]) / e3;
    case 1: return (100 * M0 * M1 * (M0 * x[0] - M1 * x[1])) / e3;
    default: return (200 * M0 * M1 * M1 * x[0]) / e3;
    }
}

double dwdn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x)
{
    const double e = saltWaterMass(x);
    if (!(e > 0) || !saltOrWater(i) || !saltOrWater(j) || !saltOrWater(k)) return 0;
    const double M0 = MM[0], M1 = MM[1], e4 = (e * e) * (e * e);
    switch (i + j + k) {   // the number of H2O indices
    case 0: return (600 * M0 * M0 * M0 * M1 * x[1]) / e4;
    case 1: return (100 * M0 * M0 * M1 * (4 * M1 * x[1] - 2 * M0 * x[0])) / e4;
    case 2: return (100 * M0 * M1 * M1 * (2 * M1 * x[1] - 4 * M0 * x[0])) / e4;
    default: return (-600 * M0 * M1 * M1 * M1 * x[0]) / e4;
    }
}

// The salinity slope of a0's exponent is written as a polynomial with zero coefficients, so
// every composition derivative of a0 is 0. The product a0 x 0 is not formed, so an infinite
// a0 or salinity derivative cannot turn it into NaN.
double da0dn2(std::int64_t, std::int64_t, const MoleFractions&, double, double) { return 0; }
double da0dn3(std::int64_t, std::int64_t, std::int64_t, const MoleFractions&, double, double) { return 0; }

double dBdn2(std::int64_t i, std::int64_t j, const MoleFractions& x)
{
    if (!saltOrWater(i) || !saltOrWater(j)) return 0;
    // d2/dn_i dn_j of S b_s(w): b_s'(w_i + w_j) + S b_s' w_ij.
    const double wij = dwdn2(i, j, x);
    return ((bSlope * dwdn(i, x) + bSlope * dwdn(j, x)) + x[0] * (bSlope * wij)) + x[1] * (bSlope * wij);
}

double dBdn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x)
{
    if (!saltOrWater(i) || !saltOrWater(j) || !saltOrWater(k)) return 0;
    // d/dn_k of b_s'(w_i + w_j) + S b_s' w_ij: b_s'(w_ij + w_ik + w_jk) + S b_s' w_ijk.
    const double wijk = dwdn3(i, j, k, x);
    const double pairs = (dwdn2(i, j, x) + dwdn2(i, k, x)) + dwdn2(j, k, x);
    return (bSlope * pairs + x[0] * (bSlope * wijk)) + x[1] * (bSlope * wijk);
}

double dAdn2(std::int64_t i, std::int64_t j, const MoleFractions& x, double w, double T)
{
    (void)w;   // the a0 terms of the cross parameters vanish (see above)
    if (!stability::validSpecies(i) || !stability::validSpecies(j)) return 0;
    const double aij = a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    if (!saltOrWater(i) || !saltOrWater(j)) return 2 * aij;
    // d2/dn_i dn_j of S^2 a_s(w): 2 a_s + 2 S C (w_i + w_j) + S^2 C w_ij.
    const double C = saltSlope(T);
    const double wi = dwdn(i, x), wj = dwdn(j, x), wij = dwdn2(i, j, x);
    const double first = ((2 * x[0] * (C * wi) + 2 * x[1] * (C * wi)) + 2 * x[0] * (C * wj)) + 2 * x[1] * (C * wj);
    const double second = (x[0] * x[0] * (C * wij) + x[1] * x[1] * (C * wij)) + 2 * x[0] * x[1] * (C * wij);
    return (2 * aij + first) + second;
}

double dAdn3(std::int64_t i, std::int64_t j, std::int64_t k, const MoleFractions& x, double w, double T)
{
    (void)w;
    if (!saltOrWater(i) || !saltOrWater(j) || !saltOrWater(k)) return 0;
    // d3/dn_i dn_j dn_k of S^2 a_s(w).
    const double S = x[0] + x[1];
    const double firsts = (dwdn(i, x) + dwdn(j, x)) + dwdn(k, x);
    const double seconds = (dwdn2(i, j, x) + dwdn2(i, k, x)) + dwdn2(j, k, x);
    return saltSlope(T) * ((2 * firsts + 2 * S * seconds) + (S * S) * dwdn3(i, j, k, x));
}

} // namespace Globals
