// Mixing rules for a and b, a0 and dA/dT.
#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

class MixingRules : public ModelTest {};

// Independent forms of the model's expressions.
double aH2O(double w, double T)
{
    const double E = std::exp(-0.00982646 * (T - 273.15));
    return std::max(0.0, (111.3057 + 50.70033 * E - 8.05658 * E * w) * 101325);
}

double a0Ref(double w, double T)
{
    const double t = T - 273.15;
    auto horner = [t](double c0, double c1, double c2, double c3) { return c0 + t * (c1 + t * (c2 + t * c3)); };
    const double p0 = horner(4.881243, 0.001823047, -1.712269e-05, 6.479419e-09);
    const double p1 = horner(0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09);
    const double p2 = horner(0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10);
    const double p3 = horner(5.235827e-05, -3.505272e-08, 0, 0);
    return 101325 * std::exp(p0 + w * (p1 + w * (p2 + w * p3)));
}

double assocRef(double T)
{
    const double lnK = 5953 / T - 11.071 - 2746000 / (T * T) + 464600000 / (T * T * T);
    return R * R * std::pow(T, 2.5) * std::exp(lnK) / 0.101325 / 2;
}

double aRKRef(double Tc, double Pc)
{
    return R * R * std::pow(Tc, 2.5) / (9 * Pc * (std::cbrt(2.0) - 1));
}

// The plain sum over all 225 pairs, from the matrix that aMixture left.
double fullSum(const MoleFractions& x)
{
    double s = 0;
    for (std::size_t i = 0; i < 15; ++i)
        for (std::size_t j = 0; j < 15; ++j) s = s + Globals::a[i][j] * (x[j] * x[i]);
    return s;
}

struct WT {
    double w, T;
};

const WT kStates[] = {{0, 298.15}, {0, 373.15}, {5, 473.15}, {10, 573.15}, {20, 673.15},
                      {30, 873.15}, {3, 1073.15}, {0, 350}, {15, 550}};

TEST_F(MixingRules, PureWater)
{
    for (const auto& s : kStates) {
        const MoleFractions x = pure(Species::H2O);
        EXPECT_LT(relDiff(Globals::aMixture(x, s.w, s.T), aH2O(s.w, s.T)), 1e-14) << s.w << " " << s.T;
        EXPECT_EQ(Globals::bMixture(x, s.w), 14.6 - 0.04420283 * s.w);
        // The H2O-NaCl pairs hold the H2O-NaCl term, not the geometric mean of the cross values.
        EXPECT_EQ(Globals::a[0][1], Globals::a[1][1]);
        EXPECT_EQ(Globals::a[1][0], Globals::a[1][1]);
        EXPECT_EQ(Globals::a[0][0], Globals::a[1][1]);
        EXPECT_NE(Globals::a[0][1], Globals::a0(s.w, s.T));
    }
}

TEST_F(MixingRules, MatrixEntries)
{
    for (const auto& s : kStates) {
        Globals::aMixture(allSpecies(), s.w, s.T);
        const double t = s.T - 273.15;
        const double a0 = a0Ref(s.w, s.T);
        EXPECT_LT(relDiff(Globals::a0(s.w, s.T), a0), 1e-13);
        EXPECT_LT(relDiff(Globals::a[2][2], std::max(0.0, (73030000 - 71400 * t + 21.57 * t * t) * 0.101325)), 1e-14);
        EXPECT_EQ(Globals::a[3][3], std::max(0.0, 3124440 - 2400 * t));
        EXPECT_EQ(Globals::a[4][4], std::max(0.0, 1634250 - 5000 * t));
        for (std::size_t i = 5; i < 15; ++i)
            EXPECT_LT(relDiff(Globals::a[i][i], aRKRef(Globals::Tcrit[i], Globals::Pcrit[i])), 1e-13);
        // Symmetry.
        for (std::size_t i = 0; i < 15; ++i)
            for (std::size_t j = 0; j < 15; ++j) EXPECT_EQ(Globals::a[i][j], Globals::a[j][i]);
        // Association on CO2-H2O and CO2-NaCl, geometric means elsewhere.
        const double gm = std::sqrt(a0 * 4660950);
        EXPECT_LT(relDiff(Globals::a[1][2], gm + assocRef(s.T)), 1e-12);
        EXPECT_LT(relDiff(Globals::a[0][2], gm + assocRef(s.T)), 1e-12);
        EXPECT_LT(relDiff(Globals::a[1][3], std::sqrt(a0 * std::max(0.0, 3124440 - 2400 * t))), 1e-13);
        EXPECT_LT(relDiff(Globals::a[2][7], std::sqrt(4660950 * aRKRef(Globals::Tcrit[7], Globals::Pcrit[7]))), 1e-13);
    }
}

