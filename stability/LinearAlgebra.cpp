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

} // namespace

double Det_LU_Decomposition(Matrix& M)
{
    const std::size_t m = order(M);
    if (m == 0) return 1;
    std::vector<double> s = rowScales(M, m);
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
            d = -d;
            s[p] = s[j];
        }
        // A zero pivot is replaced by a tiny one so the decomposition can go on.
        if (M[j][j] == 0) M[j][j] = 1e-30;
        if (j + 1 < m) {
            const double r = 1 / M[j][j];
            for (std::size_t i = j + 1; i < m; ++i) M[i][j] = M[i][j] * r;
        }
    }

    double det = d;
    for (std::size_t k = 0; k < m; ++k) det = det * M[k][k];
    return std::fabs(det) <= 1e-12 ? 0 : det;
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

} // namespace Globals
