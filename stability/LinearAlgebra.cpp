// Determinant by Crout's LU decomposition with implicit (row-scaled) partial pivoting, and the
// cofactor matrix, for the small dense stability matrices (order at most 15).
#include <algorithm>
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals {

namespace {

// Order of the leading square block: the row count, or the shortest row if that is smaller,
// so a ragged matrix is never read outside its rows.
std::size_t order(const Matrix& M)
{
    std::size_t m = M.size();
    for (const auto& row : M) m = std::min(m, row.size());
    return m;
}

// Implicit pivoting: each row is weighed by the reciprocal of its largest magnitude. A row of
// zeros gets 0; NaN never counts as largest.
std::vector<double> rowScales(const Matrix& M, std::size_t m)
{
    std::vector<double> s(m, 0.0);
    for (std::size_t i = 0; i < m; ++i) {
        double big = 0;
        for (std::size_t j = 0; j < m; ++j)
            if (std::fabs(M[i][j]) > big) big = std::fabs(M[i][j]);
        s[i] = big != 0 ? 1 / big : 0;
    }
    return s;
}

// Crout LU decomposition of the leading m x m block of M in place: the unit lower factor below
// the diagonal, the upper factor on and above it, the rows exchanged by the pivoting (row i of
// the factors belongs to row perm[i] of M, when perm is given). A zero pivot is replaced by a
// tiny one so the decomposition can go on. Returns the sign of the row permutation.
double decompose(Matrix& M, std::size_t m, std::vector<std::size_t>* perm)
{
    std::vector<double> s = rowScales(M, m);
    if (perm) {
        perm->resize(m);
        for (std::size_t i = 0; i < m; ++i) (*perm)[i] = i;
    }
    double d = 1;

    for (std::size_t j = 0; j < m; ++j) {
        // Upper factor of column j.
        for (std::size_t i = 0; i < j; ++i) {
            double t = M[i][j];
            for (std::size_t k = 0; k < i; ++k) t = t - M[i][k] * M[k][j];
            M[i][j] = t;
        }
        // Lower factor and pivot: the largest scaled candidate, the later row on a tie. When no
        // candidate qualifies (all NaN) the row stays where it is; exchanging it with an
        // already factored row would corrupt the factors.
        double big = 0;
        std::size_t p = j;
        for (std::size_t i = j; i < m; ++i) {
            double t = M[i][j];
            for (std::size_t k = 0; k < j; ++k) t = t - M[i][k] * M[k][j];
            M[i][j] = t;
            const double q = s[i] * std::fabs(t);
            if (q >= big) {
                big = q;
                p = i;
            }
        }
        if (p != j) {
            std::swap_ranges(M[p].begin(), M[p].begin() + static_cast<std::ptrdiff_t>(m), M[j].begin());
            if (perm) std::swap((*perm)[p], (*perm)[j]);
            d = -d;
            s[p] = s[j];
        }
        if (M[j][j] == 0) M[j][j] = 1e-30;
        if (j + 1 < m) {
            const double r = 1 / M[j][j];
            for (std::size_t i = j + 1; i < m; ++i) M[i][j] = M[i][j] * r;
        }
    }
    return d;
}

// The determinant of the leading m x m block (m > 0) as the product of its LU pivots, in place.
double pivotProduct(Matrix& M, std::size_t m)
{
    double det = decompose(M, m, nullptr);
    for (std::size_t k = 0; k < m; ++k) det = det * M[k][k];
    return det;
}

// The flush of the determinant routine: magnitudes of 1e-12 and less read as exactly 0.
double flushed(double v) { return std::fabs(v) <= 1e-12 ? 0 : v; }

} // namespace

double stability::scaledDeterminant(Matrix M)
{
    const std::size_t m = order(M);
    if (m == 0) return 1;
    const std::vector<double> s = rowScales(M, m);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) M[i][j] = M[i][j] * s[i];
    return pivotProduct(M, m);
}

