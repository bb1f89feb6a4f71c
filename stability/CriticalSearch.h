#pragma once
// The computations behind the critical-point and analysis windows, free of Qt so that
// they can be tested and timed on their own: the critical-point search (a secant search on
// the molar volume along the spinodal) and the table of the critical-point function over a
// scan of molar volumes. Both work on top of the stability mathematics (ZeroFunction,
// SpinodalTemperature) and show nothing.
#include "model/Globals.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace Critical {

// A critical point, or the last estimate of a search that found none.
struct CriticalPoint {
    double V = 0;               // molar volume, cm3/mol (0 after a divergence)
    double T = 0;               // spinodal temperature at V, K (0 when there is none)
    double P = 0;               // pressure at (T, V), MPa; 0 unless T > 0 and V > 0
    std::int64_t counter = 0;   // 1011 converged, 1002 diverged, 1001 passes or time exhausted, 2000 pure fluid
    // A result to show: the search converged on a zero of the critical-point function that is a
    // critical point (the cubic form along the spinodal's null vector vanishes), V has a spinodal
    // temperature (IsSpinodalTemperature), lies above the co-volume, and the pressure is above 0.
    bool found = false;
};

// Whether T, returned by the spinodal-temperature search at V, is a spinodal temperature, the
// limit of stability of the fluid at V: the spinodal matrix is positive definite just above T
// (1e-5 relative) and not just below. A root of the determinant where a second eigenvalue
// crosses 0, with the fluid unstable on both sides, is none; nor is a temperature where the
// matrix is rounding noise (next to the co-volume) and its definiteness cannot be told.
bool IsSpinodalTemperature(const MoleFractions& x, double w, double T, double V);

// A fluid is pure when one of its mole fractions is exactly 1.
bool IsPureFluid(const MoleFractions& x);

// A pure fluid's critical point lies at its critical molar volume Vc (= b/k of the
// Redlich-Kwong fluid); only the spinodal temperature there is searched.
CriticalPoint PureCriticalPoint(const MoleFractions& x, double w, double Vc);

// The longest a critical-point search may run. Every pass costs one critical-point function,
// that is up to three spinodal searches; for a fluid of many species a secant that wanders
// between branches of the spinodal can take all 1001 passes, each a fraction of a millisecond
// to a few milliseconds, blocking the window. A search still running after this time ends as one
// that ran out of passes.
inline constexpr std::chrono::milliseconds SearchTimeLimit{5000};

// A mixture's critical point: secant search on V for a zero of the critical-point function
// (Globals::ZeroFunction) from the first guesses V1 and V2, at most 1001 passes and at most
// timeLimit, each step limited to a fifth of the current molar volume. A zero counts only where
// the cubic form of the Helmholtz energy along the spinodal's null vector vanishes: where the
// variable of the critical matrix's replaced row has no part in that vector, the determinant
// vanishes without a critical point, and the search starts again with the row of the largest
// component replaced. Whatever stopped the secant (a step within the tolerance, a value of 0 or a
// step of 0), its molar volume is a result only where the function changes sign within 1e-8 of
// it on one branch of the spinodal: a step is also small where the function is huge (next to the
// co-volume), and a branch jump changes its sign without a zero. A search that stops elsewhere,
// at a pressure of 0 or less, or that ran out of passes or time (counter 1001, the last estimate
// kept), has found nothing. A time limit beyond the clock's range means none.
CriticalPoint CriticalPointSearch(const MoleFractions& x, double w, double V1, double V2,
                                  std::chrono::milliseconds timeLimit = SearchTimeLimit);

// One row of the analysis table: a molar volume with its spinodal temperature, the pressure
// there and the critical-point function; `found` is false where V has no spinodal temperature
// (none of 0.1 K or more, or one that IsSpinodalTemperature refuses).
struct AnalysisRow {
    std::int64_t V = 0;   // cm3/mol
    double T = 0;         // K
    double P = 0;         // MPa
    double Z = 0;         // determinant of the critical matrix
    bool found = false;
};

inline constexpr int AnalysisRowCount = 250;

// The 250 rows of the analysis: V = m + 2, m + 4, ..., m + 500 with m the integer part of b + 4.
// Empty when b + 4 is not a number or too large for a 64-bit integer table.
std::vector<AnalysisRow> AnalysisTable(const MoleFractions& x, double w);

}  // namespace Critical
