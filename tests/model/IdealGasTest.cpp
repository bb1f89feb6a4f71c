// Ideal-gas properties.
#include <limits>

#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

// Each test starts from the state that ModelTest::SetUp leaves: initialise() and then
// MolecularMasses(), so the species data are filled before any call.
class IdealGas : public ModelTest {};

// Numerical integration (Simpson) of a heat-capacity function: independent of the closed forms.
template <class F>
double simpson(F f, double a, double b, int n = 2000)
{
    // Composite Simpson rule with weights 1, 4, 2, ..., 2, 4, 1, which needs n to be even; the
    // default is 2000. For 298.15 to 500 K, h = 201.85 / 2000 = 0.100925 K.
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
    return s * h / 3;
}

TEST_F(IdealGas, ZerosAndOtherModes)
{
    // Modes 0, 1 and 2 give 0 for an empty composition. Any other mode gives 0 whatever the
    // composition or temperature.
    for (std::int64_t mode : {0, 1, 2}) EXPECT_EQ(Globals::IdealGas(mode, MoleFractions{}, 500), 0);
    for (std::int64_t mode : {3, -1, 100}) {
        EXPECT_EQ(Globals::IdealGas(mode, allSpecies(), 500), 0);
        EXPECT_EQ(Globals::IdealGas(mode, pure(Species::H2O), 298.15), 0);
    }
}

TEST_F(IdealGas, StandardStateValues)
{
    // Mode 1 (entropy) and mode 2 (enthalpy) at 298.15 K must return the stored reference values
    // exactly, with no integration term added.
    EXPECT_EQ(Globals::IdealGas(1, pure(Species::H2O), 298.15), 188.72);
    EXPECT_EQ(Globals::IdealGas(2, pure(Species::H2O), 298.15), -241814);
    const MoleFractions x = fluid({{Species::CO2, 0.5}, {Species::N2, 0.5}});
    // A mixture is the fraction-weighted sum of the pure values with no ideal mixing term, since
    // the exact equality leaves no room for one.
    EXPECT_EQ(Globals::IdealGas(1, x, 298.15), 0.5 * 213.79 + 0.5 * 191.61);
    // The expected value implies that N2 contributes 0 enthalpy at 298.15 K, so only the CO2 half
    // remains.
    EXPECT_EQ(Globals::IdealGas(2, x, 298.15), 0.5 * -393510);
}

// Heat capacities of every record against tabulated ideal-gas values (NaCl: the crystal, as its
// record stands for), so a mistyped coefficient of any record shows.
TEST_F(IdealGas, HeatCapacitiesMatchTabulatedValues)
{
    // The tolerance is relative and set per row. NH3 allows 2 %, and Ar needs 1e-12 because its
    // heat capacity is a constant.
    struct {
        Species s;
        double T, cp, tol;   // J/(mol K), relative tolerance
    } cases[] = {
        {Species::NaCl, 298.15, 50.50, 0.01},  {Species::H2O, 298.15, 33.58, 0.01},
        {Species::H2O, 1000, 41.27, 0.01},     {Species::CO2, 298.15, 37.13, 0.01},
        {Species::CO2, 1000, 54.31, 0.01},     {Species::CH4, 298.15, 35.69, 0.01},
        {Species::CH4, 1000, 71.80, 0.01},     {Species::N2, 298.15, 29.12, 0.01},
        {Species::N2, 1000, 32.70, 0.01},      {Species::H2S, 298.15, 34.23, 0.01},
        {Species::NH3, 298.15, 35.06, 0.02},   {Species::H2, 298.15, 28.84, 0.01},
        {Species::H2, 1000, 30.20, 0.01},      {Species::O2, 298.15, 29.38, 0.01},
        {Species::O2, 1000, 34.87, 0.01},      {Species::CO, 298.15, 29.14, 0.01},
        {Species::CO, 1000, 33.18, 0.01},      {Species::Ar, 298.15, 20.79, 1e-12},
        {Species::C2H6, 298.15, 52.49, 0.01},  {Species::C3H8, 298.15, 73.60, 0.01},
        {Species::iC4H10, 298.15, 96.80, 0.01}, {Species::nC4H10, 298.15, 98.50, 0.01},
    };
    for (const auto& c : cases) {
        const double got = Globals::IdealGas(0, pure(c.s), c.T);
        EXPECT_LT(relDiff(got, c.cp), c.tol) << Globals::SpeciesNames[Globals::index(c.s)] << " " << c.T << ": " << got;
    }
}

TEST_F(IdealGas, Argon)
{
    // With a constant Cp the closed forms are exact. At 100 K, S = 154.84 + 20.79 ln(100/298.15) ≈
    // 132.13, and at 1000 K, H = 20.79 × 701.85 ≈ 14591.
    for (double T : {100.0, 298.15, 1000.0}) {
        const MoleFractions x = pure(Species::Ar);
        EXPECT_EQ(Globals::IdealGas(0, x, T), 20.79);
        EXPECT_LT(relDiff(Globals::IdealGas(1, x, T), 154.84 + 20.79 * (std::log(T) - std::log(298.15))), 1e-14);
        EXPECT_NEAR(Globals::IdealGas(2, x, T), 20.79 * (T - 298.15), 1e-9);
    }
}

