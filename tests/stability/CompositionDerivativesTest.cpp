// Second and third composition derivatives of the salinity and of the mixture parameters,
// checked against central differences of the model's own first derivatives (dwdn, dAdn, dBdn)
// and of an independently written attraction parameter A(n) and co-volume B(n).
#include "StabilityTestSupport.h"

using namespace stability_test;
using Globals::MoleFractions;

namespace {

// A composition and a temperature at which the mixture derivatives are checked.
struct Case {
    const char* name;
    MoleFractions x;
    double T;
};

const std::vector<Case>& cases()
{
    // Static, so it is built once and returned by reference. Tests below index it: [0] is the
    // brine and [2] is the brine with gases.
    static const std::vector<Case> c = {
        {"brine", fluid({{Species::NaCl, 0.06}, {Species::H2O, 0.94}}), 600},
        {"salt-rich brine", fluid({{Species::NaCl, 0.3}, {Species::H2O, 0.7}}), 450},
        {"brine with gases", fluid({{Species::NaCl, 0.04}, {Species::H2O, 0.76}, {Species::CO2, 0.12}, {Species::CH4, 0.05}, {Species::H2S, 0.03}}), 700},
        {"salt-free water and gases", fluid({{Species::H2O, 0.8}, {Species::CO2, 0.15}, {Species::N2, 0.05}}), 650},
    };
    return c;
}

// x is taken by value, so each shift is a fresh copy. The result is not renormalised, so it is a
// vector of mole numbers that no longer sums to 1. That is the variable the composition
// derivatives are taken over.
MoleFractions shifted(MoleFractions x, int i, double h)
{
    x[i] += h;
    return x;
}

// Central mixed second difference of f over mole numbers j and k (j == k allowed).
template <typename F>
double mixedSecond(const MoleFractions& x, int j, int k, double h, F f)
{
    // Four-point stencil. For j == k it becomes (f(x+2h) - 2f(x) + f(x-2h))/(4h²), a plain second
    // difference with step 2h.
    return (f(shifted(shifted(x, j, h), k, h)) - f(shifted(shifted(x, j, h), k, -h)) -
            f(shifted(shifted(x, j, -h), k, h)) + f(shifted(shifted(x, j, -h), k, -h))) / (4 * h * h);
}

template <typename F>
double central(const MoleFractions& x, int k, double h, F f)
{
    // A symmetric difference with error of order h².
    return (f(shifted(x, k, h)) - f(shifted(x, k, -h))) / (2 * h);
}

// The model's first derivatives at a composition n, each after the mixing rules for n and its
// own salinity (dAdn and dBdn read the tables that aMixture and bMixture leave).
double modelA1(int i, const MoleFractions& n, double T)
{
    // The salinity is recomputed from the perturbed n, so w follows the shift. aMixture must run
    // before dAdn, because dAdn reads the tables aMixture leaves. In the other order it would read
    // the tables of the previous composition.
    const double w = salinity<double>(n);
    Globals::aMixture(n, w, T);
    return Globals::dAdn(i, n, w, T);
}

double modelB1(int i, const MoleFractions& n)
{
    // Same order as above: bMixture fills the tables that dBdn reads.
    Globals::bMixture(n, salinity<double>(n));
    return Globals::dBdn(i, n);
}

// A(n) with a0 fixed at the reference composition, from the independent Helmholtz setup's
// ingredients: sum n_l n_m a_lm with the NaCl-H2O block following w(n).
struct AttractionOf {
    MoleFractions ref;
    double T;
    // Each call first reruns aMixture at ref, so Globals::a holds the reference values whatever n
    // is. Only the salt-water block then moves with n.
    long double operator()(const MoleFractions& n) const
    {
        const double w0 = salinity<double>(ref);
        Globals::aMixture(ref, w0, T);
        const long double E = std::exp(-0.00982646L * ((long double)T - 273.15L));
        // The salt-water parameter is linear in w(n), so its second derivatives in n come only
        // through the salinity.
        const long double aSalt = (111.3057L + 50.70033L * E - 8.05658L * E * salinity<long double>(n)) * 101325.0L;
        // Accumulated in long double to limit cancellation in the four-point quotient, which
        // divides by 4h² with h = 2e-5.
        long double A = 0;
        for (int l = 0; l < 15; ++l)
            for (int m = 0; m < 15; ++m)
                if (n[l] != 0 && n[m] != 0) A += (long double)n[l] * n[m] * (l < 2 && m < 2 ? aSalt : (long double)Globals::a[l][m]);
        return A;
    }
};

// The indices with a positive fraction. Derivatives are checked only over these species.
std::vector<int> presentOf(const MoleFractions& x)
{
    std::vector<int> s;
    for (int i = 0; i < 15; ++i)
        if (x[i] > 0) s.push_back(i);
    return s;
}

} // namespace

