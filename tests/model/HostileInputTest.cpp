// Randomised hostile inputs to every routine of the model: no crash, no out-of-bounds access,
// no undefined behaviour under the sanitizers (run the same binary in the sanitizer build), and
// the guarantees that windows rely on hold whatever numbers arrive.
#include <cfloat>
#include <limits>
#include <random>

#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Produces a deterministic stream from a seeded mt19937_64, so any failing iteration can be
// replayed with the same seed. The values mix special doubles, log-uniform magnitudes and ordinary
// physical numbers.
class HostileGenerator {
public:
    explicit HostileGenerator(std::uint64_t seed) : rng_(seed) {}

    // With pick(10), cases 0–3 give a special value (4 in 10), cases 4–5 a random magnitude (2 in
    // 10), and 6–9 a value in [−50, 2000) (4 in 10).
    double value()
    {
        // Both NaN signs, both infinities, signed zeros, the double extremes and denormals are
        // mixed with temperatures that are breakpoints in the saturation tests: 273.15, 647.096,
        // 13.8, 1074 and 3900.
        static const double specials[] = {
            std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 0.0, -0.0,
            DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(),
            -std::numeric_limits<double>::denorm_min(), 1e300, -1e300, 1e-300, 1.0, -1.0, 1e7, -1e7, 9.3e6,
            9223372.036854775807, -9223372.036854775808, 1e-12, 5e-13, -2.5e-12, 273.15, -273.15, 647.096, 13.8,
            1074, 3900, 1e150, 1e-150, 2.0 / 3.0};
        switch (pick(10)) {
        case 0: case 1: case 2: case 3:
            return specials[pick(sizeof specials / sizeof specials[0])];
        case 4: case 5: {   // any magnitude, any sign
            // The exponent stays below 308, so 10^e never overflows. Near −320 the result is
            // subnormal.
            const double e = std::uniform_real_distribution<double>(-320, 308)(rng_);
            return (pick(2) ? -1 : 1) * std::pow(10.0, e);
        }
        default:            // the physical range, sometimes negative
            return std::uniform_real_distribution<double>(-50, 2000)(rng_);
        }
    }

    MoleFractions composition()
    {
        MoleFractions x{};
        // Each of the seven shapes is drawn with probability 1/7.
        switch (pick(7)) {
        case 0: break;                                             // all zero
        case 1: x[pick(15)] = 1; break;                            // one species
        case 2: {                                                  // a proper fluid
            double s = 0;
            // About two thirds of the entries get a value in [0, 1) and the rest 0. The
            // composition is scaled to sum 1 unless every entry came out 0.
            for (double& v : x) s += (v = pick(3) ? std::uniform_real_distribution<double>(0, 1)(rng_) : 0);
            if (s > 0) for (double& v : x) v /= s;
            break;
        }
        case 3:                                                    // a proper fluid with hostile entries
            // Three entries in four stay small and valid; one in four comes from value().
            for (double& v : x) v = pick(4) ? std::uniform_real_distribution<double>(0, 0.2)(rng_) : value();
            break;
        case 4:                                                    // negative entries
            for (double& v : x) v = std::uniform_real_distribution<double>(-1, 1)(rng_);
            break;
        case 5:                                                    // everything hostile
            for (double& v : x) v = value();
            break;
        default:                                                   // a single hostile entry
            x[pick(15)] = value();
            break;
        }
        return x;
    }

    std::int64_t index()
    {
        static const std::int64_t odd[] = {-1, 15, 16, -15, std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::max(), std::int64_t{1} << 40};
        // Two thirds of the indices are valid (0..14). The rest probe negative values, values just
        // past 14, the int64 extremes and 2^40.
        return pick(3) ? static_cast<std::int64_t>(pick(15)) : odd[pick(sizeof odd / sizeof odd[0])];
    }

    // Three in four modes are 0, 1 or 2; the others are uniform in −4..4.
    std::int64_t mode() { return pick(4) ? static_cast<std::int64_t>(pick(3)) : static_cast<std::int64_t>(pick(9)) - 4; }

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

    // Callers pass only positive constants. The modulo bias from a 64-bit draw is negligible here.
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }

private:
    std::mt19937_64 rng_;
};

