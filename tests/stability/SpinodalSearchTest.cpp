// The spinodal temperature search, the critical-point function and the pseudo-critical
// conditions: against the Redlich-Kwong closed forms, numerical derivatives of the model's
// pressure and the third-order critical condition of an independent Helmholtz energy.
#include <limits>

#include "StabilityTestSupport.h"
#include "tests/common/HeidemannKhalil.h"
#include "tests/common/TestFluids.h"

using namespace stability_test;
using Globals::Matrix;
using Globals::MoleFractions;

namespace {

const double kRK = std::pow(2.0, 1.0 / 3.0) - 1;

double spinodalDet(const MoleFractions& x, double T, double V)
{
    Matrix M = Globals::SpinodalMatrix(x, salinity<double>(x), T, V);
    return Globals::Det_LU_Decomposition(M);
}

// dP/dV and d2P/dV2 of the model's pressure, central differences.
double dPdV(const MoleFractions& x, double T, double V, double h)
{
    const double w = salinity<double>(x);
    return (Globals::Pressure(x, w, T, V + h) - Globals::Pressure(x, w, T, V - h)) / (2 * h);
}

double d2PdV2(const MoleFractions& x, double T, double V, double h)
{
    const double w = salinity<double>(x);
    return (Globals::Pressure(x, w, T, V + h) - 2 * Globals::Pressure(x, w, T, V) + Globals::Pressure(x, w, T, V - h)) / (h * h);
}

// Redlich-Kwong constants of a species whose attraction does not depend on T.
struct RK {
    double a, b, Tc, Pc;
};

RK redlichKwong(Species s)
{
    Globals::CriticalValues();
    const double Tc = Globals::Tcrit[Globals::index(s)], Pc = Globals::Pcrit[Globals::index(s)];
    return {R * R * std::pow(Tc, 2.5) / (9 * kRK * Pc), kRK * R * Tc / (3 * Pc), Tc, Pc};
}

} // namespace

class SpinodalSearch : public StabilityTest {};

TEST_F(SpinodalSearch, PureRedlichKwongFluidFollowsTheClosedFormSpinodal)
{
    // F_VV = 0:  T^(3/2) = a (2V + b)(V - b)^2 / (R V^2 (V + b)^2).
    for (Species s : {Species::H2S, Species::Ar, Species::C3H8}) {
        const RK rk = redlichKwong(s);
        const MoleFractions x = fluid({{s, 1.0}});
        for (double f : {1.6, 2.5, 1 / kRK, 6.0, 12.0}) {
            const double V = f * rk.b;
            const double expected = std::pow(rk.a * (2 * V + rk.b) * (V - rk.b) * (V - rk.b) /
                                                 (R * V * V * (V + rk.b) * (V + rk.b)), 2.0 / 3.0);
            const double T = Globals::SpinodalTemperature(x, 0, V, Globals::CriticalPointGuesses);
            EXPECT_LT(relDiff(T, expected, 1.0), 1e-9) << Globals::speciesName(Globals::index(s)) << " V/b=" << f;
        }
        // The maximum of the spinodal, at Vc = b/k, is the critical temperature.
        EXPECT_LT(relDiff(Globals::SpinDetSolution(x, 0, 1000, rk.b / kRK), rk.Tc, 1.0), 1e-9);
    }
}

TEST_F(SpinodalSearch, PureWaterSpinodalIsWhereThePressureIsStationary)
{
    const MoleFractions water = fluid({{Species::H2O, 1.0}});
    for (double V : {22.0, 30.0, 45.0, 80.0}) {
        const double T = Globals::SpinodalTemperature(water, 0, V, Globals::CriticalPointGuesses);
        ASSERT_GT(T, 0.1) << V;
        const double b = Globals::bMixture(water, 0);
        const double scale = R * T / ((V - b) * (V - b));
        EXPECT_LT(std::fabs(dPdV(water, T, V, 1e-5 * V)), 1e-6 * scale) << V;
        // Slightly hotter the fluid is stable (P falls with V), slightly colder it is not.
        EXPECT_LT(dPdV(water, T * 1.001, V, 1e-3 * V), 0) << V;
        EXPECT_GT(dPdV(water, T * 0.999, V, 1e-3 * V), 0) << V;
    }
}