class CompositionDerivatives : public StabilityTest {};

// dwdn2 is checked against a difference of dwdn, and dwdn3 against a difference of dwdn2 and a
// second difference of dwdn. Only indices 0 and 1 are tested, because the salinity derivatives are
// zero whenever a gas index appears (see the symmetry test).
TEST_F(CompositionDerivatives, SalinityDerivativesMatchDifferencesOfTheLowerOrder)
{
    const std::vector<MoleFractions> xs = {fluid({{Species::NaCl, 0.06}, {Species::H2O, 0.94}}),
                                           fluid({{Species::NaCl, 0.5}, {Species::H2O, 0.3}, {Species::CO2, 0.2}}),
                                           fluid({{Species::H2O, 0.7}, {Species::CH4, 0.3}})};
    const double h = 1e-5;
    for (const auto& x : xs)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const double fd2 = central(x, j, h, [&](const MoleFractions& n) { return Globals::dwdn(i, n); });
                EXPECT_LT(relDiff(Globals::dwdn2(i, j, x), fd2, 1e-6), 1e-7) << i << j;
                for (int k = 0; k < 2; ++k) {
                    const double fd3 = central(x, k, h, [&](const MoleFractions& n) { return Globals::dwdn2(i, j, n); });
                    // The second difference uses h = 1e-4 and a looser 1e-5, because 1/(4h²)
                    // magnifies rounding far more than a first difference does.
                    const double fd3b = mixedSecond(x, j, k, 1e-4, [&](const MoleFractions& n) { return Globals::dwdn(i, n); });
                    EXPECT_LT(relDiff(Globals::dwdn3(i, j, k, x), fd3, 1e-6), 1e-7) << i << j << k;
                    EXPECT_LT(relDiff(Globals::dwdn3(i, j, k, x), fd3b, 1e-3), 1e-5) << i << j << k;
                }
            }
}

TEST_F(CompositionDerivatives, SalinityDerivativesInClosedFormForWaterWithoutSalt)
{
    // At zero salt the derivatives have closed forms in r. For example, dwdn3(0,0,0) = 600 r³,
    // while any derivative with only water indices is exactly 0.
    const double x1 = 0.8;
    const MoleFractions x = fluid({{Species::H2O, x1}, {Species::CO2, 0.2}});
    const double r = M_NaCl / (M_H2O * x1);
    EXPECT_NEAR(Globals::dwdn2(0, 0, x), -200 * r * r, 1e-10 * r * r);
    EXPECT_NEAR(Globals::dwdn2(0, 1, x), -100 * r / x1, 1e-10 * r);
    EXPECT_EQ(Globals::dwdn2(1, 1, x), 0);
    EXPECT_NEAR(Globals::dwdn3(0, 0, 0, x), 600 * r * r * r, 1e-9 * r * r * r);
    EXPECT_EQ(Globals::dwdn3(1, 1, 1, x), 0);
}