// Checks every entry of both rows, so a NaN or an infinity anywhere fails the assertion.
bool allFinite(const CubicRoots& r)
{
    for (const auto& row : r)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

TEST(HostileInput, EveryRoutineSurvivesAndKeepsItsPromises)
{
    // The fixed seed makes every run draw the same inputs, and SCOPED_TRACE prints them on
    // failure.
    HostileGenerator g(20240601);
    const int iterations = 4000;
    for (int n = 0; n < iterations; ++n) {
        // Every 97th iteration runs on zeroed tables. Iterations with n divisible by 5 (but not by
        // 97) reload nothing and keep whatever the previous iteration left.
        if (n % 97 == 0) {
            Globals::initialise();   // also run with empty tables
        } else if (n % 5 != 0) {
            Globals::MolecularMasses();
        }
        const MoleFractions x = g.composition();
        // Two thirds of the salinities are hostile; the rest are ordinary values in [0, 30).
        const double w = g.pick(3) ? g.value() : g.uniform(0, 30);
        const double T = g.value(), P = g.value(), V = g.value();
        const std::int64_t i = g.index(), mode = g.mode();
        SCOPED_TRACE(testing::Message() << "iteration " << n << " w=" << w << " T=" << T << " P=" << P << " V=" << V
                                        << " i=" << i << " mode=" << mode);

        // Species data and mixing rules.
        Globals::CriticalValues();
        const double am = Globals::aMixture(x, w, T);
        // A temperature that is not positive, NaN included, must turn the mixture attraction into
        // NaN rather than a number.
        if (!(T > 0)) { ASSERT_TRUE(std::isnan(am)); }
        Globals::bMixture(x, w);
        Globals::a0(w, T);
        Globals::dAdT(x, w, T);

        // Equation-of-state solutions.
        Globals::Pressure(x, w, T, V);
        if (n % 2 == 0) {
            bool converged = false;
            const double t = Globals::Temperature(x, w, P, V, &converged);
            // The result is trusted only when the flag reports convergence; it must then be a
            // finite positive temperature. The second call exercises the form without the flag.
            if (converged) { ASSERT_TRUE(std::isfinite(t) && t > 0); }
            Globals::Temperature(x, w, P, V);
        }
        Globals::HalfSecantStep(g.value(), g.value(), g.value(), g.value(), g.value());
        const CubicRoots c = Globals::CubicEquation(g.value(), g.value(), g.value());
        // The roots must stay finite whatever coefficients arrive, including NaN and infinities.
        ASSERT_TRUE(allFinite(c));
        CubicRoots roots = Globals::Volume(x, w, T, P);
        ASSERT_TRUE(allFinite(roots));
        const double v = Globals::VolumeChoice(roots, mode);
        ASSERT_TRUE(std::isfinite(v));
        // The first row is arbitrary, and the second row holds zeros or hostile values. Only
        // survival is checked, since no promise on the chosen volume holds for such input.
        CubicRoots wild{{{g.value(), g.value(), g.value()}, {g.pick(2) ? 0.0 : g.value(), g.pick(2) ? 0.0 : g.value(), 0.0}}};
        Globals::VolumeChoice(wild, mode);
        Globals::Density(x, V);

        // Fugacities and composition derivatives.
        Globals::Fugacities(x, w, T, P, V);
        // Coefficients must be finite and positive for any state, which matches the tests where
        // invalid states fall back to 1.
        for (std::size_t k = 0; k < 15; ++k) {
            ASSERT_TRUE(std::isfinite(Globals::Coefficient[k]));
            ASSERT_GT(Globals::Coefficient[k], 0);
        }
        // dAdn and dBdn read the tables that aMixture and bMixture fill, so both are refreshed
        // with this x, w and T first.
        Globals::aMixture(x, w, T);
        Globals::bMixture(x, w);
        const double dA = Globals::dAdn(i, x, w, T);
        const double dB = Globals::dBdn(i, x);
        const double dw = Globals::dwdn(i, x);
        ASSERT_EQ(Globals::da0dn(i, x, w, T), 0);
        // Any index outside 0..14, including the int64 extremes, must give all three derivatives
        // as 0.
        if (i < 0 || i > 14) {
            ASSERT_EQ(dA, 0);
            ASSERT_EQ(dB, 0);
            ASSERT_EQ(dw, 0);
        }

        // First-approach estimates.
        const double ps = Globals::SaturationPressure(i, T);
        if (i < 0 || i > 14) { ASSERT_EQ(ps, 0); }
        Globals::RaoultPressure(x, T, mode);
        if (mode != 0 && mode != 1) { ASSERT_EQ(Globals::RaoultPressure(x, T, mode), 0); }
        const auto K = Globals::WilsonDistribution(T, P);
        for (double k : K) {
            ASSERT_FALSE(std::isnan(k));
            // For a non-positive or NaN T or P the guard must give exactly 1. Otherwise K may be
            // any value that is neither NaN nor negative.
            if (!(T > 0 && P > 0)) { ASSERT_EQ(k, 1); }
            ASSERT_GE(k, 0);
        }
        const auto typed = Globals::IntegerFraction;
        MoleFractions y = x;
        Globals::Normaliser(y);
        ASSERT_EQ(Globals::IntegerFraction, typed);
        bool finite = true;
        for (double e : x) finite = finite && std::isfinite(e);
        // A finite composition must normalise to finite entries. A zero sum leaves them as they
        // were, which is also finite.
        if (finite) {
            for (double e : y) ASSERT_TRUE(std::isfinite(e));
        }

        // Ideal gas and thermodynamic functions.
        const double ig = Globals::IdealGas(mode, x, T);
        // The ideal-gas part is 0 for a mode outside 0..2 or for a temperature that is not
        // positive.
        if (mode < 0 || mode > 2 || !(T > 0)) { ASSERT_EQ(ig, 0); }
        const double U = Globals::Energy(x, w, T, V);
        if (!(V > 0 && T > 0)) { ASSERT_EQ(U, 0); }
        const double fs[] = {Globals::Enthalpy(x, w, T, V), Globals::Entropy(x, w, T, V), Globals::Helmholtz(x, w, T, V),
                             Globals::Gibbs(x, w, T, V)};
        // Enthalpy, entropy, Helmholtz and Gibbs energies must all be 0 when T is not positive,
        // even with hostile V.
        if (!(T > 0)) {
            for (double f : fs) ASSERT_EQ(f, 0);
        }
        const double mu = Globals::ChemicalPotential(i, x, w, T, V);
        if (i < 0 || i > 14 || !(T > 0)) { ASSERT_EQ(mu, 0); }
    }
}

// The shared state keeps its shapes and PrecisionFactor whatever the routines did.
TEST(HostileInput, SharedStateShapesHold)
{
    static_assert(std::tuple_size_v<decltype(Globals::MolarVolumes)> == 4);
    static_assert(std::tuple_size_v<decltype(Globals::a)> == 15);
    static_assert(std::tuple_size_v<decltype(Globals::IntegerFraction)> == 15);
    // The scale of the integer counts that Normaliser truncates to, with 1e-12 as one unit.
    EXPECT_EQ(Globals::PrecisionFactor, 1000000000000);
}

} // namespace