TEST_F(MixingRules, NaClAndCO2WithoutWaterGetTheAssociationTerm)
{
    const MoleFractions x = fluid({{Species::NaCl, 0.3}, {Species::CO2, 0.7}});
    const double w = 10, T = 500;
    const double got = Globals::aMixture(x, w, T);
    const double a02 = std::sqrt(a0Ref(w, T) * 4660950) + assocRef(T);
    const double a22 = (73030000 - 71400 * (T - 273.15) + 21.57 * (T - 273.15) * (T - 273.15)) * 0.101325;
    const double expect = 0.09 * aH2O(w, T) + 2 * 0.21 * a02 + 0.49 * a22;
    EXPECT_LT(relDiff(got, expect), 1e-12);
}

TEST_F(MixingRules, MatrixDoesNotDependOnComposition)
{
    Globals::aMixture(pure(Species::CH4), 7, 600);
    Globals::bMixture(pure(Species::CH4), 7);
    const auto a1 = Globals::a;
    const auto b1 = Globals::b;
    Globals::aMixture(allSpecies(), 7, 600);
    Globals::bMixture(allSpecies(), 7);
    EXPECT_EQ(a1, Globals::a);
    EXPECT_EQ(b1, Globals::b);
}

TEST_F(MixingRules, CoVolumes)
{
    for (double w : {0.0, 5.0, 25.0}) {
        Globals::bMixture(allSpecies(), w);
        EXPECT_EQ(Globals::b[0], 14.6 - 0.04420283 * w);
        EXPECT_EQ(Globals::b[1], 14.6 - 0.04420283 * w);
        for (std::size_t i = 2; i < 15; ++i)
            EXPECT_LT(relDiff(Globals::b[i], (std::cbrt(2.0) - 1) * R * Globals::Tcrit[i] / (3 * Globals::Pcrit[i])), 1e-13);
        double s = 0;
        for (std::size_t i = 0; i < 15; ++i) s += allSpecies()[i] * Globals::b[i];
        EXPECT_LT(relDiff(Globals::bMixture(allSpecies(), w), s), 1e-14);
    }
}

TEST_F(MixingRules, ClampsForHotNitrogenAndMethane)
{
    // N2: 1634250 - 5000 t < 0 above 600 K.
    const double T = 700;
    EXPECT_EQ(Globals::aMixture(pure(Species::N2), 0, T), 0);
    for (std::size_t j = 0; j < 15; ++j) {
        EXPECT_EQ(Globals::a[4][j], 0);
        EXPECT_EQ(Globals::a[j][4], 0);
    }
    EXPECT_EQ(Globals::dAdT(pure(Species::N2), 0, T), -5000);
    // CH4 and N2 both negative above 1575 K: the CH4-N2 pair gets the geometric-mean derivative.
    const double T2 = 2000, t2 = T2 - 273.15;
    const MoleFractions x = fluid({{Species::CH4, 0.5}, {Species::N2, 0.5}});
    EXPECT_EQ(Globals::aMixture(x, 0, T2), 0);
    const double c3 = 3124440 - 2400 * t2, c4 = 1634250 - 5000 * t2;
    const double cross = (-2400 * c4 - 5000 * c3) / (2 * std::sqrt(c3 * c4));
    const double expect = 0.25 * (-2400) + 0.25 * (-5000) + 2 * 0.25 * cross;
    EXPECT_LT(relDiff(Globals::dAdT(x, 0, T2), expect), 1e-13);
}

// dA/dT against a central difference of aMixture over +-0.001 K.
struct DerivCase {
    const char* name;
    MoleFractions x;
    double w, T;
};

