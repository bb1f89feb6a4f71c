// Internal helpers of the stability mathematics (not part of the public API).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stability/Stability.h"

namespace Globals::stability {

inline constexpr double R = 8.314472;         // J/(mol K) = MPa cm3/(mol K)
inline constexpr double Celsius = 273.15;

inline bool validSpecies(std::int64_t i) { return i >= 0 && i < 15; }

// The present species (x_i > 0; NaN and negative entries are absent), in species order.
std::vector<std::int64_t> presentSpecies(const MoleFractions& x);

// Whether a and b are both non-zero numbers of opposite sign (NaN has no sign).
inline bool oppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// An n x n matrix of zeros.
Matrix zeroMatrix(std::size_t n);

// The determinant of M with each row first divided by its largest magnitude: the sign of
// det(M), never flushed to 0, and of a size that compares across states (about 1 for a
// well-conditioned matrix, near 0 for a nearly singular one). Where the determinant routine's
// 1e-12 flush reads a whole range as 0 (very large molar volumes), its sign still tells the
// two sides of a root apart.
double scaledDeterminant(Matrix M);

// Whether a symmetric matrix is positive definite: its LDL^T pivots after scaling it to a unit
// diagonal, in order. A pivot within rounding of 0 (as next to the co-volume, where the
// repulsion terms dwarf everything else and the pivots are their rounding noise) decides
// nothing.
enum class Definiteness { Positive, NotPositive, Undecided };
Definiteness definiteness(const Matrix& M);

// The cofactor matrix of M (see CofactorMatrix) from one LU decomposition: O(N^3) operations
// instead of N^2 minors of O(N^3) each, equal to the minors up to rounding, also where M is
// singular.
Matrix adjugateCofactors(const Matrix& M);

// The cofactors of a spinodal matrix as the critical matrix weighs its derivatives with them:
// from the minors up to order 4, from the adjugate beyond.
Matrix spinodalCofactors(const Matrix& M);

// Everything the stability matrices need of the equation of state at one (x, w, T, V), with
// the first and second composition derivatives at the present species (indexed by position
// p = 0..N-1, p = 0 being the species whose mole number is held constant). Formed once, it
// serves the spinodal matrix and all derivative matrices at the same state.
struct MixtureState {
    const MoleFractions* x = nullptr;
    double w = 0, T = 0, V = 0;
    double A = 0, B = 0, sqrtT = 0, RT = 0;
    double L = 0;                                   // ln((V + B)/V)
    std::size_t n = 0;                              // number of present species N
    std::array<std::int64_t, 15> s{};               // species index of position p
    // A_i, B_i, A_ij, B_ij; only the first N (N x N) entries are formed and read.
    std::array<double, 15> Ai, Bi;
    std::array<std::array<double, 15>, 15> Aij, Bij;
    std::size_t size() const { return n; }
};

// Calls aMixture and then bMixture (which refill Globals::a, Globals::b and the species
// tables that the derivatives read) before any composition derivative.
MixtureState evaluateMixture(const MoleFractions& x, double w, double T, double V);

// The spinodal matrix at the state m (see SpinodalMatrix).
Matrix spinodalMatrix(const MixtureState& m);
// The derivative matrix at the state m with respect to V, and with respect to the mole number
// of the species at position r (see DerivativeMatrix), written into D (resized to N x N).
void volumeDerivativeMatrix(const MixtureState& m, Matrix& D);
void speciesDerivativeMatrix(const MixtureState& m, std::size_t r, Matrix& D);

} // namespace Globals::stability
