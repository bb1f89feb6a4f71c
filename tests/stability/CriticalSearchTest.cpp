// The critical-point search against the Heidemann-Khalil criterion worked out from an
// independent Helmholtz energy: every point it reports has a singular Hessian and a vanishing
// cubic form along the null vector, at a positive pressure; zeros of the critical matrix's
// determinant that are not critical points, and zeros that are only rounding, are refused.
#include <random>

#include "StabilityTestSupport.h"
#include "stability/CriticalSearch.h"
#include "tests/common/HeidemannKhalil.h"
#include "tests/common/TestFluids.h"

using namespace stability_test;
using Globals::MoleFractions;

namespace {

// The fourteen gases and water in equal salt-free fractions, with the salt of a solution of
// salinity w folded in.
MoleFractions fifteenSpecies(double w)
{
    MoleFractions saltFree{};
    for (std::size_t i = 1; i < 15; ++i) saltFree[i] = 1.0 / 14;
    return withSalt(saltFree, w);
}

// The search from the first guesses of the critical-point window: the pseudo-critical molar
// volume and the volume halfway between it and the co-volume.
Critical::CriticalPoint searchFromWindowGuesses(const MoleFractions& x)
{
    const double w = salinity<double>(x);
    const Globals::PseudoCritical pc = Globals::PseudoCriticalConditions(x, w);
    return Critical::CriticalPointSearch(x, w, pc.V, pc.V2);
}

// A reported point must be a critical point of the Helmholtz energy at a positive pressure.
void expectCritical(const MoleFractions& x, const Critical::CriticalPoint& p, const std::string& what)
{
    const Criticality c = heidemannKhalil(x, p.T, p.V);
    EXPECT_LT(c.spinodal, 1e-7) << what << ": T=" << p.T << " V=" << p.V;
    EXPECT_LT(c.cubic, 1e-6) << what << ": T=" << p.T << " V=" << p.V;
    EXPECT_GT(p.P, 0) << what;
    EXPECT_LT(relDiff(p.P, Globals::Pressure(x, salinity<double>(x), p.T, p.V), 1.0), 1e-15) << what;
}

} // namespace

class CriticalSearch : public StabilityTest {};

// Fluids with a critical point within reach of the window's first guesses: the search finds it
// and it is one. For H2S-C3H8 and H2O-CO2 the determinant of the critical matrix also vanishes
// where the spinodal's null vector has no component on the mole number of the second species,
// which the search reached first.
TEST_F(CriticalSearch, FindsTrueCriticalPointsFromTheWindowsGuesses)
{
    std::vector<std::pair<std::string, MoleFractions>> cases;
    for (double y : {0.1, 0.3, 0.5, 0.7, 0.9})
        cases.push_back({"H2S-C3H8 " + std::to_string(y), fluid({{Species::H2S, y}, {Species::C3H8, 1 - y}})});
    for (double y : {0.8, 0.9, 0.95})
        cases.push_back({"H2O-CO2 " + std::to_string(y), fluid({{Species::H2O, y}, {Species::CO2, 1 - y}})});
    cases.push_back({"brine-CO2", fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}})});
    cases.push_back({"brine-CH4", fluid({{Species::NaCl, 0.01}, {Species::H2O, 0.94}, {Species::CH4, 0.05}})});
    cases.push_back({"CH4-nC4H10", fluid({{Species::CH4, 0.5}, {Species::nC4H10, 0.5}})});
    cases.push_back({"fifteen species", fifteenSpecies(5)});
    for (const auto& [name, x] : cases) {
        const Critical::CriticalPoint p = searchFromWindowGuesses(x);
        ASSERT_TRUE(p.found) << name;
        expectCritical(x, p, name);
    }
}

// Critical points worked out independently: the Heidemann-Khalil conditions of this equation of
// state solved by another program on the same constants.
TEST_F(CriticalSearch, KnownCriticalPoints)
{
    struct Case {
        MoleFractions x;
        double T, V, P, tolerance;
    };
    const Case cases[] = {
        {fluid({{Species::H2S, 0.5}, {Species::C3H8, 0.5}}), 365.412093174, 181.597602485, 5.81011941225, 1e-10},
        {fluid({{Species::H2O, 0.8}, {Species::CO2, 0.2}}), 613.8215, 37.21546, 56.59185, 1e-6},
    };
    for (const Case& c : cases) {
        const Critical::CriticalPoint p = searchFromWindowGuesses(c.x);
        ASSERT_TRUE(p.found);
        EXPECT_LT(relDiff(p.T, c.T, 1.0), c.tolerance) << p.T;
        EXPECT_LT(relDiff(p.V, c.V, 1.0), c.tolerance) << p.V;
        EXPECT_LT(relDiff(p.P, c.P, 1.0), c.tolerance) << p.P;
    }
}

// Where the null vector of the spinodal matrix has no component on the last variable, the
// determinant of the critical matrix vanishes (it changes sign there) while the cubic form does
// not: that is the place the search must not report.
TEST_F(CriticalSearch, DeterminantVanishesWhereThereIsNoCriticalPoint)
{
    const MoleFractions x = fluid({{Species::H2S, 0.5}, {Species::C3H8, 0.5}});
    const double V = 110.390098756;
    const double below = Globals::ZeroFunction(x, 0, 0.99 * V).D, above = Globals::ZeroFunction(x, 0, 1.01 * V).D;
    EXPECT_LT(below * above, 0);
    const double T = Globals::ZeroFunction(x, 0, V).T;
    EXPECT_GT(heidemannKhalil(x, T, V).cubic, 0.1);
    EXPECT_LT(Globals::Pressure(x, 0, T, V), 0);   // and the spinodal there lies at negative pressure
}