stability::Definiteness stability::definiteness(const Matrix& M)
{
    // Pivots of the unit-diagonal matrix carry rounding of a few units of 1e-16, more where an
    // entry is a difference of much larger terms; this margin keeps well clear of it.
    constexpr double RoundingMargin = 1e-12;
    const std::size_t m = order(M);
    std::vector<double> scale(m);
    for (std::size_t i = 0; i < m; ++i) {
        if (std::isnan(M[i][i])) return Definiteness::Undecided;
        if (!(M[i][i] > 0)) return Definiteness::NotPositive;
        scale[i] = 1 / std::sqrt(M[i][i]);
    }
    // The lower triangle of S = D M D, D = diag(scale), factorised in place as L D L^T.
    Matrix S = zeroMatrix(m);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j <= i; ++j) S[i][j] = (M[i][j] * scale[i]) * scale[j];
    for (std::size_t k = 0; k < m; ++k) {
        const double pivot = S[k][k];
        if (!(std::fabs(pivot) > RoundingMargin)) return Definiteness::Undecided;
        if (pivot < 0) return Definiteness::NotPositive;
        for (std::size_t i = k + 1; i < m; ++i) {
            const double l = S[i][k] / pivot;
            for (std::size_t j = k + 1; j <= i; ++j) S[i][j] = S[i][j] - l * S[j][k];
        }
    }
    return Definiteness::Positive;
}

double Det_LU_Decomposition(Matrix& M)
{
    const std::size_t m = order(M);
    if (m == 0) return 1;
    return flushed(pivotProduct(M, m));
}

Matrix CofactorMatrix(const Matrix& M)
{
    const std::size_t m = order(M);
    Matrix C = stability::zeroMatrix(m);
    if (m == 0) return C;
    Matrix minor = stability::zeroMatrix(m - 1);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            // The cofactor does not depend on M(i, j) itself, so it is formed for every element,
            // zero ones included: the critical matrix weighs derivatives with it.
            for (std::size_t k = 0; k < m; ++k) {
                if (k == i) continue;
                for (std::size_t l = 0; l < m; ++l) {
                    if (l == j) continue;
                    minor[k < i ? k : k - 1][l < j ? l : l - 1] = M[k][l];
                }
            }
            const double sign = (i + j) % 2 == 0 ? 1.0 : -1.0;
            C[i][j] = sign * Det_LU_Decomposition(minor);
        }
    return C;
}

// The cofactors from one decomposition P M = L U instead of N^2 minors: adj(M) = det(P) adj(U)
// L^-1 P, and C = adj(M)^T. adj(L) = L^-1 as L has a unit diagonal. adj(U) is formed without
// dividing by any pivot, so that it holds where M is singular (on the spinodal one pivot is 0
// up to rounding): with the pivots d_l, adj(U)_ij = (prod_(l<i) d_l) g_ij (prod_(l>j) d_l) for
// i <= j, where g_jj = 1 and g_ij = -sum_(k=i+1..j) U_ik g_kj prod_(l=i+1..k-1) d_l (the
// numerators of the inverse's back substitution). Each cofactor is flushed as the determinant
// routine flushes a minor.
Matrix stability::adjugateCofactors(const Matrix& M)
{
    const std::size_t m = order(M);
    Matrix C = zeroMatrix(m);
    if (m == 0) return C;
    Matrix F(m);
    for (std::size_t i = 0; i < m; ++i) F[i].assign(M[i].begin(), M[i].begin() + static_cast<std::ptrdiff_t>(m));
    std::vector<std::size_t> perm;
    const double sign = decompose(F, m, &perm);

    // Products of the pivots before row i and after column j.
    std::vector<double> before(m, 1.0), after(m, 1.0);
    for (std::size_t i = 1; i < m; ++i) before[i] = before[i - 1] * F[i - 1][i - 1];
    for (std::size_t j = m - 1; j-- > 0;) after[j] = after[j + 1] * F[j + 1][j + 1];

    // adj(U), column by column; t_k holds g_kj prod_(l=i+1..k-1) d_l for the current row i.
    Matrix adjU = zeroMatrix(m);
    std::vector<double> t(m, 0.0);
    for (std::size_t j = 0; j < m; ++j) {
        t[j] = 1;
        adjU[j][j] = before[j] * after[j];
        for (std::size_t i = j; i-- > 0;) {
            double sum = 0;
            for (std::size_t k = i + 1; k <= j; ++k) sum = sum + F[i][k] * t[k];
            for (std::size_t k = i + 1; k <= j; ++k) t[k] = t[k] * F[i][i];
            t[i] = -sum;
            adjU[i][j] = (before[i] * t[i]) * after[j];
        }
    }

    // W = adj(U) L^-1, row by row from W L = adj(U); then C(perm[k], r) = det(P) W(r, k).
    std::vector<double> w(m);
    for (std::size_t r = 0; r < m; ++r) {
        for (std::size_t k = m; k-- > 0;) {
            double v = adjU[r][k];
            for (std::size_t l = k + 1; l < m; ++l) v = v - w[l] * F[l][k];
            w[k] = v;
        }
        for (std::size_t k = 0; k < m; ++k) C[perm[k]][r] = flushed(sign * w[k]);
    }
    return C;
}

} // namespace Globals