TEST_F(IdealGas, MethaneAt500K)
{
    const MoleFractions x = pure(Species::CH4);
    // An independent copy of the CH4 heat-capacity expression. At 500 K it gives about 78.976 −
    // 59.041 + 7.534 + 21.593 − 2.650 ≈ 46.41 J/(mol K).
    auto cp = [](double T) {
        return 78.976 - 1320.2 / std::sqrt(T) + 1883600 / (T * T) + 0.043186 * T - 1.0598e-05 * T * T;
    };
    EXPECT_LT(relDiff(Globals::IdealGas(0, x, 500), cp(500)), 1e-14);
    // The 1e-10 tolerance absorbs the quadrature error of simpson. Cp alone is compared to 1e-14.
    EXPECT_LT(relDiff(Globals::IdealGas(1, x, 500), 186.26 + simpson([&](double T) { return cp(T) / T; }, 298.15, 500)), 1e-10);
    EXPECT_LT(relDiff(Globals::IdealGas(2, x, 500), -74810 + simpson(cp, 298.15, 500)), 1e-10);
}

// Entropy and enthalpy are the integrals of Cp/T and Cp for every species (closed forms vs
// numerical integration of mode 0).
TEST_F(IdealGas, ClosedFormsIntegrateTheHeatCapacity)
{
    // The loop indexes all 15 entries directly, NaCl included. Taking differences from 298.15 K
    // cancels each species' reference constant.
    for (std::size_t i = 0; i < 15; ++i) {
        MoleFractions x{};
        x[i] = 1;
        const double T = 900;
        const double S = Globals::IdealGas(1, x, T) - Globals::IdealGas(1, x, 298.15);
        const double H = Globals::IdealGas(2, x, T) - Globals::IdealGas(2, x, 298.15);
        const double Sref = simpson([&](double t) { return Globals::IdealGas(0, x, t) / t; }, 298.15, T);
        const double Href = simpson([&](double t) { return Globals::IdealGas(0, x, t); }, 298.15, T);
        // The tolerance is relative, with an absolute floor of 1e-8 for results whose magnitude is
        // below 1.
        EXPECT_NEAR(S, Sref, 1e-8 * std::max(1.0, std::fabs(Sref))) << Globals::SpeciesNames[i];
        EXPECT_NEAR(H, Href, 1e-8 * std::max(1.0, std::fabs(Href))) << Globals::SpeciesNames[i];
    }
}

TEST_F(IdealGas, PresenceTest)
{
    // Entry 3 is CH4 and entry 5 is H2S. The 9e6 → 9e18 note implies a scale of 1e12, so 5e-13
    // scales to 0.5 and drops out, while 1e-12 scales to 1 and counts. Negative entries count as
    // absent.
    const MoleFractions base = fluid({{Species::H2O, 0.6}, {Species::CO2, 0.4}});
    MoleFractions tiny = base;
    tiny[3] = 5e-13;
    MoleFractions counted = base;
    counted[3] = 1e-12;
    MoleFractions negative = base;
    negative[3] = -0.2;
    for (std::int64_t mode : {0, 1, 2}) {
        EXPECT_EQ(Globals::IdealGas(mode, tiny, 600), Globals::IdealGas(mode, base, 600));
        EXPECT_NE(Globals::IdealGas(mode, counted, 600), Globals::IdealGas(mode, base, 600));
        EXPECT_EQ(Globals::IdealGas(mode, negative, 600), Globals::IdealGas(mode, base, 600));
    }
    // Entries that are not numbers, infinite, or beyond the 64-bit range after scaling are absent.
    const double inf = std::numeric_limits<double>::infinity();
    // 1e7 scales to 1e19, which exceeds 2^63 ≈ 9.22e18, so it counts as absent like NaN and the
    // infinities.
    for (double bad : {std::nan(""), inf, -inf, 1e7, 1e300}) {
        MoleFractions x = base;
        x[5] = bad;
        EXPECT_EQ(Globals::IdealGas(2, x, 600), Globals::IdealGas(2, base, 600)) << bad;
    }
    MoleFractions fits = base;
    fits[5] = 9e6;   // 9e18 < 2^63: present
    EXPECT_NE(Globals::IdealGas(2, fits, 600), Globals::IdealGas(2, base, 600));
}

TEST_F(IdealGas, LinearInComposition)
{
    // Fractions are not normalised: a fraction of 2 for H2O must give exactly twice the pure value
    // in each mode.
    const MoleFractions mix = fluid({{Species::H2O, 0.5}, {Species::CO2, 0.5}});
    MoleFractions doubled = pure(Species::H2O);
    doubled[1] = 2;
    for (std::int64_t mode : {0, 1, 2}) {
        const double h2o = Globals::IdealGas(mode, pure(Species::H2O), 600);
        const double co2 = Globals::IdealGas(mode, pure(Species::CO2), 600);
        EXPECT_LT(relDiff(Globals::IdealGas(mode, mix, 600), 0.5 * (h2o + co2)), 1e-14);
        EXPECT_EQ(Globals::IdealGas(mode, doubled, 600), 2 * h2o);
    }
}

TEST_F(IdealGas, NoTemperatureGivesZero)
{
    // A temperature of zero, a negative temperature or NaN gives 0 for every mode and every
    // composition.
    for (double T : {0.0, -10.0, std::nan("")})
        for (std::int64_t mode : {0, 1, 2}) EXPECT_EQ(Globals::IdealGas(mode, allSpecies(), T), 0);
}

} // namespace
