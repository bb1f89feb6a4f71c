// Randomised hostile inputs to every stability routine: NaN, infinities, negative and all-zero
// compositions, extreme temperatures and volumes, species indices far outside 0..14. Nothing
// may crash or read outside an array (the sanitizer build runs the same test), matrices keep
// the size of the present species, and the searches never return NaN.
#include <cfloat>
#include <limits>
#include <random>

#include "StabilityTestSupport.h"

using namespace stability_test;
using Globals::Matrix;
using Globals::MoleFractions;

namespace {

// Every value comes from one seeded mt19937_64, so a given seed always replays the same sequence
// of hostile arguments, and the order of calls on the object decides which value each argument
// gets.
class Hostile {
public:
    explicit Hostile(std::uint64_t seed) : rng_(seed) {}

    double value()
    {
        static const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(), 0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN,
                                          std::numeric_limits<double>::denorm_min(), 1e300, -1e300, 1e-300, 1.0, -1.0,
                                          14.6, 273.15, 647.096, 1000, 1e-12};
        // pick(6) gives a listed special value in 2 cases of 6, a random sign times 10^u with u
        // uniform in [-300, 300] in 1 of 6, and a plain uniform value in [-50, 1500] in the other
        // 3.
        switch (pick(6)) {
        case 0: case 1: return specials[pick(sizeof specials / sizeof specials[0])];
        case 2: return (pick(2) ? -1 : 1) * std::pow(10.0, std::uniform_real_distribution<double>(-300, 300)(rng_));
        default: return std::uniform_real_distribution<double>(-50, 1500)(rng_);
        }
    }

    MoleFractions composition()
    {
        MoleFractions x{};
        // One draw in four is all zero and one fills every entry with value(). The other half is
        // sparse: each entry is uniform in [0, 1] with chance 1/3, else a hostile value with
        // chance 1/8, else 0, so about 2/3 · 1/8 = 1/12 of entries are hostile.
        switch (pick(4)) {
        case 0: return x;   // all zero
        case 1:
            for (double& v : x) v = value();
            return x;
        default:
            for (double& v : x) v = pick(3) == 0 ? std::uniform_real_distribution<double>(0, 1)(rng_) : (pick(8) == 0 ? value() : 0.0);
            return x;
        }
    }

    std::int64_t index()
    {
        static const std::int64_t specials[] = {-1, 0, 1, 2, 14, 15, 16, -2, 1000, -1000, std::numeric_limits<std::int64_t>::max(),
                                                std::numeric_limits<std::int64_t>::min()};
        // Half the draws take a listed value: the int64 extremes, negatives, or the neighbours of
        // the bounds of 0..14. The other half is uniform in [-20, 20].
        return pick(2) ? specials[pick(sizeof specials / sizeof specials[0])] : std::uniform_int_distribution<std::int64_t>(-20, 20)(rng_);
    }

    // Uniform in 0..n-1, and every caller here passes n of at least 2.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

private:
    std::mt19937_64 rng_;
};

// A matrix fits only if it has n rows, each of length n; for n = 0 that means the empty matrix.
bool hasShape(const Matrix& M, std::size_t n)
{
    if (M.size() != n) return false;
    for (const auto& row : M)
        if (row.size() != n) return false;
    return true;
}

// Equal element by element, NaN included.
bool sameBits(const Matrix& A, const Matrix& B)
{
    // NaN never compares equal to itself, so it is matched with isnan. Signed zeros compare equal,
    // so -0.0 and 0.0 count as the same.
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        if (A[i].size() != B[i].size()) return false;
        for (std::size_t j = 0; j < A[i].size(); ++j)
            if (!(A[i][j] == B[i][j] || (std::isnan(A[i][j]) && std::isnan(B[i][j])))) return false;
    }
    return true;
}

} // namespace

class StabilityHostileInput : public StabilityTest {};