TEST_F(MixingRules, dAdTMatchesCentralDifference)
{
    const DerivCase cases[] = {
        {"water", pure(Species::H2O), 0, 298.15},
        {"brine", fluid({{Species::NaCl, 0.05}, {Species::H2O, 0.95}}), 14.6, 473.15},
        {"H2O-CO2", fluid({{Species::H2O, 0.7}, {Species::CO2, 0.3}}), 0, 373.15},
        {"H2O-CO2 hot", fluid({{Species::H2O, 0.4}, {Species::CO2, 0.6}}), 0, 900},
        {"NaCl-CO2", fluid({{Species::NaCl, 0.2}, {Species::CO2, 0.8}}), 20, 500},
        {"CO2", pure(Species::CO2), 0, 310},
        {"CH4-N2", fluid({{Species::CH4, 0.5}, {Species::N2, 0.5}}), 0, 400},
        {"all species", allSpecies(), 5, 573.15},
        {"all species cold", allSpecies(), 1, 280},
        {"butanes", fluid({{Species::iC4H10, 0.5}, {Species::nC4H10, 0.5}}), 0, 450},
        {"H2O-H2", fluid({{Species::H2O, 0.9}, {Species::H2, 0.1}}), 3, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double h = 0.001;
        const double fd = (Globals::aMixture(c.x, c.w, c.T + h) - Globals::aMixture(c.x, c.w, c.T - h)) / (2 * h);
        Globals::aMixture(c.x, c.w, c.T);
        const double d = Globals::dAdT(c.x, c.w, c.T);
        EXPECT_LT(std::fabs(d - fd), 1e-7 * std::max(std::fabs(d), 1e-3 * Globals::aMixture(c.x, c.w, c.T) / c.T))
            << d << " vs " << fd;
    }
}

TEST_F(MixingRules, NegativeFractionCountsInAButNotIndAdT)
{
    MoleFractions x = fluid({{Species::H2O, 0.8}, {Species::CO2, 0.3}, {Species::CH4, -0.1}});
    MoleFractions x0 = x;
    x0[3] = 0;
    Globals::aMixture(x, 0, 500);
    const double withNeg = Globals::aMixture(x, 0, 500);
    EXPECT_EQ(withNeg, fullSum(x));
    EXPECT_NE(withNeg, Globals::aMixture(x0, 0, 500));
    EXPECT_EQ(Globals::dAdT(x, 0, 500), Globals::dAdT(x0, 0, 500));
}

TEST_F(MixingRules, NoTemperatureGivesNaN)
{
    for (double T : {0.0, -1.0, -300.0, std::nan("")}) {
        for (const auto& x : {pure(Species::H2), pure(Species::H2O), allSpecies(), MoleFractions{}}) {
            EXPECT_TRUE(std::isnan(Globals::aMixture(x, 0, T))) << T;
        }
    }
}

// Mend: pairs of weight 0 are skipped, so the association overflow below ~75 K no longer makes
// NaN of every fluid.
TEST_F(MixingRules, ColdFluidsWithoutTheAssociatingPairsStayFinite)
{
    for (double T : {10.0, 20.0, 50.0, 70.0}) {
        const double h2 = Globals::aMixture(pure(Species::H2), 0, T);
        EXPECT_TRUE(std::isfinite(h2)) << T;
        EXPECT_LT(relDiff(h2, aRKRef(32.98, 1.293)), 1e-13);
        EXPECT_TRUE(std::isfinite(Globals::aMixture(pure(Species::N2), 0, T)));
        EXPECT_TRUE(std::isfinite(Globals::aMixture(fluid({{Species::H2O, 0.5}, {Species::CH4, 0.5}}), 0, T)));
        // Where H2O and CO2 meet, the association term itself overflows: infinite, not NaN.
        EXPECT_TRUE(std::isinf(Globals::aMixture(fluid({{Species::H2O, 0.5}, {Species::CO2, 0.5}}), 0, T)));
    }
    // Pure H2 now has an equation of state there.
    const double P = Globals::Pressure(pure(Species::H2), 0, 20, 100);
    EXPECT_TRUE(std::isfinite(P));
    CubicRoots r = Globals::Volume(pure(Species::H2), 0, 20, 0.01);
    EXPECT_GT(Globals::VolumeChoice(r, 0), 10000);
}

// Mend: no finite result changes (skipping weight-0 pairs adds exactly nothing).
TEST_F(MixingRules, FiniteResultsEqualTheFullSumOverAllPairs)
{
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> frac(-0.2, 1.0), wd(0, 30), Td(200, 1500);
    for (int n = 0; n < 500; ++n) {
        MoleFractions x{};
        for (double& v : x) v = (rng() % 3 == 0) ? 0.0 : frac(rng);
        const double w = wd(rng), T = Td(rng);
        const double got = Globals::aMixture(x, w, T);
        ASSERT_TRUE(std::isfinite(got));
        ASSERT_EQ(got, fullSum(x));
    }
}

// The pair table as the mixing rule defines it, every entry formed on its own: self terms,
// clamped cross values, a geometric mean for every ordered pair, the clamp of every entry, the
// H2O-NaCl term and the association term. The model forms only what depends on T and w.
using PairTable = std::array<std::array<double, 15>, 15>;

PairTable directPairTable(double w, double T)
{
    const double t = T - 273.15, k = std::pow(2.0, 0.3333333333333333) - 1.0, R2 = 69.130444638784;
    PairTable a{};
    std::array<double, 15> c{};
    for (std::size_t i = 0; i < 15; ++i)
        c[i] = a[i][i] = (((R2 * Globals::Tcrit[i]) * Globals::Tcrit[i]) * std::sqrt(Globals::Tcrit[i])) / ((9 * Globals::Pcrit[i]) * k);
    const double E = std::exp(-0.00982646 * t);
    a[0][0] = a[1][1] = ((111.3057 + 50.70033 * E) + (-8.05658 * E) * w) * 101325;
    a[2][2] = ((73030000 - 71400 * t) + (21.57 * t) * t) * 0.101325;
    a[3][3] = 3124440 - 2400 * t;
    a[4][4] = 1634250 - 5000 * t;
    c[0] = c[1] = Globals::a0(w, T);
    c[2] = 4660950;
    c[3] = a[3][3];
    c[4] = a[4][4];
    for (double& v : c)
        if (v < 0) v = 0;
    for (std::size_t i = 0; i < 15; ++i)
        for (std::size_t j = 0; j < 15; ++j)
            if (i != j) a[i][j] = std::sqrt(c[i] * c[j]);
    for (auto& row : a)
        for (double& v : row)
            if (v < 0) v = 0;
    a[0][1] = a[0][0];
    a[1][0] = a[1][1];
    const double K = std::exp(((5953 / T - 11.071) - 2746000 / (T * T)) + 464600000 / ((T * T) * T));
    const double assoc = ((((R2 * T) * T) * std::sqrt(T)) * (K / 0.101325)) / 2;
    a[2][1] = a[1][2] = a[1][2] + assoc;
    a[2][0] = a[0][2] = a[0][2] + assoc;
    return a;
}

bool sameBits(double u, double v) { return (std::isnan(u) && std::isnan(v)) || std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v); }

