// The spinodal matrix: second derivatives at constant T of the Helmholtz energy of one mole of
// the mixture,
//   F = RT sum n_i ln n_i - n RT ln((V - B)/V) - A L/(B sqrt(T)) + (terms linear in n),
// L = ln((V + B)/V), with respect to V and the mole numbers of the present species after the
// first. Its determinant vanishes on the spinodal, the limit of stability of the fluid.
#include <bit>
#include <cmath>
#include <cstdint>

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

// The terms of F_ij = d2F/dn_i dn_j at constant V (J mol^-2) at positions p, q, each as it
// enters the sum.
struct PairTerms {
    double attraction = 0;   // through A/B
    double crossPQ = 0;      // B_i A_j and B_j A_i through L
    double crossQP = 0;
    double rest[4] = {};     // the other terms through L, then the repulsion
};

PairTerms pairTerms(const MixtureState& m, std::size_t p, std::size_t q)
{
    const double V = m.V, B = m.B, A = m.A, sT = m.sqrtT, RT = m.RT;
    const double Ai = m.Ai[p], Bi = m.Bi[p], Aj = m.Ai[q], Bj = m.Bi[q];
    const double Aij = m.Aij[p][q], Bij = m.Bij[p][q];
    const double bracket = (-Aij + (Bj * Ai + Bi * Aj) / B) + (A / B) * (Bij - (2 * Bi * Bj) / B);
    PairTerms t;
    t.attraction = (bracket * m.L) / (B * sT);
    t.crossPQ = (Bi * Aj) / (B * sT * (V + B));
    t.crossQP = (Bj * Ai) / (B * sT * (V + B));
    t.rest[0] = (((2 * Bi * Bj) / B - Bij) * A) / (B * sT * (V + B));
    t.rest[1] = (Bi * Bj * A) / (B * sT * ((V + B) * (V + B)));
    t.rest[2] = (RT * (Bi + Bj)) / (V - B);                                 // repulsion
    t.rest[3] = (RT * ((Bi * Bj) / (V - B) + Bij)) / (V - B);
    return t;
}

// F_ij at (p, q) from its terms, or at (q, p) from the terms of (p, q) when `swapped`.
double sumPairTerms(const PairTerms& t, bool swapped)
{
    double r = t.attraction;
    r = r - (swapped ? t.crossQP : t.crossPQ);
    r = r - (swapped ? t.crossPQ : t.crossQP);
    for (const double term : t.rest) r = r + term;
    return r;
}

bool sameBits(double u, double v) { return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v); }

// Whether the terms of (q, p) are those of (p, q) with the two cross terms exchanged: every term
// is a sum or product of the same factors either way round, provided the second derivatives
// agree and doubling B_i does not overflow (always, but for arguments far outside the model).
bool sharesPairTerms(const MixtureState& m, std::size_t p, std::size_t q)
{
    const double Bi = m.Bi[p], Bj = m.Bi[q];
    return sameBits(m.Aij[p][q], m.Aij[q][p]) && sameBits(m.Bij[p][q], m.Bij[q][p]) && sameBits(2 * Bi * Bj, 2 * Bj * Bi);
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
    // The block is formed pair by pair: the divisions of (p, q) serve (q, p) as well.
    for (std::size_t p = 1; p < n; ++p) {
        const PairTerms diagonal = pairTerms(m, p, p);
        M[p][p] = sumPairTerms(diagonal, false) + m.RT / (*m.x)[static_cast<std::size_t>(m.s[p])];   // ideal mixing
        for (std::size_t q = p + 1; q < n; ++q) {
            const PairTerms t = pairTerms(m, p, q);
            M[p][q] = sumPairTerms(t, false);
            M[q][p] = sharesPairTerms(m, p, q) ? sumPairTerms(t, true) : sumPairTerms(pairTerms(m, q, p), false);
        }
    }
    return M;
}

Matrix SpinodalMatrix(const MoleFractions& x, double w, double T, double V)
{
    return stability::spinodalMatrix(stability::evaluateMixture(x, w, T, V));
}

} // namespace Globals
