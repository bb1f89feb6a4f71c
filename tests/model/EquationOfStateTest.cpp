// Pressure, temperature, the cubic in V, the root choice and the density.
#include <algorithm>
#include <complex>
#include <limits>

#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

class EquationOfState : public ModelTest {};

double pressureRef(const MoleFractions& x, double w, double T, double V)
{
    const double a = Globals::aMixture(x, w, T), b = Globals::bMixture(x, w);
    return R * T / (V - b) - a / (std::sqrt(T) * V * (V + b));
}

// |z^3 + c2 z^2 + c1 z + c0| relative to the size of its terms.
double cubicResidual(double c2, double c1, double c0, std::complex<double> z)
{
    const std::complex<double> v = z * z * z + c2 * z * z + c1 * z + c0;
    const double scale = std::abs(z * z * z) + std::abs(c2 * z * z) + std::abs(c1 * z) + std::fabs(c0);
    return std::abs(v) / scale;
}

// ---- Pressure -----------------------------------------------------------------------------

TEST_F(EquationOfState, PressureAtOrBelowCoVolumeIsZeroWithoutFormingA)
{
    const MoleFractions x = pure(Species::CO2);
    const double b = Globals::bMixture(x, 0);
    Globals::a[5][5] = 123;   // a sentinel: aMixture would overwrite it
    EXPECT_EQ(Globals::Pressure(x, 0, 300, b), 0);
    EXPECT_EQ(Globals::Pressure(x, 0, 300, b / 2), 0);
    EXPECT_EQ(Globals::Pressure(x, 0, 300, std::nan("")), 0);
    EXPECT_EQ(Globals::a[5][5], 123);
}

TEST_F(EquationOfState, PressureFormula)
{
    struct {
        MoleFractions x;
        double w, T, V;
    } cases[] = {{pure(Species::H2O), 0, 298.15, 18.07}, {pure(Species::CO2), 0, 350, 100},
                 {allSpecies(), 5, 600, 60}, {fluid({{Species::NaCl, 0.1}, {Species::H2O, 0.9}}), 26.5, 500, 25}};
    for (const auto& c : cases)
        EXPECT_LT(relDiff(Globals::Pressure(c.x, c.w, c.T, c.V), pressureRef(c.x, c.w, c.T, c.V)), 1e-12);
}

// ---- CubicEquation -------------------------------------------------------------------------

TEST_F(EquationOfState, CubicWithPOrQZeroGivesZeros)
{
    EXPECT_EQ(Globals::CubicEquation(0, 0, -8), CubicRoots{});    // p = 0
    EXPECT_EQ(Globals::CubicEquation(0, -1, 0), CubicRoots{});    // q = 0
    EXPECT_EQ(Globals::CubicEquation(std::nan(""), 1, 1), CubicRoots{});
}

struct CubicCase {
    double c2, c1, c0;
};

TEST_F(EquationOfState, CubicRootsSolveTheCubic)
{
    const CubicCase cases[] = {
        {-7, 14, -8},            // 1, 2, 4
        {0, 3, -2e9},            // p > 0, s = -1e9 (s + sqrt(s s + 1) cancels)
        {0, 3, 2e9},             // p > 0, s = 1e9
        {0, 3, 2e200},           // p > 0, s = -1e200 would overflow s s
        {0, 3, -2e200},
        {0, 1, 1},               // p > 0, s > 0
        {0, 1, -1},              // p > 0, s < 0
        {0, -3, 4},              // p < 0, s > 1
        {0, -3, -4},             // p < 0, s < -1
        {0, -3, -4e250},         // p < 0, huge |s|
        {0, -3, 1},              // three real roots
        {-30, 200, -100},
        {1e3, -2e5, 3e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c2 << " " << c.c1 << " " << c.c0);
        const CubicRoots r = Globals::CubicEquation(c.c2, c.c1, c.c0);
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_TRUE(std::isfinite(r[0][k]) && std::isfinite(r[1][k]));
            EXPECT_LT(cubicResidual(c.c2, c.c1, c.c0, {r[0][k], r[1][k]}), 1e-12) << k;
        }
        EXPECT_EQ(r[1][0], 0);
        // Vieta: the roots add up to -c2.
        EXPECT_LT(std::fabs(r[0][0] + r[0][1] + r[0][2] + c.c2),
                  1e-12 * (std::fabs(r[0][0]) + std::fabs(r[0][1]) + std::fabs(r[0][2]) + std::fabs(c.c2)));
    }
}

