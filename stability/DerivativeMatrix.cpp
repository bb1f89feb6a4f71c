// The derivative matrix: the spinodal matrix differentiated once more, with respect to the
// molar volume or to the mole number of one species; its entries are third derivatives of the
// Helmholtz energy at constant T, in the layout of the spinodal matrix.
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals {

namespace {

using stability::MixtureState;

// F_VVV = d F_VV/dV, MPa cm^-6.
double F_VVV(const MixtureState& m)
{
    const double V = m.V, B = m.B, VB = V + B;
    const double attraction = (2 * m.A * (((2 * V + B) * (2 * V + B)) / (V * VB) - 1)) / (m.sqrtT * (V * V) * (VB * VB));
    const double VmB = V - B;
    return attraction - (2 * m.RT) / (VmB * VmB * VmB);
}

// F_VVi = d F_VV/dn_i, MPa cm^-3 mol^-1, at position p.
double F_VVi(const MixtureState& m, std::size_t p)
{
    const double V = m.V, B = m.B, VB = V + B, VmB = V - B, Ai = m.Ai[p], Bi = m.Bi[p];
    double r = -((2 * V + B) * Ai) / (m.sqrtT * (V * V) * (VB * VB));
    r = r + ((3 * V + B) * m.A * Bi) / (m.sqrtT * (V * V) * (VB * VB * VB));
    return r + m.RT * (1 / (VmB * VmB) + (2 * Bi) / (VmB * VmB * VmB));
}

// F_Vij = d F_ij/dV, MPa mol^-2, at positions p, q (the ideal-mixing part of F_ij has no V).
double F_Vij(const MixtureState& m, std::size_t p, std::size_t q)
{
    const double V = m.V, B = m.B, A = m.A, sT = m.sqrtT, RT = m.RT, VB = V + B, VmB = V - B;
    const double Ai = m.Ai[p], Bi = m.Bi[p], Aj = m.Ai[q], Bj = m.Bi[q];
    const double Aij = m.Aij[p][q], Bij = m.Bij[p][q];
    double r = Aij / (sT * V * VB);                                         // from L
    r = r - (Ai * Bj + Aj * Bi) / (sT * B * V * VB);
    r = r - (A * (Bij - (2 * Bi * Bj) / B)) / (sT * B * V * VB);
    r = r + (Ai * Bj) / (sT * B * (VB * VB));                               // from 1/(V + B)
    r = r + (Aj * Bi) / (sT * B * (VB * VB));
    r = r - (A * ((2 * Bi * Bj) / B - Bij)) / (sT * B * (VB * VB));
    r = r - (2 * A * Bi * Bj) / (sT * B * (VB * VB * VB));
    r = r - (RT * (Bi + Bj)) / (VmB * VmB);                                 // repulsion
    r = r - (RT * Bij) / (VmB * VmB);
    return r - (2 * RT * Bi * Bj) / (VmB * VmB * VmB);
}

// F_ijk = d F_ij/dn_k, J mol^-3, at positions p, q, r.
double F_ijk(const MixtureState& m, std::size_t p, std::size_t q, std::size_t r)
{
    const MoleFractions& x = *m.x;
    const double V = m.V, B = m.B, A = m.A, sT = m.sqrtT, RT = m.RT, VB = V + B, VmB = V - B;
    const double Ai = m.Ai[p], Aj = m.Ai[q], Ak = m.Ai[r], Bi = m.Bi[p], Bj = m.Bi[q], Bk = m.Bi[r];
    const double Aij = m.Aij[p][q], Aik = m.Aij[p][r], Ajk = m.Aij[q][r];
    const double Bij = m.Bij[p][q], Bik = m.Bij[p][r], Bjk = m.Bij[q][r];
    const std::int64_t i = m.s[p], j = m.s[q], k = m.s[r];
    const double Aijk = dAdn3(i, j, k, x, m.w, m.T), Bijk = dBdn3(i, j, k, x);

    const double S_AB = (Ai * Bjk + Aj * Bik) + Ak * Bij;
    const double S_AA = (Aij * Bk + Aik * Bj) + Ajk * Bi;
    const double S_ABB = (Ai * Bj * Bk + Aj * Bi * Bk) + Ak * Bi * Bj;
    const double S_BB = (Bi * Bjk + Bj * Bik) + Bk * Bij;
    const double P_B = Bi * Bj * Bk;
    const double B2 = B * B, B3 = B2 * B, B4 = B2 * B2;

    // c0: third derivative of -A/(B sqrt(T)); c1..c3: the terms in which L is differentiated.
    const double c0 = ((((-Aijk / (sT * B) + S_AA / (sT * B2)) + (S_AB + A * Bijk) / (sT * B2)) - (2 * S_ABB) / (sT * B3)) -
                       (2 * A * S_BB) / (sT * B3)) + (6 * A * P_B) / (sT * B4);
    const double c1 = ((((-(A * Bijk) / (sT * B) - S_AA / (sT * B)) - S_AB / (sT * B)) + (2 * S_ABB) / (sT * B2)) +
                       (2 * A * S_BB) / (sT * B2)) - (6 * A * P_B) / (sT * B3);
    const double c2 = (S_ABB / (sT * B) + (A * S_BB) / (sT * B)) - (3 * A * P_B) / (sT * B2);
    const double c3 = -(2 * A * P_B) / (sT * B);

    const double L = m.L;
    double f = ((L * c0 + c1 / VB) + c2 / (VB * VB)) + c3 / (VB * VB * VB);
    f = f + (RT * ((Bij + Bik) + Bjk)) / VmB;                                // repulsion
    f = f + (RT * ((Bi * Bj + Bi * Bk) + Bj * Bk)) / (VmB * VmB);
    f = f + (RT * Bijk) / VmB;
    f = f + (RT * S_BB) / (VmB * VmB);
    f = f + (2 * RT * P_B) / (VmB * VmB * VmB);
    if (i == j && j == k) {                                                  // ideal mixing
        const double xi = x[static_cast<std::size_t>(i)];
        f = f - RT / (xi * xi);
    }
    return f;
}

} // namespace

void stability::volumeDerivativeMatrix(const MixtureState& m, Matrix& D)
{
    const std::size_t n = m.size();
    D.resize(n);
    for (auto& row : D) row.resize(n);
    if (n == 0) return;
    D[0][0] = F_VVV(m);
    for (std::size_t p = 1; p < n; ++p) {
        D[0][p] = F_VVi(m, p);
        D[p][0] = D[0][p];
        for (std::size_t q = 1; q < n; ++q) D[p][q] = F_Vij(m, p, q);
    }
}

void stability::speciesDerivativeMatrix(const MixtureState& m, std::size_t r, Matrix& D)
{
    const std::size_t n = m.size();
    D.resize(n);
    for (auto& row : D) row.resize(n);
    if (n == 0) return;
    D[0][0] = F_VVi(m, r);
    for (std::size_t p = 1; p < n; ++p) {
        D[0][p] = F_Vij(m, r, p);
        D[p][0] = D[0][p];
        for (std::size_t q = 1; q < n; ++q) D[p][q] = F_ijk(m, r, p, q);
    }
}

Matrix DerivativeMatrix(std::int64_t k, const MoleFractions& x, double w, double T, double V)
{
    const MixtureState m = stability::evaluateMixture(x, w, T, V);
    const std::size_t n = m.size();
    Matrix D = stability::zeroMatrix(n);
    if (k == -1) {
        stability::volumeDerivativeMatrix(m, D);
        return D;
    }
    // The matrix is formed over the present species only: an absent species, or an index
    // outside 0..14, gives the zero matrix.
    for (std::size_t r = 0; r < n; ++r)
        if (m.s[r] == k) stability::speciesDerivativeMatrix(m, r, D);
    return D;
}

} // namespace Globals
