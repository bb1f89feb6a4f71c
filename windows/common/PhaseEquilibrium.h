#pragma once
// What the two phase-equilibrium iterations (homogenization and liquid-vapour) share: the state
// of one phase from the roots of the cubic, the distribution coefficients that equal fugacities
// ask for, the fugacities shown, the secant pass and its stopping test, and the judgements of
// a solution that hold for both. Plain
// functions over the shared state of the model (no Qt), so that the benches can compile them.
//
// Phase X is the liquid-like phase, phase Y the vapour-like one.
#include "model/Globals.h"

#include <cstdint>

namespace PhaseEquilibrium {

// A secant step this large means the iteration has run away.
inline constexpr double DivergedStep = 1e300;
// At a solution the sums of the two phases agree this closely: the step test alone also stops
// on a plateau of the residual far from any root, or in the rounding noise of the cubic at
// very low pressures. The residual changes by about its relative change of the pressure, so
// 1e-6 keeps the value found good to the digits shown.
inline constexpr double ResidualTolerance = 1e-6;

// Molar volume (cm3/mol) of phase x at (T, P), salinity Globals::massNaCl, and its fugacity
// coefficients in phi: rootMode 2 picks the smallest real root (liquid-like), 0 the largest
// (vapour-like).
double PhaseState(const MoleFractions& x, double T, double P, std::int64_t rootMode, Globals::SpeciesArray& phi);

// The distribution coefficients K_i = y_i / x_i = phiX_i / phiY_i at which the fugacities of
// both phases are equal; a phiY_i of 0 or below cannot divide and gives K_i = 1.
Globals::SpeciesArray DistributionCoefficients(const Globals::SpeciesArray& phiX, const Globals::SpeciesArray& phiY);

// Fugacities x_i phi_i P of one phase, MPa.
Globals::SpeciesArray PhaseFugacities(const MoleFractions& x, const Globals::SpeciesArray& phi, double P);

// One pass of the secant on a positive unknown u with residual f: the half secant step from
// lastStep (Globals::HalfSecantStep), after which (u_prev, f_prev) hold the point left. A step
// that would take u to 0 or below halves the old u instead. A residual of 0 asks for no step
// (the secant's limit; its formula would divide 0 by 0 when the last residual was 0 too).
// Returns the step.
double SecantAdvance(double& u, double& u_prev, double f, double& f_prev, double lastStep);

// The secant has settled: its step is below 1e-12 of u, or the residual f is exactly 0.
bool Settled(double step, double u, double f);

// The largest change of a mole fraction of either phase in one composition update, from x0,
// y0 to x, y (NaN if any change is NaN). Near a critical point the secant can settle while
// the compositions still move: the coefficients of a pass then belong to other phases than
// the fractions it leaves.
double LargestChange(const MoleFractions& x0, const MoleFractions& y0, const MoleFractions& x, const MoleFractions& y);

// The compositions no longer move: drift, the largest change of a mole fraction in the last
// update, is within tolerance (false for NaN).
bool CompositionSettled(double drift, double tolerance = ResidualTolerance);

// A phase of the equation of state at salinity Globals::massNaCl: a molar volume V above the
// co-volume of its composition x and a finite positive density. Below the co-volume the
// cubic still has roots, but no fluid: the fugacity routine returns its guard values there.
bool PhysicalPhase(const MoleFractions& x, double V);

// One two-phase state, as both windows judge it: the sums of the two phases agree within
// ResidualTolerance (equal fugacities), the compositions no longer move (CompositionSettled),
// at a finite positive pressure P, between two physical phases, x at VmX and y at VmY.
bool EquilibriumState(double f, double drift, double P, const MoleFractions& x, double VmX, const MoleFractions& y,
                      double VmY);

// A number that is neither infinite nor NaN, and above 0.
bool FinitePositive(double v);

// Every entry is a finite number.
bool AllFinite(const Globals::SpeciesArray& v);

// The ideal first approach is made only from a finite start pressure (MPa) and finite
// distribution coefficients: an overflowing vapour-pressure line, or a pressure too small for
// Wilson's estimate, gives no state to start from, and the window leaves the first approach
// empty rather than show Inf or NaN.
bool UsableFirstApproach(double P, const Globals::SpeciesArray& K);

// Both phases found may be one and the same fluid. Only the first species present in the bulk
// z is judged: for a mixture, fractions of it in x and y that differ by less than 1e-4, or
// molar volumes VmX and VmY within 1 % of VmX; for a pure fluid, such molar volumes.
bool PossiblyTrivial(const MoleFractions& x, const MoleFractions& y, double VmX, double VmY, const MoleFractions& z);

} // namespace PhaseEquilibrium