TEST_F(EquationOfState, ThreeRealRootsInTheirOrder)
{
    const CubicRoots r = Globals::CubicEquation(-7, 14, -8);   // (z - 1)(z - 2)(z - 4)
    EXPECT_NEAR(r[0][1], 1, 1e-12);
    EXPECT_NEAR(r[0][0], 2, 1e-12);
    EXPECT_NEAR(r[0][2], 4, 1e-12);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(r[1][k], 0);
    CubicRoots c = r;
    EXPECT_EQ(Globals::VolumeChoice(c, 0), r[0][2]);
    c = r;
    EXPECT_EQ(Globals::VolumeChoice(c, 1), r[0][0]);
    c = r;
    EXPECT_EQ(Globals::VolumeChoice(c, 2), r[0][1]);
    c = r;
    EXPECT_EQ(Globals::VolumeChoice(c, 7), r[0][2]);
    // Symmetric roots make q = 0: nothing is reported for them.
    EXPECT_EQ(Globals::CubicEquation(-6, 11, -6), CubicRoots{});
}

TEST_F(EquationOfState, SignsOfTheComplexPair)
{
    // p > 0 (both signs of s): root 1 negative, root 2 positive imaginary part.
    for (const CubicCase& c : {CubicCase{0, 1, 1}, CubicCase{0, 1, -1}, CubicCase{0, 3, -2e9}}) {
        const CubicRoots r = Globals::CubicEquation(c.c2, c.c1, c.c0);
        EXPECT_LT(r[1][1], 0);
        EXPECT_GT(r[1][2], 0);
        EXPECT_EQ(r[0][1], r[0][2]);
    }
    // p < 0: s = 3 q/(2 p sqrt(-p/3)) has the opposite sign of q. s > 1 (q < 0): root 1
    // negative, root 2 positive; s < -1 (q > 0): root 1 positive, root 2 negative.
    const CubicRoots sAbove = Globals::CubicEquation(0, -3, -4);   // s = 2
    EXPECT_LT(sAbove[1][1], 0);
    EXPECT_GT(sAbove[1][2], 0);
    const CubicRoots sBelow = Globals::CubicEquation(0, -3, 4);    // s = -2
    EXPECT_GT(sBelow[1][1], 0);
    EXPECT_LT(sBelow[1][2], 0);
}

// Mend: the hyperbolic case no longer cancels for large negative s.
TEST_F(EquationOfState, LargeNegativeSNoLongerCancels)
{
    // t^3 + 3 t - 2e9 = 0 has its real root near 1259.9 (s + sqrt(s s + 1) gave Inf here).
    const CubicRoots r = Globals::CubicEquation(0, 3, -2e9);
    ASSERT_TRUE(std::isfinite(r[0][0]));
    double t = 1259.92;
    for (int i = 0; i < 50; ++i) t -= (t * t * t + 3 * t - 2e9) / (3 * t * t + 3);
    EXPECT_LT(relDiff(r[0][0], t), 1e-14);
}

// A dense CO2 state with one real root (p < 0, s > 1 here), which satisfies the equation of
// state to rounding.
TEST_F(EquationOfState, CarbonDioxideAt479KAnd132MPa)
{
    const MoleFractions x = pure(Species::CO2);
    CubicRoots r = Globals::Volume(x, 0, 479, 132);
    EXPECT_EQ(r[1][0], 0);
    EXPECT_NE(r[1][1], 0);   // one real root
    EXPECT_NEAR(r[0][0], 49.392, 1e-3);
    EXPECT_LT(relDiff(Globals::Pressure(x, 0, 479, r[0][0]), 132), 1e-12);
    EXPECT_EQ(Globals::VolumeChoice(r, 1), r[0][0]);
    EXPECT_EQ(r[0][1], 0);
    EXPECT_EQ(r[0][2], 0);
}