TEST_F(SpinodalSearch, MixtureSpinodalIsAZeroOfTheDeterminant)
{
    MoleFractions all{};
    all[0] = 0.02;
    all[1] = 0.5;
    for (int i = 2; i < 15; ++i) all[i] = 0.48 * (i - 1) / 91.0;
    const std::vector<std::pair<MoleFractions, double>> cases = {
        {fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}), 35},
        {fluid({{Species::NaCl, 0.05}, {Species::H2O, 0.9}, {Species::CH4, 0.05}}), 30},
        {fluid({{Species::H2O, 0.6}, {Species::CO2, 0.2}, {Species::CH4, 0.1}, {Species::N2, 0.05}, {Species::H2S, 0.03}, {Species::C2H6, 0.02}}), 45},
        {all, 60},
    };
    for (const auto& [x, V] : cases) {
        const double T = Globals::SpinodalTemperature(x, salinity<double>(x), V, Globals::CriticalPointGuesses);
        ASSERT_GT(T, 0.1) << presentCount(x);
        const double below = spinodalDet(x, T * (1 - 1e-7), V), above = spinodalDet(x, T * (1 + 1e-7), V);
        EXPECT_LE(below * above, 0) << presentCount(x) << " species: " << below << ' ' << above;
        EXPECT_NE(below, above);
    }
}

TEST_F(SpinodalSearch, FailedSearchesReturnExactlyZero)
{
    const MoleFractions water = fluid({{Species::H2O, 1.0}});
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Globals::SpinDetSolution(water, 0, 0, 30), 0);
    EXPECT_EQ(Globals::SpinDetSolution(water, 0, nan, 30), 0);
    EXPECT_EQ(Globals::SpinDetSolution(water, 0, inf, 30), 0);
    EXPECT_EQ(Globals::SpinDetSolution(water, 0, 1000, nan), 0);
    // A first guess so small that 0.99 T0 rounds to T0: equal non-zero determinants at both
    // start points give no direction and no spinodal temperature.
    const double tiny = std::numeric_limits<double>::denorm_min();
    ASSERT_EQ(0.99 * tiny, tiny);
    ASSERT_NE(spinodalDet(fluid({{Species::H2S, 1.0}}), tiny, 50), 0);
    EXPECT_EQ(Globals::SpinDetSolution(fluid({{Species::H2S, 1.0}}), 0, tiny, 50), 0);
    // No species present: no spinodal (the empty determinant would be 1 at every temperature).
    EXPECT_EQ(Globals::SpinDetSolution(MoleFractions{}, 0, 1000, 30), 0);
    EXPECT_EQ(Globals::SpinodalTemperature(MoleFractions{}, 0, 30, Globals::SpinodalWindowGuesses), 0);
    const auto z = Globals::ZeroFunction(MoleFractions{}, 0, 30);
    EXPECT_EQ(z.T, 0);
    EXPECT_EQ(z.D, 0);
    const auto zn = Globals::ZeroFunction(water, 0, nan);
    EXPECT_EQ(zn.T, 0);
    EXPECT_EQ(zn.D, 0);
}

TEST_F(SpinodalSearch, DeterminantsFlushedToZeroAreSearchedForTheirRoot)
{
    // At very large molar volumes the spinodal matrix of pure H2S is [F_VV] with F_VV about
    // RT/V^2, which the determinant returns as exactly 0 over a wide range of temperatures, the
    // first guess and 0.99 of it included. The search does not stop on that rounded zero: it
    // takes the root, the closed-form spinodal of the Redlich-Kwong fluid.
    const RK rk = redlichKwong(Species::H2S);
    const MoleFractions x = fluid({{Species::H2S, 1.0}});
    for (double V : {1e8, 1e10}) {
        ASSERT_EQ(spinodalDet(x, 1000, V), 0);
        ASSERT_EQ(spinodalDet(x, 990, V), 0);
        const double expected = std::pow(rk.a * (2 * V + rk.b) * (V - rk.b) * (V - rk.b) /
                                             (R * V * V * (V + rk.b) * (V + rk.b)), 2.0 / 3.0);
        EXPECT_LT(relDiff(Globals::SpinDetSolution(x, 0, 1000, V), expected, 1.0), 1e-9) << V;
        EXPECT_LT(relDiff(Globals::SpinDetSolution(x, 0, 250, V), expected, 1.0), 1e-9) << V;
    }
    // At 1e10 cm3/mol that root lies at 3.6 mK, below the 0.1 K that a spinodal temperature needs.
    EXPECT_EQ(Globals::SpinodalTemperature(x, 0, 1e10, Globals::SpinodalWindowGuesses), 0);
    EXPECT_EQ(Globals::ZeroFunction(x, 0, 1e10).T, 0);
}

