// The LU determinant and the cofactor matrix against hand-computed values and identities.
#include <limits>
#include <random>

#include "StabilityTestSupport.h"
#include "stability/StabilityInternal.h"

using namespace stability_test;
using Globals::Matrix;

namespace {

double det(Matrix M) { return Globals::Det_LU_Decomposition(M); }

Matrix product(const Matrix& A, const Matrix& B)
{
    Matrix P(A.size(), std::vector<double>(B[0].size(), 0.0));
    for (std::size_t i = 0; i < A.size(); ++i)
        for (std::size_t j = 0; j < B[0].size(); ++j)
            for (std::size_t k = 0; k < B.size(); ++k) P[i][j] += A[i][k] * B[k][j];
    return P;
}

Matrix transpose(const Matrix& A)
{
    Matrix T(A[0].size(), std::vector<double>(A.size()));
    for (std::size_t i = 0; i < A.size(); ++i)
        for (std::size_t j = 0; j < A[0].size(); ++j) T[j][i] = A[i][j];
    return T;
}

} // namespace

class LinearAlgebra : public StabilityTest {};

TEST_F(LinearAlgebra, DeterminantsComputedByHand)
{
    struct Case {
        Matrix M;
        double det;
    };
    const std::vector<Case> cases = {
        {{{5}}, 5},
        {{{-3, 2}, {4, 1}}, -11},
        {{{0, 1}, {1, 0}}, -1},                       // needs a row exchange
        {{{2, 1}, {2, 2}}, 2},
        {{{0, 0, 2}, {0, 3, 0}, {4, 0, 0}}, -24},     // anti-diagonal: one exchange, zero leading pivots
        {{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, 4},
        {{{1e-8, 1, 0}, {1, 1, 1}, {0, 2, 3}}, -3 + 1e-8},     // a tiny leading element
        {{{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}}, 160},
        {{{1e3, 0, 0}, {0, 1e-2, 0}, {0, 0, 1e4}}, 1e5},   // rows of very different scale
    };
    for (const auto& c : cases) EXPECT_LT(relDiff(det(c.M), c.det, 1e-300), 1e-14) << c.det;
    EXPECT_LT(relDiff(det({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}), -3, 1.0), 1e-14);
}

TEST_F(LinearAlgebra, DeterminantLeavesTheFactorsInTheMatrix)
{
    Matrix M = {{2, 1}, {2, 2}};   // tie in the scaled pivot search: the later row wins
    EXPECT_EQ(Globals::Det_LU_Decomposition(M), 2);
    EXPECT_EQ(M, (Matrix{{2, 2}, {1, -1}}));

    Matrix swap = {{0, 1}, {1, 0}};
    EXPECT_EQ(Globals::Det_LU_Decomposition(swap), -1);
    EXPECT_EQ(swap, (Matrix{{1, 0}, {0, 1}}));

    Matrix zero = {{0}};
    EXPECT_EQ(Globals::Det_LU_Decomposition(zero), 0);
    EXPECT_EQ(zero[0][0], 1e-30);

    // Pivot rows 2 then 2 (scaled candidates 1/3, 2/3, 7/10; then 1/14, 2/7), so the factors
    // and the last digits of the determinant follow from the order of the operations.
    Matrix crout = {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    EXPECT_EQ(Globals::Det_LU_Decomposition(crout), -2.9999999999999982);
    EXPECT_EQ(crout, (Matrix{{7, 8, 10}, {1 / 7.0, 2 - (1 / 7.0) * 8, 3 - (1 / 7.0) * 10}, {4 * (1 / 7.0), 0.5000000000000002, -0.49999999999999967}}));

    // Exactly singular: the zero pivot becomes 1e-30 and the product is flushed only when it is
    // at most 1e-12 in magnitude (one exchange on the tie: -1e20 x 1e-30).
    Matrix big = {{1e20, 1e20}, {1e20, 1e20}};
    EXPECT_EQ(Globals::Det_LU_Decomposition(big), -1e-10);
    EXPECT_EQ(big, (Matrix{{1e20, 1e20}, {1, 1e-30}}));
}

TEST_F(LinearAlgebra, SmallAndEmptyDeterminants)
{
    EXPECT_EQ(det({}), 1);
    EXPECT_EQ(det({{1e-13}}), 0);                    // magnitudes up to 1e-12 read as exactly 0
    EXPECT_EQ(det({{-1e-12}}), 0);
    EXPECT_EQ(det({{2e-12}}), 2e-12);
    EXPECT_EQ(det({{1e10, 1e10}, {1e10, 1e10}}), 0);
    EXPECT_EQ(det({{1, 2}, {2, 4}}), 0);
    // A ragged matrix is read only in its leading square block, never outside a row.
    EXPECT_EQ(det({{3, 1, 7}, {1, 2}}), 5);
    EXPECT_EQ(det({{3}, {1, 2}}), 3);
    EXPECT_EQ(det({{}, {1}}), 1);
}

TEST_F(LinearAlgebra, NotANumberAndInfinitePassThrough)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(det({{1, nan}, {2, 3}})));
    EXPECT_TRUE(std::isnan(det({{2, 1, 0}, {1, nan, 0}, {0, nan, 1}})));   // a column without any pivot candidate
    EXPECT_EQ(det({{inf, 1}, {1, 1}}), inf);
    EXPECT_TRUE(std::isnan(det({{inf, inf}, {1, 1}})));
    EXPECT_TRUE(std::isnan(det({{nan, nan}, {nan, nan}})));
    // Column 1 has no pivot candidate (scale 1/inf = 0 times inf is NaN): row 1 stays where it
    // is. Exchanging it with the factored row 0 would return -2 for a determinant that is inf.
    EXPECT_EQ(det({{1, 1}, {2, inf}}), inf);
}