// Mend: states where p > 0 and s is large and negative (s + sqrt(s s + 1) gave 40.477 instead of
// 40.483 for CO2 at 420 K and 214.115 MPa, and Inf wherever s falls below about -1e8). Every
// real root above b of a dense grid of states satisfies the equation of state.
TEST_F(EquationOfState, RootsSatisfyTheEquationOfStateOverAGrid)
{
    for (Species sp : {Species::H2O, Species::CO2, Species::CH4}) {
        const MoleFractions x = pure(sp);
        const double b = Globals::bMixture(x, 0);
        int checked = 0;
        for (double T = 250; T < 2000; T += 7) {
            for (double P = 0.01; P < 2000; P *= 1.04) {
                const CubicRoots r = Globals::Volume(x, 0, T, P);
                for (std::size_t k = 0; k < 3; ++k) {
                    ASSERT_TRUE(std::isfinite(r[0][k]));
                    if (r[1][k] != 0 || !(r[0][k] > b)) continue;
                    const double V = r[0][k];
                    const double Pv = Globals::Pressure(x, 0, T, V);
                    // The closed form places a small root only to within rounding of the largest
                    // (cancellation in m cos(..) - c2/3, and the angle for s near +-1): allow a
                    // shift of 1e-10 of the largest root through the slope dP/dV on top of the
                    // rounding of P itself. The cancellation mended here was 2e-3 of the root.
                    const double Vmax = std::max({std::fabs(r[0][0]), std::fabs(r[0][1]), std::fabs(r[0][2])});
                    const double h = 1e-7 * (V - b);
                    const double slope = (Globals::Pressure(x, 0, T, V + h) - Globals::Pressure(x, 0, T, V - h)) / (2 * h);
                    const double tol = 1e-9 * (P + R * T / (V - b)) + 1e-10 * Vmax * std::fabs(slope);
                    ASSERT_LT(std::fabs(Pv - P), tol)
                        << Globals::SpeciesNames[Globals::index(sp)] << " T=" << T << " P=" << P << " root " << k;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 20000);
    }
    const CubicRoots r = Globals::Volume(pure(Species::CO2), 0, 420, 214.115);
    EXPECT_NEAR(r[0][0], 40.483, 2e-3);
}

// ---- Volume --------------------------------------------------------------------------------

struct State {
    const char* name;
    MoleFractions x;
    double w, T, P;
};

std::vector<State> states()
{
    return {
        {"water 25 C 0.1 MPa", pure(Species::H2O), 0, 298.15, 0.1},
        {"water 300 C 8 MPa", pure(Species::H2O), 0, 573.15, 8},
        {"water 300 C 20 MPa", pure(Species::H2O), 0, 573.15, 20},
        {"brine", fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.97}}), 9.2, 473.15, 50},
        {"CO2 near critical", pure(Species::CO2), 0, 300, 6.5},
        {"CO2 479 K 132 MPa", pure(Species::CO2), 0, 479, 132},
        {"all species", allSpecies(), 4, 573.15, 30},
        {"all species hot", allSpecies(), 4, 1273.15, 300},
        {"methane", pure(Species::CH4), 0, 150, 1},
        {"H2O-CO2", fluid({{Species::H2O, 0.8}, {Species::CO2, 0.2}}), 0, 623.15, 100},
        {"hydrogen", pure(Species::H2), 0, 20, 0.05},
        {"argon", pure(Species::Ar), 0, 120, 2},
    };
}

TEST_F(EquationOfState, EveryRealRootSatisfiesTheEquationOfState)
{
    for (const auto& s : states()) {
        SCOPED_TRACE(s.name);
        const CubicRoots r = Globals::Volume(s.x, s.w, s.T, s.P);
        const double b = Globals::bMixture(s.x, s.w);
        int real = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            if (r[1][k] != 0) continue;
            ++real;
            if (r[0][k] > b) {
                const double P = Globals::Pressure(s.x, s.w, s.T, r[0][k]);
                // Pressure differences of large terms: judge against the repulsive term.
                EXPECT_LT(std::fabs(P - s.P), 1e-9 * (s.P + R * s.T / (r[0][k] - b))) << k << " " << r[0][k];
            }
        }
        EXPECT_GE(real, 1);
    }
}