TEST_F(SpinodalSearch, ZeroFunctionVanishesAtTheCriticalPointOfAPureFluid)
{
    // H2S: constant a, so the Redlich-Kwong critical point is exact: Vc = b/k, Tc, Pc.
    const RK rk = redlichKwong(Species::H2S);
    const MoleFractions x = fluid({{Species::H2S, 1.0}});
    const double Vc = rk.b / kRK;
    const auto at = Globals::ZeroFunction(x, 0, Vc);
    EXPECT_LT(relDiff(at.T, rk.Tc, 1.0), 1e-9);
    const double scale = 2 * R * rk.Tc / std::pow(Vc - rk.b, 3);
    EXPECT_LT(std::fabs(at.D), 1e-7 * scale);
    EXPECT_LT(relDiff(Globals::Pressure(x, 0, at.T, Vc), rk.Pc, 1.0), 1e-9);
    const auto below = Globals::ZeroFunction(x, 0, 0.9 * Vc), above = Globals::ZeroFunction(x, 0, 1.1 * Vc);
    EXPECT_LT(below.D * above.D, 0);
    EXPECT_GT(std::fabs(below.D), 1e-3 * scale);

    // Water: a depends on T, but at fixed T the same relations hold with a(Tc).
    const MoleFractions water = fluid({{Species::H2O, 1.0}});
    const auto pc = Globals::PseudoCriticalConditions(water, 0);
    ASSERT_TRUE(pc.converged);
    const auto zw = Globals::ZeroFunction(water, 0, pc.V);
    EXPECT_LT(relDiff(zw.T, pc.T, 1.0), 1e-9);
    const double P = Globals::Pressure(water, 0, pc.T, pc.V);
    EXPECT_LT(std::fabs(dPdV(water, pc.T, pc.V, 1e-5 * pc.V)), 1e-6 * P / pc.V);
    EXPECT_LT(std::fabs(d2PdV2(water, pc.T, pc.V, 1e-3 * pc.V)), 1e-4 * P / (pc.V * pc.V));
}

TEST_F(SpinodalSearch, CriticalPointOfABinaryMeetsTheThirdOrderCondition)
{
    // Bisect the critical-point function over V, then check independently: at (Tc, Vc) the
    // Hessian of the Helmholtz energy has a null vector u along which the cubic form
    // sum F_abc u_a u_b u_c vanishes.
    const MoleFractions x = fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}});
    const double b = Globals::bMixture(x, 0);
    double lo = 0, hi = 0, dlo = 0;
    for (double V = 1.6 * b; V < 6 * b; V *= 1.05) {
        const double D = Globals::ZeroFunction(x, 0, V).D;
        if (lo > 0 && D * dlo < 0) {
            hi = V;
            break;
        }
        lo = V;
        dlo = D;
    }
    ASSERT_GT(hi, 0) << "no sign change of the critical-point function";
    for (int i = 0; i < 60 && (hi - lo) > 1e-12 * hi; ++i) {
        const double mid = (lo + hi) / 2, D = Globals::ZeroFunction(x, 0, mid).D;
        if (D * dlo > 0) lo = mid, dlo = D;
        else hi = mid;
    }

    auto cubicForm = [&](double V, double& magnitude) {
        const double T = Globals::SpinodalTemperature(x, 0, V, Globals::CriticalPointGuesses);
        const Helmholtz F(x, T);
        const auto z = Helmholtz::point(x, V);
        const std::vector<int> vars = {0, 1 + 2};   // V and n_CO2 (n_H2O held constant)
        const auto h2 = steps(x, V, 4e-4L), h3 = steps(x, V, 4e-3L);
        const double H01 = (double)F.derivative(z, {0, 3}, h2), H00 = (double)F.derivative(z, {0, 0}, h2);
        const double u[2] = {-H01, H00};
        double sum = 0;
        magnitude = 0;
        for (int a : {0, 1})
            for (int c : {0, 1})
                for (int d : {0, 1}) {
                    const double t = (double)F.derivative(z, {vars[a], vars[c], vars[d]}, h3) * u[a] * u[c] * u[d];
                    sum += t;
                    magnitude += std::fabs(t);
                }
        return sum;
    };
    double mag = 0;
    const double atCritical = cubicForm(lo, mag);
    EXPECT_LT(std::fabs(atCritical), 1e-4 * mag) << "Vc=" << lo;
    const double elsewhere = cubicForm(1.3 * lo, mag);
    EXPECT_GT(std::fabs(elsewhere), 1e-2 * mag);
}