TEST_F(LinearAlgebra, DeterminantOfAProductIsTheProductOfDeterminants)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(-3, 3);
    for (std::size_t n : {2u, 3u, 6u, 15u}) {
        Matrix A(n, std::vector<double>(n)), B(n, std::vector<double>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                A[i][j] = u(rng);
                B[i][j] = u(rng);
            }
        EXPECT_LT(relDiff(det(product(A, B)), det(A) * det(B), 1e-300), 1e-10) << n;
        EXPECT_LT(relDiff(det(transpose(A)), det(A), 1e-300), 1e-11) << n;
    }
}

TEST_F(LinearAlgebra, CofactorsTimesTheMatrixGiveTheDeterminant)
{
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(-2, 2);
    std::vector<Matrix> ms = {{{1, 2}, {3, 4}}, {{0, 2}, {3, 4}}, {{2, 0, 1}, {1, 3, 2}, {1, 1, 1}}, {{4, 0, 0}, {0, 0, 2}, {1, 3, 0}}};
    for (std::size_t n : {4u, 7u}) {
        Matrix A(n, std::vector<double>(n));
        for (auto& row : A)
            for (double& v : row) v = u(rng);
        A[1][2] = 0;   // zero elements still get their cofactors
        ms.push_back(A);
    }
    for (const auto& M : ms) {
        const Matrix copy = M;
        const Matrix C = Globals::CofactorMatrix(M);
        EXPECT_EQ(M, copy);
        const double d = det(M);
        const Matrix P = product(transpose(C), M);   // adj(M) M = det(M) I
        for (std::size_t i = 0; i < M.size(); ++i)
            for (std::size_t j = 0; j < M.size(); ++j) EXPECT_NEAR(P[i][j], i == j ? d : 0.0, 1e-11 * (1 + std::fabs(d)));
    }
    EXPECT_EQ(Globals::CofactorMatrix({{1, 2}, {3, 4}}), (Matrix{{4, -3}, {-2, 1}}));
    EXPECT_EQ(Globals::CofactorMatrix({{0, 2}, {3, 4}}), (Matrix{{4, -3}, {-2, 0}}));
    EXPECT_EQ(Globals::CofactorMatrix({{2, 0, 1}, {1, 3, 2}, {1, 1, 1}}), (Matrix{{1, 1, -2}, {1, 1, -2}, {-3, -3, 6}}));
    EXPECT_EQ(Globals::CofactorMatrix({{7}}), (Matrix{{1}}));
    EXPECT_TRUE(Globals::CofactorMatrix({}).empty());
}

namespace {

double largestMagnitude(const Matrix& A)
{
    double m = 0;
    for (const auto& row : A)
        for (double v : row) m = std::max(m, std::fabs(v));
    return m;
}

// The largest difference of two matrices of one order, relative to the largest entry of the first.
double normwiseDifference(const Matrix& A, const Matrix& B)
{
    double d = 0;
    for (std::size_t i = 0; i < A.size(); ++i)
        for (std::size_t j = 0; j < A.size(); ++j) d = std::max(d, std::fabs(A[i][j] - B[i][j]));
    return d / largestMagnitude(A);
}

} // namespace