TEST_F(EquationOfState, VolumeAtZeroPressure)
{
    Globals::a[5][5] = 123;
    Globals::b[5] = 123;
    CubicRoots r = Globals::Volume(allSpecies(), 3, 500, 0);
    EXPECT_EQ(r, CubicRoots{});
    EXPECT_NE(Globals::a[5][5], 123);   // a and b are formed also at P = 0
    EXPECT_NE(Globals::b[5], 123);
    for (std::int64_t mode : {0, 1, 2}) {
        CubicRoots c = r;
        EXPECT_EQ(Globals::VolumeChoice(c, mode), 0);
    }
    EXPECT_EQ(Globals::Volume(allSpecies(), 3, 500, std::nan("")), CubicRoots{});
    EXPECT_EQ(Globals::Volume(allSpecies(), 3, 0, 10), CubicRoots{});
    EXPECT_EQ(Globals::Volume(allSpecies(), 3, -5, 10), CubicRoots{});
}

TEST_F(EquationOfState, IdealGasLimitAtLargeVolume)
{
    for (const auto& x : {pure(Species::N2), pure(Species::H2O), allSpecies()}) {
        const double T = 800, P = 1e-4;
        CubicRoots r = Globals::Volume(x, 0, T, P);
        const double V = Globals::VolumeChoice(r, 0);
        EXPECT_LT(relDiff(V, R * T / P), 1e-4);
        EXPECT_LT(relDiff(Globals::Pressure(x, 0, T, 1e9), R * T / 1e9), 1e-6);
    }
}

TEST_F(EquationOfState, WaterAtRoomConditionsIsLiquidAndVapour)
{
    CubicRoots r = Globals::Volume(pure(Species::H2O), 0, 298.15, 0.1);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(r[1][k], 0);
    EXPECT_LT(r[0][1], r[0][0]);
    EXPECT_LT(r[0][0], r[0][2]);
    CubicRoots c = r;
    const double liquid = Globals::VolumeChoice(c, 2);
    c = r;
    const double vapour = Globals::VolumeChoice(c, 0);
    EXPECT_GT(liquid, 15);
    EXPECT_LT(liquid, 25);
    EXPECT_GT(vapour, 20000);
}

// ---- VolumeChoice --------------------------------------------------------------------------

TEST_F(EquationOfState, VolumeChoiceOrders)
{
    struct {
        double r0, r1, r2;
        double mode0, mode1, mode2;
    } cases[] = {
        {2, 1, 3, 3, 2, 1},    // the order of CubicEquation
        {3, 3, 1, 3, 1, 1},    // r1 = r0 above r2: mode 1 falls back to test order
        {5, 1, 5, 5, 5, 1},    // a double root above a single one: mode 2 r1, mode 0 the double root
        {1, 2, 3, 3, 2, 1},    // r0 <= r1 <= r2
        {1, 3, 2, 3, 2, 1},    // r0 <= r2 <= r1
        {3, 1, 2, 3, 2, 1},    // not recognised by mode 1: stays root 2
    };
    for (const auto& c : cases) {
        const CubicRoots r{{{c.r0, c.r1, c.r2}, {0, 0, 0}}};
        CubicRoots t = r;
        EXPECT_EQ(Globals::VolumeChoice(t, 0), c.mode0);
        t = r;
        EXPECT_EQ(Globals::VolumeChoice(t, 1), c.mode1);
        t = r;
        EXPECT_EQ(Globals::VolumeChoice(t, 2), c.mode2);
        EXPECT_EQ(t, r);   // real roots are not rewritten
    }
}

TEST_F(EquationOfState, VolumeChoiceWithOneRealRootClearsTheComplexPair)
{
    for (std::int64_t mode : {0, 1, 2, 9, -3}) {
        CubicRoots r{{{40, 7, 7}, {0, -2, 2}}};
        EXPECT_EQ(Globals::VolumeChoice(r, mode), 40);
        EXPECT_EQ(r[0][1], 0);
        EXPECT_EQ(r[0][2], 0);
        EXPECT_EQ(r[1][1], -2);
    }
}

