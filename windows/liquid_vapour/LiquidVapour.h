#pragma once
// Liquid-vapour equilibrium of the bulk fluid at a given temperature and bulk molar volume:
// the ideal first approach, the iteration on the pressure and the verdict on what it found.
// Plain functions over the shared state of the model (no Qt), so that they can be tested and
// timed apart from the window.
//
// Phase X is the liquid-like phase, phase Y the vapour-like one. The bulk fluid z, of molar
// volume Vb, splits into a mole fraction nv of phase Y and 1 - nv of phase X:
//   z = (1 - nv) x + nv y   (mass balance)
//   Vb = (1 - nv) VmX + nv VmY   (lever rule on a molar basis)
// and vf = nv VmY / Vb is the share of the bulk volume that phase Y takes.
#include "model/Globals.h"

#include <cstdint>
#include <optional>

namespace LiquidVapour {

// The vapour share of the ideal first approach.
inline constexpr double StartVapourFraction = 0.5;
// The iteration makes at most MaximumPasses + 1 passes.
inline constexpr std::int64_t MaximumPasses = 10000;

// The ideal first approach at temperature T (K). Stores T in Globals::TempKelvin and the start
// pressure, the mean of Raoult's bubble-point and dew-point estimates of the bulk fluid, in
// Globals::PresMPa; replaces Globals::K_liq_vap by Wilson's coefficients at that pressure and
// writes the compositions of an ideal flash with vapour share StartVapourFraction, each
// normalised to sum 1, into Globals::xgas and Globals::ygas. Returns the start pressure (MPa).
// A start pressure or a coefficient that is not a finite number makes no first approach: then
// nothing is stored and nothing is returned.
std::optional<double> FirstApproach(double T);

// NoSpecies: the bulk fluid holds no species, so there is nothing to split and no pass is made.
enum class Outcome { Converged, Diverged, Exhausted, NoSpecies };

// What the last pass of the iteration found. x and y are one update ahead of VmX, VmY, phiX
// and phiY, which were evaluated for the compositions the pass started from.
struct Iteration {
    Outcome outcome = Outcome::Exhausted;
    std::int64_t n = 0;      // passes made minus 1
    double P = 0;            // pressure, MPa
    double f = 0;            // residual of the last update: sum x - sum y before normalising
    double drift = 0;        // largest change of a mole fraction in the last update
    double VmX = 0, VmY = 0; // molar volumes of phase X and phase Y, cm3/mol
    double vf = 0;           // share of the bulk volume taken by phase Y
    bool balanced = false;   // vf of the last pass from the lever rule (else kept from before)
    Globals::SpeciesArray phiX{}, phiY{};
    MoleFractions x{}, y{};
};

// The flash of the bulk fluid (Globals::fraction, salinity Globals::massNaCl) at temperature T
// (K) and bulk molar volume Vb (cm3/mol), iterated on the pressure from P0 (MPa) with the
// start vapour volume fraction vf0 and the distribution coefficients in Globals::K_liq_vap,
// which it overwrites in every pass. Writes nothing else of the shared state itself.
Iteration Iterate(double Vb, double T, double P0, double vf0);

enum class Verdict { Solution, NoSolution, PossibleTrivial, FractionOutOfRange };

// Judges the iteration for the bulk composition z. A run that reached no two-phase state of
// the bulk fluid is NoSolution, whatever its volume fractions; the volume fractions, the
// trivial-solution tests and the pass count judge only a state that was reached.
Verdict Judge(const Iteration& it, const MoleFractions& z);

} // namespace LiquidVapour