// The cofactors from one decomposition equal the minors up to rounding, where the matrix is
// regular and where it is singular (as the spinodal matrix is on the spinodal): of rank N - 1,
// with a zero leading element and a zero pivot on the way, and for the spinodal matrix of
// fifteen species at its spinodal temperature. Where the rank is N - 2 every cofactor vanishes.
TEST_F(LinearAlgebra, CofactorsFromOneDecompositionEqualTheMinors)
{
    std::mt19937_64 rng(23);
    std::uniform_real_distribution<double> u(-3, 3);
    std::vector<Matrix> ms = {{{0, 2, 1}, {3, 4, 1}, {1, 1, 5}},                        // zero leading element
                              {{1, 2, 3}, {2, 4, 7}, {1, 1, 1}},                        // zero second pivot
                              {{4, 1, 2, 0, 1}, {1, 3, 0, 1, 2}, {2, 0, 5, 1, 0}, {0, 1, 1, 4, 1}, {1, 2, 0, 1, 3}}};
    for (std::size_t n : {1u, 2u, 5u, 9u, 15u}) {
        Matrix A(n, std::vector<double>(n));
        for (auto& row : A)
            for (double& v : row) v = u(rng);
        ms.push_back(A);
        if (n < 2) continue;
        for (std::size_t j = 0; j < n; ++j) A[n / 2][j] = 0.25 * A[0][j] - 1.5 * A[n - 1][j];   // rank N - 1
        ms.push_back(A);
    }
    Globals::MolecularMasses();
    MoleFractions all{};
    all[0] = 0.0125;
    for (std::size_t i = 1; i < 15; ++i) all[i] = 0.9875 / 14;
    for (const double V : {40.0, 142.0, 1028.0}) {
        const double T = Globals::SpinodalTemperature(all, 5, V, Globals::CriticalPointGuesses);
        ASSERT_GT(T, 0) << V;
        ms.push_back(Globals::SpinodalMatrix(all, 5, T, V));
    }
    for (const auto& M : ms) {
        const Matrix minors = Globals::CofactorMatrix(M);
        const Matrix C = Globals::stability::adjugateCofactors(M);
        ASSERT_EQ(C.size(), M.size());
        EXPECT_LT(normwiseDifference(minors, C), 1e-13) << M.size();
        const double d = det(M);
        const Matrix P = product(transpose(C), M);   // adj(M) M = det(M) I
        const double scale = largestMagnitude(C) * largestMagnitude(M) * static_cast<double>(M.size());
        for (std::size_t i = 0; i < M.size(); ++i)
            for (std::size_t j = 0; j < M.size(); ++j) EXPECT_NEAR(P[i][j], i == j ? d : 0.0, 1e-13 * scale) << M.size();
    }

    Matrix rankTwoLess = {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {1, 0, 1, 0, 1}, {3, 6, 9, 12, 15}, {0, 1, 1, 2, 3}};
    for (const auto& row : Globals::stability::adjugateCofactors(rankTwoLess))
        for (double c : row) EXPECT_EQ(c, 0);
    EXPECT_EQ(Globals::stability::adjugateCofactors({{7}}), (Matrix{{1}}));
    EXPECT_TRUE(Globals::stability::adjugateCofactors({}).empty());
}

// Cofactors of magnitude 1e-12 and less read exactly 0, as the minors' determinants do.
TEST_F(LinearAlgebra, CofactorsFromOneDecompositionAreFlushedAsTheMinors)
{
    const Matrix M = {{1e-5, 0, 0, 0, 0}, {0, 1e-5, 0, 0, 0}, {0, 0, 1e-5, 0, 0}, {0, 0, 0, 2, 0}, {0, 0, 0, 0, 3}};
    const Matrix C = Globals::stability::adjugateCofactors(M);
    EXPECT_EQ(C, Globals::CofactorMatrix(M));
    EXPECT_NEAR(C[0][0], 6e-10, 1e-24);          // 1e-10 x 6
    EXPECT_EQ(C[3][3], 0);                       // 1e-15 x 3
    EXPECT_EQ(C[4][4], 0);                       // 1e-15 x 2
}

// Definiteness from the pivots of the unit-diagonal matrix: a positive definite matrix of very
// unequal scales (as the spinodal matrix is, with V in cm3/mol and mole numbers), an indefinite
// one whose determinant is positive (two negative eigenvalues: the determinant's sign alone would
// call it stable), and one that is singular up to rounding (a rank-one matrix, as the repulsion
// terms make the spinodal matrix next to the co-volume, plus a perturbation of 1e-17 relative).
TEST_F(LinearAlgebra, DefinitenessFromScaledPivots)
{
    using Globals::stability::Definiteness;
    struct Case {
        const char* name;
        Matrix M;
        Definiteness expected;
    };
    const double big = 1e16;
    const Case cases[] = {
        {"unequal scales", {{4e-14, 1e-7, 0}, {1e-7, 3, 1}, {0, 1, 2}}, Definiteness::Positive},
        {"two negative eigenvalues", {{1, 2, 0}, {2, 1, 0}, {0, 0, -1}}, Definiteness::NotPositive},
        {"negative diagonal", {{2, 0}, {0, -1e-30}}, Definiteness::NotPositive},
        {"rank one plus rounding", {{big, big}, {big, big * (1 + 2.2e-16)}}, Definiteness::Undecided},
        {"not a number", {{1, 0}, {0, std::nan("")}}, Definiteness::Undecided},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::stability::definiteness(c.M), c.expected) << c.name;
    }
    // The second case has a positive determinant all the same.
    Matrix M = cases[1].M;
    EXPECT_GT(Globals::Det_LU_Decomposition(M), 0);
}

// The scaled determinant keeps the sign of the determinant where the determinant routine rounds
// it to 0, and equals it divided by the row maxima.
TEST_F(LinearAlgebra, ScaledDeterminantIsNotFlushed)
{
    Matrix tiny{{1e-7, 2e-7}, {3e-7, -4e-7}};   // det = -1e-13
    Matrix flushed = tiny;
    EXPECT_EQ(Globals::Det_LU_Decomposition(flushed), 0);
    EXPECT_NEAR(Globals::stability::scaledDeterminant(tiny), -1e-13 / (2e-7 * 4e-7), 1e-15);
    EXPECT_EQ(Globals::stability::scaledDeterminant({}), 1);
}
