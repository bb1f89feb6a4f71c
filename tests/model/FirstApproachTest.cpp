// Vapour pressures, Raoult and Wilson estimates, normalisation.
#include <cmath>
#include <limits>

#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

class FirstApproach : public ModelTest {};

double lineRef(double T, double Ttr, double Tc, double Pc)
{
    // Through (Ttr, 0.1) and (Tc, Pc).
    return 0.1 + (Pc - 0.1) * (T - Ttr) / (Tc - Ttr);
}

// Reference water vapour pressure of the form ln(P/Pc) = (Tc/T)·Σ c_k·tau^e_k with tau = 1 − T/Tc.
// At T = Tc every term is zero, so it returns Pc exactly. It is only called at or below Tc,
// because std::pow of a negative tau with the exponents 1.5, 3.5 or 7.5 gives NaN.
double waterWagnerPruss(double T)
{
    const double Tc = 647.096, Pc = 22.064, tau = 1 - T / Tc;
    const double s = -7.85951783 * tau + 1.84408259 * std::pow(tau, 1.5) - 11.7866497 * std::pow(tau, 3) +
                     22.6807411 * std::pow(tau, 3.5) - 15.9618719 * std::pow(tau, 4) + 1.80122502 * std::pow(tau, 7.5);
    return Pc * std::exp(Tc / T * s);
}

// One table row: a species index, a temperature and the expected pressure. A tolerance of 0 makes
// the loop demand bit-for-bit equality instead of a relative difference.
struct PsatCase {
    const char* name;
    std::int64_t i;
    double T;
    double expect;
    double tol;   // relative
};