// Every entry of the table, whatever a reader or a test wrote into it before, holds the value of
// the direct evaluation to the last bit: in range, with clamped cross values and self terms
// (hot CH4 and N2, salinities that make the H2O-NaCl term negative), at T <= 0 and for NaN.
TEST_F(MixingRules, EveryEntryOfTheTableEqualsTheDirectEvaluationToTheLastBit)
{
    const double nan = std::nan("");
    const MoleFractions compositions[] = {pure(Species::CO2), fluid({{Species::H2S, 0.5}, {Species::C3H8, 0.5}}), allSpecies(),
                                          fluid({{Species::H2O, 0.5}, {Species::CO2, nan}, {Species::N2, 0.5}})};
    for (const double w : {0.0, 5.0, 99.0, 400.0, -20.0, nan})
        for (const double T : {-5.0, 0.0, 60.0, 273.15, 647.3, 2000.0, 1e6, nan}) {
            for (auto& row : Globals::a) row.fill(123);   // a reader's leftovers
            for (const auto& x : compositions) {
                Globals::aMixture(x, w, T);
                const PairTable direct = directPairTable(w, T);
                for (std::size_t i = 0; i < 15; ++i)
                    for (std::size_t j = 0; j < 15; ++j)
                        ASSERT_TRUE(sameBits(Globals::a[i][j], direct[i][j])) << w << ' ' << T << ' ' << i << ' ' << j;
            }
        }
}

// The sum skips the species of fraction 0 only where that skips exactly the pairs of weight 0:
// with an infinite or NaN fraction elsewhere, Inf x 0 = NaN still reaches the result.
TEST_F(MixingRules, SumOverThePresentSpeciesKeepsNotANumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(Globals::aMixture(fluid({{Species::H2O, 0.5}, {Species::CH4, inf}}), 0, 500)));
    EXPECT_TRUE(std::isnan(Globals::aMixture(fluid({{Species::H2O, std::nan("")}}), 0, 500)));
}

} // namespace