TEST_F(CompositionDerivatives, CoVolumeDerivativesMatchDifferencesOfTheModelsFirstDerivative)
{
    for (const auto& c : cases()) {
        const auto s = presentOf(c.x);
        for (int i : s)
            for (int j : s) {
                const double fd2 = central(c.x, j, 1e-5, [&](const MoleFractions& n) { return modelB1(i, n); });
                // The tolerance is absolute near zero and relative for large values, through the 1
                // + |fd| factor.
                EXPECT_NEAR(Globals::dBdn2(i, j, c.x), fd2, 1e-7 * (1 + std::fabs(fd2))) << c.name << ' ' << i << j;
                for (int k : s) {
                    const double fd3 = mixedSecond(c.x, j, k, 1e-4, [&](const MoleFractions& n) { return modelB1(i, n); });
                    EXPECT_NEAR(Globals::dBdn3(i, j, k, c.x), fd3, 1e-5 * (1 + std::fabs(fd3))) << c.name << ' ' << i << j << k;
                }
            }
    }
}

TEST_F(CompositionDerivatives, AttractionDerivativesMatchDifferencesOfAWithA0Fixed)
{
    for (const auto& c : cases()) {
        const double w = salinity<double>(c.x);
        // Built at c.x, so a0 stays fixed at this case's composition during the differences.
        const AttractionOf A{c.x, c.T};
        const auto s = presentOf(c.x);
        for (int i : s)
            for (int j : s) {
                const double h = 2e-5;
                const double fd = (double)((A(shifted(shifted(c.x, i, h), j, h)) - A(shifted(shifted(c.x, i, h), j, -h)) -
                                            A(shifted(shifted(c.x, i, -h), j, h)) + A(shifted(shifted(c.x, i, -h), j, -h))) /
                                           (4.0L * h * h));
                // Re-establishes the mixture tables for c.x and its w right before dAdn2 reads
                // them.
                Globals::aMixture(c.x, w, c.T);
                EXPECT_LT(relDiff(Globals::dAdn2(i, j, c.x, w, c.T), fd, 1.0), 1e-7) << c.name << ' ' << i << j;
            }
    }
}

TEST_F(CompositionDerivatives, ThirdAttractionDerivativeMatchesDifferencesOfTheModelsFirstDerivative)
{
    // NaCl-H2O fluids: no cross parameter with a gas, so dAdn is the whole derivative of A.
    for (const auto& c : cases()) {
        // Keeps only two-species fluids with salt. From cases() these are the brine and the
        // salt-rich brine.
        if (presentOf(c.x).size() != 2 || c.x[0] <= 0) continue;
        const double w = salinity<double>(c.x);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k) {
                    const double fd = mixedSecond(c.x, j, k, 1e-4, [&](const MoleFractions& n) { return modelA1(i, n, c.T); });
                    EXPECT_LT(relDiff(Globals::dAdn3(i, j, k, c.x, w, c.T), fd, 1e3), 1e-5) << c.name << ' ' << i << j << k;
                }
    }
}