TEST_F(StabilityHostileInput, DerivativesAcceptAnyArguments)
{
    Hostile g(20261213);
    for (int round = 0; round < 3000; ++round) {
        // Round 500k resets the globals and round 500k+1 sets the molar masses, so the first round
        // after each reset runs with them still 0.
        if (round % 500 == 0) Globals::initialise();   // also with the molar masses still 0
        if (round % 500 == 1) Globals::MolecularMasses();
        const MoleFractions x = g.composition();
        const double w = g.value(), T = g.value();
        const std::int64_t i = g.index(), j = g.index(), k = g.index();
        Globals::aMixture(x, w, T);
        Globals::bMixture(x, w);
        (void)Globals::dwdn2(i, j, x);
        (void)Globals::dwdn3(i, j, k, x);
        // These two must give 0 for any arguments, hostile ones included.
        EXPECT_EQ(Globals::da0dn2(i, j, x, w, T), 0);
        EXPECT_EQ(Globals::da0dn3(i, j, k, x, w, T), 0);
        (void)Globals::dBdn2(i, j, x);
        (void)Globals::dBdn3(i, j, k, x);
        const double a2 = Globals::dAdn2(i, j, x, w, T);
        (void)Globals::dAdn3(i, j, k, x, w, T);
        // An index outside 0..14 must make dAdn2 return 0, not read outside the composition.
        if (i < 0 || i > 14 || j < 0 || j > 14) {
            EXPECT_EQ(a2, 0);
        }
    }
}

TEST_F(StabilityHostileInput, MatricesKeepTheirShape)
{
    Hostile g(7);
    for (int round = 0; round < 400; ++round) {
        const MoleFractions x = g.composition();
        const double w = g.value(), T = g.value(), V = g.value();
        // The expected size of every matrix is the number of present species.
        const std::size_t n = presentCount(x);
        Matrix M = Globals::SpinodalMatrix(x, w, T, V);
        ASSERT_TRUE(hasShape(M, n));
        ASSERT_TRUE(hasShape(Globals::DerivativeMatrix(g.index(), x, w, T, V), n));
        ASSERT_TRUE(hasShape(Globals::CofactorMatrix(M), n));
        Matrix K = Globals::CriticalMatrix(x, w, T, V);
        ASSERT_TRUE(hasShape(K, n));
        (void)Globals::Det_LU_Decomposition(M);
        (void)Globals::Det_LU_Decomposition(K);
    }
}

TEST_F(StabilityHostileInput, ArbitraryMatricesForTheLinearAlgebra)
{
    Hostile g(99);
    for (int round = 0; round < 2000; ++round) {
        // Up to 5 rows of 0 to 6 entries each, so the input can be empty, non-square or ragged.
        Matrix M(g.pick(6));
        for (auto& row : M) {
            row.resize(g.pick(7));   // ragged rows too
            for (double& v : row) v = g.pick(3) ? g.value() : 0.0;
        }
        const Matrix copy = M;
        const Matrix C = Globals::CofactorMatrix(M);
        EXPECT_LE(C.size(), M.size());
        EXPECT_TRUE(sameBits(M, copy));   // only read
        (void)Globals::Det_LU_Decomposition(M);
    }
}

TEST_F(StabilityHostileInput, SearchesNeverReturnNaN)
{
    Hostile g(4242);
    for (int round = 0; round < 40; ++round) {
        MoleFractions x = g.composition();
        // Every fourth round fixes a composition of 0.9 and 0.1 on indices 1 and 2 with salinity
        // 0, so only the first guess and the volume are hostile.
        if (round % 4 == 0) {   // a physical composition with hostile conditions
            x = MoleFractions{};
            x[1] = 0.9;
            x[2] = 0.1;
        }
        const double w = round % 4 == 0 ? 0 : g.value(), V = g.value();
        const double T = Globals::SpinDetSolution(x, w, g.value(), V);
        EXPECT_FALSE(std::isnan(T));
        const auto z = Globals::ZeroFunction(x, w, V);
        EXPECT_FALSE(std::isnan(z.T));
        EXPECT_GE(z.T, 0);
        // A failed search must report T = 0 together with D = 0.
        if (z.T == 0) {
            EXPECT_EQ(z.D, 0);
        }
        const auto pc = Globals::PseudoCriticalConditions(x, w);
        // Finiteness is required only of results that claim convergence.
        if (pc.converged) {
            EXPECT_TRUE(std::isfinite(pc.T));
        }
    }
}
