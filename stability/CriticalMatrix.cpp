// The critical matrix: the spinodal matrix with its last row replaced by the gradient of its
// determinant. At a spinodal temperature both determinants vanish together only at a critical
// point.
#include "stability/StabilityInternal.h"

namespace Globals {

Matrix stability::spinodalCofactors(const Matrix& M)
{
    // Up to order 4 the minors cost no more than one decomposition and are kept; beyond, the
    // adjugate spares the N^2 minors of O(N^3) each (for fifteen species 225 of order 14).
    constexpr std::size_t DirectCofactorsUpToOrder = 4;
    return M.size() <= DirectCofactorsUpToOrder ? CofactorMatrix(M) : adjugateCofactors(M);
}

namespace {

// Jacobi's formula: d det M = sum over (k, l) of C(k, l) dM(k, l), C the cofactors of M.
double contract(const Matrix& D, const Matrix& C)
{
    double g = 0;
    for (std::size_t k = 0; k < C.size(); ++k)
        for (std::size_t l = 0; l < C.size(); ++l) g = g + D[k][l] * C[k][l];
    return g;
}

} // namespace

Matrix CriticalMatrix(const MoleFractions& x, double w, double T, double V)
{
    return CriticalMatrix(x, w, T, V, CriticalMatrixLastRow);
}

Matrix CriticalMatrix(const MoleFractions& x, double w, double T, double V, std::size_t row)
{
    // One evaluation of the mixture serves the spinodal matrix and every derivative matrix.
    const stability::MixtureState m = stability::evaluateMixture(x, w, T, V);
    Matrix M = stability::spinodalMatrix(m);
    const std::size_t n = M.size();
    if (n == 0) return M;
    // The cofactors never come from an inverse: at the spinodal M is singular.
    const Matrix C = stability::spinodalCofactors(M);
    std::vector<double> gradient(n, 0.0);
    // Position 0 is the molar volume; position p >= 1 the mole number of species s_p.
    Matrix D;
    for (std::size_t p = 0; p < n; ++p) {
        if (p == 0)
            stability::volumeDerivativeMatrix(m, D);
        else
            stability::speciesDerivativeMatrix(m, p, D);
        gradient[p] = contract(D, C);
    }
    M[row < n ? row : n - 1] = gradient;
    return M;
}

} // namespace Globals