// Where the critical-point function is below the determinant's 1e-12 flush on both sides (nearly
// ideal gas), a stop on its rounded zero is no critical point.
TEST_F(CriticalSearch, RoundingZerosAreNoCriticalPoints)
{
    const MoleFractions x = fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}});
    for (double V1 : {1e6, 1e8}) {
        ASSERT_EQ(Globals::ZeroFunction(x, 0, V1).D, 0);
        const Critical::CriticalPoint p = Critical::CriticalPointSearch(x, 0, V1, 2 * V1);
        EXPECT_FALSE(p.found) << V1;
    }
}

// Where the determinant of the critical matrix has no false zero in the way, the search takes
// exactly the steps of the plain secant on it: the same digits.
TEST_F(CriticalSearch, PlainSecantDigitsWhereItsZeroIsCritical)
{
    struct Case {
        MoleFractions x;
        double V1, V2;
    };
    const Case cases[] = {
        {fluid({{Species::CO2, 0.8}, {Species::CH4, 0.2}}), 0, 0},
        {fluid({{Species::H2O, 0.8}, {Species::CO2, 0.2}}), 30, 40},
        {fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}}), 0, 0},
    };
    for (const Case& c : cases) {
        const double w = salinity<double>(c.x);
        const Globals::PseudoCritical pc = Globals::PseudoCriticalConditions(c.x, w);
        const double V1 = c.V1 > 0 ? c.V1 : pc.V, V2 = c.V2 > 0 ? c.V2 : pc.V2;
        // The secant on the determinant, from the guess of the larger value, each step at most a
        // fifth of V, until the step is below 1e-10 relative or the value is 0.
        double V = V1, D = Globals::ZeroFunction(c.x, w, V1).D, Vp = V2, Dp = Globals::ZeroFunction(c.x, w, V2).D;
        if (std::fabs(D) < std::fabs(Dp)) std::swap(V, Vp), std::swap(D, Dp);
        double T = 0;
        for (int pass = 0; pass < 1001; ++pass) {
            double dx = D != Dp ? (Vp - V) * D / (D - Dp) : 0;
            if (std::fabs(dx) > V / 5) dx = dx < 0 ? -V / 5 : V / 5;
            Vp = V, Dp = D, V += dx;
            const auto z = Globals::ZeroFunction(c.x, w, V);
            T = z.T, D = z.D;
            if (std::fabs(dx / V) < 1e-10 || D == 0) break;
        }
        const Critical::CriticalPoint p = Critical::CriticalPointSearch(c.x, w, V1, V2);
        ASSERT_TRUE(p.found);
        EXPECT_EQ(p.V, V);
        EXPECT_EQ(p.T, T);
    }
}

// Random fluids of two to six species, with and without salt: whatever the search reports is a
// critical point at a positive pressure.
TEST_F(CriticalSearch, RandomFluidsReportOnlyCriticalPoints)
{
    std::mt19937 random(20261213);
    int found = 0;
    for (int n = 0; n < 24; ++n) {
        const MoleFractions x = randomFluid(random, n, 20).x;
        if (Critical::IsPureFluid(x)) continue;
        const Critical::CriticalPoint p = searchFromWindowGuesses(x);
        if (!p.found) continue;
        ++found;
        expectCritical(x, p, "random fluid " + std::to_string(n));
    }
    EXPECT_GT(found, 12);
}

// Any time limit is allowed: one beyond the clock's range (the largest of all) means none, and
// the search gives what it gives without a limit.
TEST_F(CriticalSearch, TimeLimitBeyondTheClocksRange)
{
    const MoleFractions x = fluid({{Species::CO2, 0.8}, {Species::CH4, 0.2}});
    const Globals::PseudoCritical pc = Globals::PseudoCriticalConditions(x, 0);
    const Critical::CriticalPoint limited = Critical::CriticalPointSearch(x, 0, pc.V, pc.V2);
    const Critical::CriticalPoint unlimited =
        Critical::CriticalPointSearch(x, 0, pc.V, pc.V2, std::chrono::milliseconds::max());
    ASSERT_TRUE(unlimited.found);
    EXPECT_EQ(unlimited.V, limited.V);
    EXPECT_EQ(unlimited.T, limited.T);
    EXPECT_FALSE(Critical::CriticalPointSearch(x, 0, pc.V, pc.V2, std::chrono::milliseconds::min()).found);
}

// The analysis table starts at the integer part of b + 4 only where that integer is exact in a
// double; beyond, it has no rows.
TEST_F(CriticalSearch, AnalysisTableOnlyForExactStartVolumes)
{
    const MoleFractions water = fluid({{Species::H2O, 1.0}});
    // b = 14.6 - 0.04420283 w: a negative salinity of -3e17 gives b of about 1.3e16.
    EXPECT_TRUE(Critical::AnalysisTable(water, -3e17).empty());
    EXPECT_TRUE(Critical::AnalysisTable(water, std::nan("")).empty());
    const auto rows = Critical::AnalysisTable(water, 0);
    ASSERT_EQ(rows.size(), 250u);
    EXPECT_EQ(rows.front().V, 20);
    EXPECT_EQ(rows.back().V, 518);
}