TEST_F(CompositionDerivatives, SymmetricInTheirIndicesAndZeroForGases)
{
    // The brine with gases, so salt, water and gas indices all occur. aMixture runs once first,
    // because dAdn2 and dAdn3 read its tables.
    const auto& c = cases()[2];
    const double w = salinity<double>(c.x);
    Globals::aMixture(c.x, w, c.T);
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) {
            EXPECT_EQ(Globals::dBdn2(i, j, c.x), Globals::dBdn2(j, i, c.x));
            EXPECT_EQ(Globals::dAdn2(i, j, c.x, w, c.T), Globals::dAdn2(j, i, c.x, w, c.T));
            if (i > 1 || j > 1) {
                EXPECT_EQ(Globals::dBdn2(i, j, c.x), 0);
                // Once a gas index is involved, A is the plain quadratic sum n_l n_m a_lm, so its
                // second derivative is 2 a_ij and the co-volume's is 0.
                EXPECT_EQ(Globals::dAdn2(i, j, c.x, w, c.T), 2 * Globals::a[i][j]);
            }
            for (int k = 0; k < 15; ++k) {
                const double b = Globals::dBdn3(i, j, k, c.x), a = Globals::dAdn3(i, j, k, c.x, w, c.T);
                // Index permutations that must give equal values. dwdn3 is compared exactly. B and
                // A use EXPECT_DOUBLE_EQ, which tolerates a few ulps from a different summation
                // order.
                for (const auto& [p, q, r] : {std::array{j, k, i}, std::array{k, i, j}, std::array{j, i, k}, std::array{k, j, i}}) {
                    EXPECT_EQ(Globals::dwdn3(p, q, r, c.x), Globals::dwdn3(i, j, k, c.x));
                    EXPECT_DOUBLE_EQ(Globals::dBdn3(p, q, r, c.x), b);
                    EXPECT_DOUBLE_EQ(Globals::dAdn3(p, q, r, c.x, w, c.T), a);
                }
                if (i > 1 || j > 1 || k > 1) {
                    EXPECT_EQ(b, 0);
                    EXPECT_EQ(a, 0);
                    EXPECT_EQ(Globals::dwdn3(i, j, k, c.x), 0);
                }
            }
        }
}

TEST_F(CompositionDerivatives, PureWaterAndCompositionsWithoutSaltOrWater)
{
    const MoleFractions water = fluid({{Species::H2O, 1.0}});
    // Pure water has no salt, so the salt-water block reduces to the constant 2 a[1][1], and every
    // third derivative is 0.
    Globals::aMixture(water, 0, 500);
    EXPECT_EQ(Globals::dBdn2(1, 1, water), 0);
    EXPECT_EQ(Globals::dBdn3(1, 1, 1, water), 0);
    EXPECT_EQ(Globals::dAdn2(1, 1, water, 0, 500), 2 * Globals::a[1][1]);
    EXPECT_EQ(Globals::dAdn3(1, 1, 1, water, 0, 500), 0);

    // No water and no salt: each salinity and a0 derivative is 0, even with w = 10 passed in.
    const MoleFractions gases = fluid({{Species::CO2, 0.5}, {Species::CH4, 0.5}});
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(Globals::dwdn2(i, j, gases), 0);
            EXPECT_EQ(Globals::dwdn3(i, j, 0, gases), 0);
            EXPECT_EQ(Globals::da0dn2(i, j, gases, 10, 500), 0);
            EXPECT_EQ(Globals::da0dn3(i, j, 1, gases, 10, 500), 0);
        }
    // Before the molar masses are known the salinity has no derivative either.
    Globals::initialise();
    EXPECT_EQ(Globals::dwdn2(0, 1, cases()[0].x), 0);
    EXPECT_EQ(Globals::dwdn3(0, 0, 1, cases()[0].x), 0);
}

TEST_F(CompositionDerivatives, IndicesOutsideTheSpeciesGiveZero)
{
    const auto& c = cases()[2];
    const double w = salinity<double>(c.x);
    Globals::aMixture(c.x, w, c.T);
    // The 64-bit extremes are written as literals. Each bad index is tried in a different argument
    // position of each function, and each must give exactly 0.
    for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{15}, std::int64_t{-9223372036854775807 - 1}, std::int64_t{9223372036854775807}}) {
        EXPECT_EQ(Globals::dAdn2(bad, 1, c.x, w, c.T), 0);
        EXPECT_EQ(Globals::dAdn2(1, bad, c.x, w, c.T), 0);
        EXPECT_EQ(Globals::dBdn2(bad, 0, c.x), 0);
        EXPECT_EQ(Globals::dBdn3(0, bad, 1, c.x), 0);
        EXPECT_EQ(Globals::dAdn3(0, 1, bad, c.x, w, c.T), 0);
        EXPECT_EQ(Globals::dwdn2(bad, 0, c.x), 0);
        EXPECT_EQ(Globals::dwdn3(0, 0, bad, c.x), 0);
    }
}
