#pragma once
// Bubble and dew points of the bulk fluid: the ideal first approach, the iteration on equal
// fugacities and the verdict on what the iteration found. Plain functions over the shared
// state of the model (no Qt), so that they can be tested and timed apart from the window.
//
// Phase X is the liquid-like phase, phase Y the vapour-like one. In Liquid mode (bubble
// point, PhaseFlag 0) the bulk fluid is phase X and the vapour in equilibrium with it is
// sought; in Vapour mode (dew point, PhaseFlag 1) the bulk fluid is phase Y.
#include "model/Globals.h"

#include <cstdint>
#include <optional>

namespace Homogenization {

// The quantity typed by the user; the other one is sought.
enum class Given { Temperature, Pressure };

inline constexpr std::int64_t LiquidMode = 0;
inline constexpr std::int64_t VapourMode = 1;

// Start temperature (K) of the iteration when the pressure is given.
inline constexpr double StartTemperature = 298.15;
// The iteration makes at most MaximumPasses + 1 passes.
inline constexpr std::int64_t MaximumPasses = 10000;

// The ideal first approach. Stores the given temperature (kelvin) or pressure (MPa) in
// Globals::TempKelvin / Globals::PresMPa, with the Raoult estimate of the pressure when the
// temperature is given or 298.15 K when the pressure is given; replaces Globals::K_liq_vap by
// the Wilson coefficients there and writes the normalised start compositions of both phases
// into Globals::xgas and Globals::ygas. Returns the start value of the quantity sought.
// A pressure, coefficient or start composition that is not a finite number makes no first
// approach: then nothing is stored and nothing is returned.
std::optional<double> FirstApproach(Given given, double kelvin, double pressure, std::int64_t PhaseFlag);

enum class Outcome { Converged, Diverged, Exhausted };

// What the last pass of the iteration found. The compositions of that pass are left in
// Globals::xgas and Globals::ygas; phiX and phiY belong to the compositions it started from.
struct Iteration {
    Outcome outcome = Outcome::Exhausted;
    std::int64_t n = 0;      // passes made minus 1
    double u = 0;            // the value found: pressure (MPa) or temperature (K)
    double T = 0, P = 0;     // state of the last evaluation
    double f = 0;            // residual of the last pass: sum x - sum y
    double drift = 0;        // largest change of a mole fraction in the last pass (NaN if one is NaN)
    double VmX = 0, VmY = 0; // molar volumes of phase X and phase Y, cm3/mol
    Globals::SpeciesArray phiX{}, phiY{};
};

// The iteration on the quantity sought from the start value u0. The given temperature or
// pressure is read from Globals::TempKelvin / Globals::PresMPa (as the first approach left
// them), the start compositions from Globals::xgas and Globals::ygas. Leaves the distribution
// coefficients of the last pass in Globals::K_liq_vap. It converges when the secant on u has
// settled and the compositions no longer move; a run that does not get there within the pass
// limit is exhausted.
Iteration Iterate(Given given, double u0, std::int64_t PhaseFlag);

enum class Verdict { Solution, NoSolution, PossibleTrivial };

// Judges the iteration for the bulk composition z (the phase compositions are read from
// Globals::xgas and Globals::ygas).
Verdict Judge(const Iteration& it, const MoleFractions& z);

} // namespace Homogenization
