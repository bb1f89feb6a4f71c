// The equation-of-state quantities shared by the spinodal and derivative matrices.
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals::stability {

std::vector<std::int64_t> presentSpecies(const MoleFractions& x)
{
    std::vector<std::int64_t> s;
    for (std::int64_t i = 0; i < 15; ++i)
        if (x[static_cast<std::size_t>(i)] > 0) s.push_back(i);
    return s;
}

Matrix zeroMatrix(std::size_t n) { return Matrix(n, std::vector<double>(n, 0.0)); }

MixtureState evaluateMixture(const MoleFractions& x, double w, double T, double V)
{
    MixtureState m;
    m.x = &x;
    m.w = w;
    m.T = T;
    m.V = V;
    m.A = aMixture(x, w, T);
    m.B = bMixture(x, w);
    m.sqrtT = std::sqrt(T);
    m.RT = R * T;
    m.L = std::log((V + m.B) / V);
    for (std::int64_t i = 0; i < 15; ++i)
        if (x[static_cast<std::size_t>(i)] > 0) m.s[m.n++] = i;
    // The second derivatives are symmetric, each pair formed once; only the NaCl-H2O pair of
    // A_ij sums its salinity terms in the order of its indices, so it is formed both ways.
    for (std::size_t p = 0; p < m.n; ++p) {
        m.Ai[p] = dAdn(m.s[p], x, w, T);
        m.Bi[p] = dBdn(m.s[p], x);
        for (std::size_t q = p; q < m.n; ++q) {
            m.Aij[p][q] = dAdn2(m.s[p], m.s[q], x, w, T);
            m.Bij[p][q] = dBdn2(m.s[p], m.s[q], x);
            m.Aij[q][p] = m.s[p] == 0 && m.s[q] == 1 ? dAdn2(m.s[q], m.s[p], x, w, T) : m.Aij[p][q];
            m.Bij[q][p] = m.Bij[p][q];
        }
    }
    return m;
}

} // namespace Globals::stability