TEST_F(SpinodalSearch, PseudoCriticalConditionsOfPureFluidsAreTheirCriticalConstants)
{
    // Gases whose attraction does not depend on T, the heavy alkanes included.
    for (Species s : {Species::H2S, Species::NH3, Species::Ar, Species::C2H6, Species::nC4H10}) {
        const RK rk = redlichKwong(s);
        const auto pc = Globals::PseudoCriticalConditions(fluid({{s, 1.0}}), 0);
        const auto name = Globals::speciesName(Globals::index(s));
        EXPECT_TRUE(pc.converged) << name;
        EXPECT_LT(relDiff(pc.T, rk.Tc, 1.0), 1e-10) << name;
        EXPECT_LT(relDiff(pc.V, R * rk.Tc / (3 * rk.Pc), 1.0), 1e-12) << name;
        EXPECT_LT(relDiff(pc.P, rk.Pc, 1.0), 1e-10) << name;
        EXPECT_LT(relDiff(pc.V2, (pc.b + pc.V) / 2, 1.0), 1e-15) << name;
    }
}

TEST_F(SpinodalSearch, PseudoCriticalTemperatureOfAMixtureIsAFixedPoint)
{
    const std::vector<std::pair<MoleFractions, double>> fluids = {
        {fluid({{Species::H2O, 1.0}}), 0},
        {fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}}), 0},
        {fluid({{Species::CO2, 0.5}, {Species::CH4, 0.3}, {Species::C3H8, 0.2}}), 0},
    };
    for (auto [x, w] : fluids) {
        w = salinity<double>(x);
        const auto pc = Globals::PseudoCriticalConditions(x, w);
        ASSERT_TRUE(pc.converged);
        const double b = Globals::bMixture(x, w), a = Globals::aMixture(x, w, pc.T);
        EXPECT_LT(relDiff(pc.T, std::pow(kRK, 4.0 / 3.0) * std::pow(3 * a / (b * R), 2.0 / 3.0), 1.0), 1e-11);
        EXPECT_LT(relDiff(pc.V, b / kRK, 1.0), 1e-15);
        // The single-fluid critical pressure: P at (Tpc, Vpc) on the equation of state with a(Tpc).
        const double P = R * pc.T / (pc.V - b) - a / (std::sqrt(pc.T) * pc.V * (pc.V + b));
        EXPECT_LT(relDiff(pc.P, P, 1.0), 1e-10);
    }
    const auto none = Globals::PseudoCriticalConditions(MoleFractions{}, 0);
    EXPECT_FALSE(none.converged);
}

namespace {

// Root of the spinodal between lo and hi (K), where the determinant of the Hessian of the
// independent Helmholtz energy changes sign, by bisection.
double independentSpinodal(const MoleFractions& x, double V, double lo, double hi)
{
    long double dlo = spinodalDeterminant(x, lo, V);
    for (int i = 0; i < 50; ++i) {   // 100 K / 2^50: below 1e-16 relative
        const double mid = (lo + hi) / 2;
        const long double d = spinodalDeterminant(x, mid, V);
        if ((d < 0) == (dlo < 0)) lo = mid, dlo = d;
        else hi = mid;
    }
    return (lo + hi) / 2;
}

// Whether the independent spinodal determinant keeps its sign from T up to Tmax (on a grid of
// steps of 1 %): T is then the highest spinodal temperature at V.
bool highestSpinodal(const MoleFractions& x, double V, double T, double Tmax)
{
    const bool sign = spinodalDeterminant(x, 1.0005 * T, V) < 0;
    for (double t = 1.01 * T; t < Tmax; t *= 1.01)
        if ((spinodalDeterminant(x, t, V) < 0) != sign) return false;
    return true;
}

} // namespace