// ---- Temperature ---------------------------------------------------------------------------

TEST_F(EquationOfState, TemperatureInvertsPressure)
{
    // The molar volume of each case is a root of the cubic at (T, P): Temperature must return T.
    struct {
        const char* name;
        MoleFractions x;
        double w, T, P;
        std::int64_t mode;
        bool unique = true;   // P(T) at this V takes the value P once
    } cases[] = {
        {"liquid water", pure(Species::H2O), 0, 573.15, 30, 2},
        {"water vapour", pure(Species::H2O), 0, 673.15, 5, 0},
        {"CO2", pure(Species::CO2), 0, 350, 20, 0},
        {"all species", allSpecies(), 5, 800, 100, 0},
        {"brine", fluid({{Species::NaCl, 0.05}, {Species::H2O, 0.95}}), 14.6, 700, 200, 2, false},
        {"N2", pure(Species::N2), 0, 300, 2, 0},
        {"H2", pure(Species::H2), 0, 30, 0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CubicRoots r = Globals::Volume(c.x, c.w, c.T, c.P);
        const double V = Globals::VolumeChoice(r, c.mode);
        ASSERT_GT(V, Globals::bMixture(c.x, c.w));
        bool ok = false;
        const double T = Globals::Temperature(c.x, c.w, c.P, V, &ok);
        EXPECT_TRUE(ok);
        // A converged temperature solves the equation of state; where P(T) is not monotonic at
        // this V the iteration may find the other solution.
        EXPECT_LT(relDiff(Globals::Pressure(c.x, c.w, T, V), c.P), 1e-9);
        if (c.unique) { EXPECT_LT(relDiff(T, c.T), 1e-9) << T; }
        // The default argument gives the same estimate.
        EXPECT_EQ(Globals::Temperature(c.x, c.w, c.P, V), T);
    }
}

TEST_F(EquationOfState, TemperatureAtOrBelowCoVolumeIsNoSolution)
{
    const MoleFractions x = pure(Species::H2O);
    const double b = Globals::bMixture(x, 0);
    bool ok = true;
    const double P = 10, V = b;
    const double T = Globals::Temperature(x, 0, P, V, &ok);
    EXPECT_FALSE(ok);
    // The iteration itself runs its course: steps 5, 2.5, ... from T0 + 10, ending near T0 + 20.
    const double T0 = P * (V - b) / R;
    EXPECT_NEAR(T, T0 + 20, 1e-9);
    ok = true;
    Globals::Temperature(x, 0, P, b / 2, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(EquationOfState, TemperatureWithoutPositivePressureIsNoSolution)
{
    const MoleFractions x = pure(Species::CO2);
    for (double P : {0.0, -5.0, std::nan("")}) {
        bool ok = true;
        const double T = Globals::Temperature(x, 0, P, 100, &ok);
        EXPECT_FALSE(ok) << P;
        if (P < 0) { EXPECT_TRUE(std::isnan(T)); }
    }
}

TEST_F(EquationOfState, HalfSecantStep)
{
    EXPECT_EQ(Globals::HalfSecantStep(10, 8, 1, 3, 99), 0.5 * (8 - 10) * 1 / (1 - 3));
    EXPECT_EQ(Globals::HalfSecantStep(10, 8, 2, 2, 99), 1);     // equal residuals: half the gap
    EXPECT_EQ(Globals::HalfSecantStep(10, 10, 2, 2, 3), 6);     // same point: twice the last step
}

// ---- Density -------------------------------------------------------------------------------

TEST_F(EquationOfState, Density)
{
    Globals::initialise();   // MM empty: Density fills it itself
    EXPECT_EQ(Globals::Density(pure(Species::H2O), 18.01528), 1);
    EXPECT_EQ(Globals::MM[0], 58.442468);
    EXPECT_NEAR(Globals::Density(fluid({{Species::NaCl, 0.5}, {Species::H2O, 0.5}}), 10),
                (58.442468 + 18.01528) / 20, 1e-15);
    EXPECT_TRUE(std::isinf(Globals::Density(pure(Species::H2O), 0)));
    EXPECT_LT(Globals::Density(pure(Species::H2O), -18), 0);
}

} // namespace
