// The spinodal matrix: second derivatives at constant T of the Helmholtz energy of one mole of
// the mixture,
//   F = RT sum n_i ln n_i - n RT ln((V - B)/V) - A L/(B sqrt(T)) + (terms linear in n),
// L = ln((V + B)/V), with respect to V and the mole numbers of the present species after the
// first. Its determinant vanishes on the spinodal, the limit of stability of the fluid.
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals {

namespace {

using stability::MixtureState;

// F_VV = -dP/dV, MPa cm^-3.
double F_VV(const MixtureState& m)
{
    const double V = m.V, B = m.B;
    return -(m.A * (2 * V + B)) / (m.sqrtT * (V * V) * ((V + B) * (V + B))) + m.RT / ((V - B) * (V - B));
}

// F_Vi = -dP/dn_i, MPa mol^-1, at position p.
double F_Vi(const MixtureState& m, std::size_t p)
{
    const double V = m.V, B = m.B, Ai = m.Ai[p], Bi = m.Bi[p];
    double r = Ai / (V * (V + B) * m.sqrtT);
    r = r - (m.A * Bi) / (V * ((V + B) * (V + B)) * m.sqrtT);
    r = r - m.RT / (V - B);
    return r - (m.RT * Bi) / ((V - B) * (V - B));
}

// F_ij = d2F/dn_i dn_j at constant V, J mol^-2, at positions p, q.
double F_ij(const MixtureState& m, std::size_t p, std::size_t q)
{
    const double V = m.V, B = m.B, A = m.A, sT = m.sqrtT, RT = m.RT;
    const double Ai = m.Ai[p], Bi = m.Bi[p], Aj = m.Ai[q], Bj = m.Bi[q];
    const double Aij = m.Aij[p][q], Bij = m.Bij[p][q];
    const double L = m.L;
    const double bracket = (-Aij + (Bj * Ai + Bi * Aj) / B) + (A / B) * (Bij - (2 * Bi * Bj) / B);
    double r = (bracket * L) / (B * sT);                                    // attraction, through A/B
    r = r - (Bi * Aj) / (B * sT * (V + B));                                 // ... and through L
    r = r - (Bj * Ai) / (B * sT * (V + B));
    r = r + (((2 * Bi * Bj) / B - Bij) * A) / (B * sT * (V + B));
    r = r + (Bi * Bj * A) / (B * sT * ((V + B) * (V + B)));
    r = r + (RT * (Bi + Bj)) / (V - B);                                     // repulsion
    r = r + (RT * ((Bi * Bj) / (V - B) + Bij)) / (V - B);
    if (p == q) r = r + RT / (*m.x)[static_cast<std::size_t>(m.s[p])];     // ideal mixing
    return r;
}

} // namespace

Matrix stability::spinodalMatrix(const MixtureState& m)
{
    const std::size_t n = m.size();
    Matrix M = zeroMatrix(n);
    if (n == 0) return M;
    M[0][0] = F_VV(m);
    for (std::size_t p = 1; p < n; ++p) {
        M[0][p] = F_Vi(m, p);
        M[p][0] = M[0][p];
    }
    for (std::size_t p = 1; p < n; ++p)
        for (std::size_t q = 1; q < n; ++q)
            M[p][q] = F_ij(m, p, q);
    return M;
}

Matrix SpinodalMatrix(const MoleFractions& x, double w, double T, double V)
{
    return stability::spinodalMatrix(stability::evaluateMixture(x, w, T, V));
}

} // namespace Globals