// Near its root the determinant is rounding noise, and the secant steps between neighbouring
// doubles without ever taking a step of 0: the search ends once the temperature is resolved to
// double precision, instead of running out of passes and losing the spinodal (or letting the
// next first guess find a lower branch).
TEST_F(SpinodalSearch, SearchEndsAtDoubleResolution)
{
    struct Case {
        MoleFractions x;
        double V, lo, hi;
    };
    const Case cases[] = {
        {fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}), 74.104659489262602, 600, 700},
        {fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}}), 49.48479329, 650, 750},
    };
    for (const Case& c : cases) {
        const double w = salinity<double>(c.x);
        const double expected = independentSpinodal(c.x, c.V, c.lo, c.hi);
        const double T = Globals::SpinodalTemperature(c.x, w, c.V, Globals::CriticalPointGuesses);
        EXPECT_LT(relDiff(T, expected, 1.0), 1e-9) << "V=" << c.V << ": " << T << " vs " << expected;
        EXPECT_EQ(Globals::SpinDetSolution(c.x, w, 1000, c.V), T);
        EXPECT_TRUE(highestSpinodal(c.x, c.V, expected, 2000));
    }
}

// In a brine of 99 % salinity with fourteen gases the determinant spans tens of orders of
// magnitude across its highest root, and the plain secant crept along one side of the sign
// change for hundreds of passes, then ended on a lower branch or not at all. Once it has a sign
// change and stalls, the root is taken inside it: the highest spinodal.
TEST_F(SpinodalSearch, StalledSecantEndsInsideItsSignChange)
{
    const double w = 99;
    MoleFractions saltFree{};
    for (std::size_t i = 1; i < 15; ++i) saltFree[i] = 1.0 / 14;
    const MoleFractions x = withSalt(saltFree, w);
    for (double V : {88.0, 424.0}) {
        const double expected = independentSpinodal(x, V, 650, 700);
        const double T = Globals::SpinodalTemperature(x, w, V, Globals::CriticalPointGuesses);
        EXPECT_LT(relDiff(T, expected, 1.0), 1e-9) << "V=" << V << ": " << T << " vs " << expected;
        EXPECT_TRUE(highestSpinodal(x, V, expected, 2000)) << V;
    }
}

// Around a molar volume where a search cycled at double resolution, every volume keeps the
// same spinodal branch: none is lost and none falls to a lower one.
TEST_F(SpinodalSearch, NoVolumeLosesItsSpinodal)
{
    const MoleFractions x = fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}});
    const double w = salinity<double>(x);
    const double reference = independentSpinodal(x, 49.4848, 650, 750);
    int lost = 0;
    for (int i = -100; i <= 100; ++i) {
        const double V = 49.4848 * (1 + 1e-6 * i);
        const double T = Globals::SpinodalTemperature(x, w, V, Globals::CriticalPointGuesses);
        if (std::fabs(T - reference) > 0.5) ++lost;
    }
    EXPECT_EQ(lost, 0);
}

// At or below the co-volume the equation of state has no state, so there is no spinodal; the
// search says so without iterating.
TEST_F(SpinodalSearch, NoSpinodalAtOrBelowTheCoVolume)
{
    for (const MoleFractions& x : {fluid({{Species::H2O, 1.0}}), fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}),
                                   fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}})}) {
        const double w = salinity<double>(x), b = Globals::bMixture(x, w);
        for (double V : {b, 0.999 * b, 0.5 * b, 1e-3}) {
            EXPECT_EQ(Globals::SpinDetSolution(x, w, 1000, V), 0) << "V=" << V << " b=" << b;
            const auto z = Globals::ZeroFunction(x, w, V);
            EXPECT_EQ(z.T, 0);
            EXPECT_EQ(z.D, 0);
        }
        EXPECT_GT(Globals::SpinodalTemperature(x, w, 3 * b, Globals::CriticalPointGuesses), 0);
    }
}
