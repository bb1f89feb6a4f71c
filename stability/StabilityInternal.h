// Internal helpers of the stability mathematics (not part of the public API).
#pragma once

#include <cstdint>
#include <vector>

#include "stability/Stability.h"

namespace Globals::stability {

inline constexpr double R = 8.314472;         // J/(mol K) = MPa cm3/(mol K)
inline constexpr double Celsius = 273.15;

inline bool validSpecies(std::int64_t i) { return i >= 0 && i < 15; }

// The present species (x_i > 0; NaN and negative entries are absent), in species order.
std::vector<std::int64_t> presentSpecies(const MoleFractions& x);

// An n x n matrix of zeros.
Matrix zeroMatrix(std::size_t n);

// Everything the stability matrices need of the equation of state at one (x, w, T, V), with
// the first and second composition derivatives at the present species (indexed by position
// p = 0..N-1, p = 0 being the species whose mole number is held constant).
struct MixtureState {
    const MoleFractions* x = nullptr;
    double w = 0, T = 0, V = 0;
    double A = 0, B = 0, sqrtT = 0, RT = 0;
    std::vector<std::int64_t> s;        // species index of position p
    std::vector<double> Ai, Bi;         // A_i, B_i
    Matrix Aij, Bij;                    // A_ij, B_ij
    std::size_t size() const { return s.size(); }
};

// Calls aMixture and then bMixture (which refill Globals::a, Globals::b and the species
// tables that the derivatives read) before any composition derivative.
MixtureState evaluateMixture(const MoleFractions& x, double w, double T, double V);

} // namespace Globals::stability