// The table covers every species index and each regime the tests expect: NaCl follows its line but
// never drops below 0.1, and water uses the reference between its triple and critical points and a
// log10 correlation outside them. H2 gets 0.1 below 13.8 K and an exp correlation above, some
// species follow lineRef, and indices outside 0..14 give 0.
TEST_F(FirstApproach, SaturationPressureTable)
{
    const PsatCase cases[] = {
        {"NaCl cold", 0, 300, 0.1, 0},
        {"NaCl at its triple point", 0, 1074, 0.1, 1e-12},
        {"NaCl between", 0, 2000, lineRef(2000, 1074, 3900, 26), 1e-12},
        {"NaCl critical", 0, 3900, 26.0, 1e-12},
        {"H2O critical", 1, 647.096, 22.064, 0},
        {"H2O triple point", 1, 273.16, waterWagnerPruss(273.16), 1e-12},
        {"H2O boiling", 1, 373.124, 0.101325, 1e-4},
        {"H2O 250 C", 1, 523.15, waterWagnerPruss(523.15), 1e-12},
        {"H2O below triple point", 1, 273.15, std::pow(10.0, 4.6637 - 2125.7 / 273.15), 1e-14},
        {"H2O above critical", 1, 647.1, std::pow(10.0, 4.6637 - 2125.7 / 647.1), 1e-14},
        {"CO2 critical", 2, 304.128, 7.3773, 1e-14},
        {"CH4 critical", 3, 190.564, 4.5922, 1e-14},
        {"N2 critical", 4, 126.193, 3.3978, 1e-14},
        {"H2S critical", 5, 373.539, 8.94, 1e-14},
        {"NH3 critical", 6, 405.6, 11.28, 1e-14},
        {"H2 just below triple point", 7, 13.799, 0.1, 0},
        {"H2 at triple point", 7, 13.8, std::exp(4.9017 - 167.65 / 13.8 + 441.17 / (13.8 * 13.8)), 1e-14},
        {"H2 room temperature", 7, 298.15, std::exp(4.9017 - 167.65 / 298.15 + 441.17 / (298.15 * 298.15)), 1e-14},
        {"O2 critical", 8, 154.581, 5.043, 1e-14},
        {"CO critical", 9, 132.85, 3.4935, 3e-3},
        {"Ar triple point", 10, 83.3, 0.1, 1e-12},
        {"Ar critical", 10, 150.87, 4.898, 1e-12},
        {"Ar 300 K", 10, 300, lineRef(300, 83.3, 150.87, 4.898), 1e-12},
        {"Ar 50 K (negative line)", 10, 50, lineRef(50, 83.3, 150.87, 4.898), 1e-12},
        {"C2H6 critical", 11, 305.33, 4.8718, 1e-14},
        {"C3H8 line", 12, 300, lineRef(300, 85.47, 369.83, 4.248), 1e-12},
        {"iC4H10 line", 13, 300, lineRef(300, 113.55, 408.14, 3.648), 1e-12},
        {"nC4H10 line", 14, 300, lineRef(300, 134.6, 425.12, 3.796), 1e-12},
        // Inside their ranges against measured vapour pressures (normal boiling points and
        // tabulated saturation states): at the critical points above every coefficient is
        // multiplied by tau = 0, here each one counts.
        {"CO2 at 0 C", 2, 273.15, 3.4851, 2e-3},
        {"CO2 at 250 K", 2, 250, 1.7850, 2e-3},
        {"CH4 normal boiling point", 3, 111.67, 0.101325, 5e-3},
        {"CH4 at 150 K", 3, 150, 1.0413, 5e-3},
        {"N2 normal boiling point", 4, 77.355, 0.101325, 3e-3},
        {"N2 at 100 K", 4, 100, 0.7790, 3e-3},
        {"H2S at 300 K", 5, 300, 2.08, 0.03},
        {"NH3 at 300 K", 6, 300, 1.0617, 0.01},
        {"H2 normal boiling point", 7, 20.28, 0.101325, 0.01},
        {"O2 normal boiling point", 8, 90.188, 0.101325, 1e-3},
        {"O2 at 120 K", 8, 120, 1.0218, 3e-3},
        {"CO normal boiling point", 9, 81.64, 0.101325, 3e-3},
        {"C2H6 normal boiling point", 11, 184.57, 0.101325, 3e-3},
        {"C2H6 at 250 K", 11, 250, 1.3008, 3e-3},
        {"index -1", -1, 300, 0, 0},
        {"index 15", 15, 300, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double got = Globals::SaturationPressure(c.i, c.T);
        // Exact rows include NaCl at 300 K, which must be exactly 0.1, water at its critical
        // point, which must be exactly 22.064, and both out-of-range indices, which must be
        // exactly 0.
        if (c.tol == 0)
            EXPECT_EQ(got, c.expect);
        else
            EXPECT_LT(relDiff(got, c.expect), c.tol) << got << " vs " << c.expect;
    }
    // exp(4.9017 − 167.65/298.15 + 441.17/298.15²) = exp(4.344) ≈ 77 MPa.
    EXPECT_GT(Globals::SaturationPressure(7, 298.15), 10);   // tens of MPa
    // The Ar line continues past its critical point instead of stopping there, giving about 15.49
    // at 300 K.
    EXPECT_GT(Globals::SaturationPressure(10, 300), 15);
    // Below its triple point the Ar line goes negative, about −2.27 at 50 K, and the result is not
    // clamped.
    EXPECT_LT(Globals::SaturationPressure(10, 50), 0);
}

TEST_F(FirstApproach, SaturationPressureNeverBelowPointOneForNaCl)
{
    // About 148 temperatures from −500 to past 5000, including non-physical negative ones. The
    // NaCl floor of 0.1 must hold at every one of them.
    for (double T = -500; T < 5000; T += 37.3) EXPECT_GE(Globals::SaturationPressure(0, T), 0.1) << T;
}

TEST_F(FirstApproach, SaturationPressureAtOrBelowZeroKelvin)
{
    // Indices 0, 7, 10, 12, 13 and 14 are left out of the zero list. H2 and NaCl are expected to
    // return their 0.1 floor instead, and the line species are not checked here.
    for (double T : {0.0, -1.0, -1e300}) {
        for (std::int64_t i : {1, 2, 3, 4, 5, 6, 8, 9, 11}) EXPECT_EQ(Globals::SaturationPressure(i, T), 0) << i;
        EXPECT_EQ(Globals::SaturationPressure(7, T), 0.1);
        EXPECT_GE(Globals::SaturationPressure(0, T), 0.1);
    }
}

TEST_F(FirstApproach, RaoultPressure)
{
    // A pure species reduces both Raoult modes to its own Psat: Σx·Psat for mode 0, and
    // 1/Σ(x/Psat) for mode 1.
    for (std::int64_t i = 0; i < 15; ++i) {
        MoleFractions x{};
        x[static_cast<std::size_t>(i)] = 1;
        for (double T : {200.0, 300.0, 500.0}) {
            const double p = Globals::SaturationPressure(i, T);
            EXPECT_EQ(Globals::RaoultPressure(x, T, 0), p);
            // Mode 1 computes 1/(1/p), which may round, so it gets a tolerance of 1e-15. A Psat of
            // 0 or below is expected to give 0, not an infinite or negative pressure.
            if (p > 0)
                EXPECT_LT(relDiff(Globals::RaoultPressure(x, T, 1), p), 1e-15);
            else
                EXPECT_EQ(Globals::RaoultPressure(x, T, 1), 0);
            // Only modes 0 and 1 are recognised; any other mode returns 0.
            EXPECT_EQ(Globals::RaoultPressure(x, T, 2), 0);
            EXPECT_EQ(Globals::RaoultPressure(x, T, -1), 0);
        }
    }
    // Pure water boils near 373 K at about 0.1 MPa in both modes.
    EXPECT_NEAR(Globals::RaoultPressure(pure(Species::H2O), 373.15, 0), 0.1014, 1e-3);
    // 373.15 K is slightly above the 373.124 K row of the table, which is why the value is 0.1014
    // and not 0.101325.
    EXPECT_NEAR(Globals::RaoultPressure(pure(Species::H2O), 373.15, 1), 0.1014, 1e-3);
    // Mixture: bubble point is the mean of Psat, dew point the harmonic mean.
    const MoleFractions x = fluid({{Species::H2O, 0.5}, {Species::CO2, 0.5}});
    const double p1 = Globals::SaturationPressure(1, 280), p2 = Globals::SaturationPressure(2, 280);
    EXPECT_LT(relDiff(Globals::RaoultPressure(x, 280, 0), 0.5 * p1 + 0.5 * p2), 1e-15);
    // The harmonic mean is pulled towards the smaller Psat, so the dew point lies below the bubble
    // point whenever the two Psat values differ.
    EXPECT_LT(relDiff(Globals::RaoultPressure(x, 280, 1), 1 / (0.5 / p1 + 0.5 / p2)), 1e-15);
    // A negative line pressure makes the dew-point sum negative: 0.
    EXPECT_EQ(Globals::RaoultPressure(pure(Species::Ar), 50, 1), 0);
}

// At extreme temperatures the straight-line vapour pressures of absent species overflow; they
// take no part in the sums, so pure H2 keeps its own rule: 0.1 below its triple point and
// exp(4.9017 - 167.65/T + 441.17/T^2) -> exp(4.9017) far above it.
TEST_F(FirstApproach, RaoultPressureOfAbsentSpeciesAtExtremeTemperatures)
{
    const MoleFractions h2 = pure(Species::H2);
    for (std::int64_t mode : {0, 1}) {
        EXPECT_EQ(Globals::RaoultPressure(h2, -1e308, mode), 0.1);
        // At T = 1e308, 167.65/T is tiny and T² overflows to infinity, so 441.17/T² is 0. Only
        // exp(4.9017) is left.
        EXPECT_NEAR(Globals::RaoultPressure(h2, 1e308, mode), std::exp(4.9017), 1e-12);
        // Above its critical point water switches to 10^(4.6637 − 2125.7/T), which tends to
        // 10^4.6637.
        EXPECT_NEAR(Globals::RaoultPressure(pure(Species::H2O), 1e308, mode), std::pow(10.0, 4.6637), 1e-9);
    }
    const MoleFractions x = fluid({{Species::H2O, 0.5}, {Species::CO2, 0.5}});
    // The expected value assumes CO2 also has a log10 form above its critical point, with limit
    // 10^3.8871. The overflowing straight-line pressures of the other species have zero weight and
    // must not contaminate the sum.
    EXPECT_NEAR(Globals::RaoultPressure(x, 1e308, 0), 0.5 * std::pow(10.0, 4.6637) + 0.5 * std::pow(10.0, 3.8871), 1e-9);
    EXPECT_EQ(Globals::RaoultPressure(x, -1e308, 0), 0);  // both correlations give 0 at T <= 0
}

TEST_F(FirstApproach, WilsonDistribution)
{
    // T or P that is zero, negative or NaN must give K = 1 for every species, so callers always
    // receive a usable ratio.
    for (const auto& K : {Globals::WilsonDistribution(300, 0), Globals::WilsonDistribution(0, 5),
                          Globals::WilsonDistribution(-1, -1), Globals::WilsonDistribution(std::nan(""), 5)})
        for (double k : K) EXPECT_EQ(k, 1);
    // Fills Tcrit, Pcrit and Acentric, which are read directly in the next loops.
    Globals::CriticalValues();
    for (std::size_t i = 0; i < 15; ++i) {
        const auto K = Globals::WilsonDistribution(Globals::Tcrit[i], Globals::Pcrit[i]);
        // At T = Tc_i and P = Pc_i, Wilson's formula reduces to Pc/P·exp(0) = 1 for that species.
        // This holds only in its own entry.
        EXPECT_EQ(K[i], 1);
    }
    const double T = 450, P = 3;
    const auto K = Globals::WilsonDistribution(T, P);
    for (std::size_t i = 0; i < 15; ++i) {
        // K_i = (Pc_i/P)·exp(5.373·(1 + ω_i)·(1 − Tc_i/T)). It is positive whenever Pc_i > 0,
        // because exp never returns a negative value.
        const double ref = Globals::Pcrit[i] / P * std::exp(5.373 * (1 + Globals::Acentric[i]) * (1 - Globals::Tcrit[i] / T));
        EXPECT_LT(relDiff(K[i], ref), 1e-13);
        EXPECT_GT(K[i], 0);
    }
}

TEST_F(FirstApproach, WilsonLeavesTablesAloneWhenGuarded)
{
    // Zeroes the tables, so Tcrit[1] shows whether a later call loaded the critical values.
    Globals::initialise();
    Globals::WilsonDistribution(0, 1);
    EXPECT_EQ(Globals::Tcrit[1], 0);
    // An accepted state loads the critical tables, so water's Tc reads 647.096 afterwards. The
    // guarded call at T = 0 returns before loading them.
    Globals::WilsonDistribution(300, 1);
    EXPECT_EQ(Globals::Tcrit[1], 647.096);
}

// ---- Normaliser ------------------------------------------------------------------------------

TEST_F(FirstApproach, NormaliserLeavesAnExactCompositionUntouched)
{
    // In units of 1e-12, the entries truncate to 250000000000 and 750000000000, which sum to
    // exactly 1e12. The returned total is 1.0 and no entry is rescaled.
    MoleFractions x = fluid({{Species::H2O, 0.25 + 3e-13}, {Species::CO2, 0.75 + 4e-13}});
    const MoleFractions before = x;
    EXPECT_EQ(Globals::Normaliser(x), 1.0);
    EXPECT_EQ(x, before);
}

TEST_F(FirstApproach, NormaliserScalesAShortComposition)
{
    MoleFractions x = fluid({{Species::H2O, 0.5}, {Species::CO2, 0.25}, {Species::CH4, 0.05}});
    // The sum is 0.8, and each present entry is divided by it: 0.5 becomes 0.625, 0.25 becomes
    // 0.3125 and 0.05 becomes 0.0625.
    const double total = Globals::Normaliser(x);
    EXPECT_NEAR(total, 0.8, 1e-12);
    EXPECT_NEAR(x[1], 0.5 / 0.8, 1e-12);
    EXPECT_NEAR(x[2], 0.25 / 0.8, 1e-12);
    EXPECT_NEAR(x[3], 0.05 / 0.8, 1e-12);
    double s = 0;
    for (double v : x) s += v;
    EXPECT_NEAR(s, 1, 1e-15);
}

TEST_F(FirstApproach, NormaliserTruncatesTowardZero)
{
    MoleFractions x = fluid({{Species::H2O, 0.5}, {Species::CO2, 0.5}, {Species::CH4, -2.5e-12}});
    const double total = Globals::Normaliser(x);
    // 500000000000 + 500000000000 - 2
    EXPECT_EQ(total, 999999999998.0 / 1e12);
    EXPECT_EQ(x[3], -2.0 / 999999999998.0);
    EXPECT_EQ(x[1], 500000000000.0 / 999999999998.0);
}

// Mend: Globals::IntegerFraction keeps the typed composition.
TEST_F(FirstApproach, NormaliserDoesNotTouchTheTypedIntegers)
{
    // Arbitrary counts, so any write by Normaliser into IntegerFraction would show up in the
    // comparison.
    for (std::size_t i = 0; i < 15; ++i) Globals::IntegerFraction[i] = static_cast<std::int64_t>(i) * 1000;
    const auto typed = Globals::IntegerFraction;
    MoleFractions x = allSpecies();
    Globals::Normaliser(x);
    MoleFractions y = fluid({{Species::H2O, 0.3}});
    Globals::Normaliser(y);
    EXPECT_EQ(Globals::IntegerFraction, typed);
}

// Mend: a sum of 0 leaves x unchanged and returns 0.
TEST_F(FirstApproach, NormaliserWithZeroSum)
{
    // Three zero sums: an empty composition, entries below one unit that truncate to 0 (0.4 and
    // 0.9 units), and two counts that cancel exactly.
    for (MoleFractions x : {MoleFractions{}, fluid({{Species::H2O, 4e-13}, {Species::CO2, 9e-13}}),
                            fluid({{Species::H2O, 0.3}, {Species::CO2, -0.3}})}) {
        const MoleFractions before = x;
        EXPECT_EQ(Globals::Normaliser(x), 0);
        EXPECT_EQ(x, before);
    }
}

// Mend: entries beyond the 64-bit range take the same formula in double.
TEST_F(FirstApproach, NormaliserBeyondTheIntegerRange)
{
    // 1e10 is 1e22 units, beyond the int64 limit of about 9.22e18, so only the double form
    // applies. 1e10/4e10 is exactly 0.25.
    MoleFractions x = fluid({{Species::H2O, 1e10}, {Species::CO2, 3e10}});
    EXPECT_EQ(Globals::Normaliser(x), 4e10);
    EXPECT_EQ(x[1], 0.25);
    EXPECT_EQ(x[2], 0.75);

    // Each entry fits, their sum would overflow.
    MoleFractions y = fluid({{Species::H2O, 9e6}, {Species::CO2, 9e6}});
    // 9e6 is 9e18 units, just under the int64 limit, but two of them make 1.8e19, which would not
    // fit.
    EXPECT_EQ(Globals::Normaliser(y), 1.8e7);
    EXPECT_EQ(y[1], 0.5);
    EXPECT_EQ(y[2], 0.5);

    // Not a number or infinite: no renormalised form, x unchanged.
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {std::nan(""), inf, -inf}) {
        MoleFractions z = fluid({{Species::H2O, 0.5}, {Species::CO2, bad}});
        const MoleFractions before = z;
        const double r = Globals::Normaliser(z);
        EXPECT_FALSE(std::isfinite(r));
        // NaN entries are skipped because NaN never compares equal, even to itself; every other
        // entry must be left exactly as it was.
        for (std::size_t i = 0; i < 15; ++i)
            if (!std::isnan(before[i])) { EXPECT_EQ(z[i], before[i]); }
    }
}

} // namespace
