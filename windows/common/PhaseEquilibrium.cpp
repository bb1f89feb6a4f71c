/*
 * Building blocks of the two equilibrium iterations, working on the model's shared globals.
 * PhaseState solves the cubic for one phase and copies out the coefficients that
 * Globals::Fugacities leaves in Globals::Coefficient. DistributionCoefficients and PhaseFugacities
 * turn those coefficients into K values and fugacities. SecantAdvance and Settled drive the secant
 * on the unknown, and the remaining predicates judge whether a result is a real two-phase state.
 */
#include "windows/common/PhaseEquilibrium.h"

#include <algorithm>
#include <cmath>

namespace PhaseEquilibrium {

namespace {

// The relative step below which the secant has settled.
constexpr double Tolerance = 1e-12;
// Two phases may be one fluid when the fractions of the first species present differ by less
// than TrivialFraction, or their molar volumes by less than TrivialVolume (relative).
constexpr double TrivialFraction = 1e-4;
constexpr double TrivialVolume = 0.01;

} // namespace

double PhaseState(const MoleFractions& x, double T, double P, std::int64_t rootMode, Globals::SpeciesArray& phi)
{
    // Reads Globals::massNaCl, so the salinity must be set before the call.
    CubicRoots roots = Globals::Volume(x, Globals::massNaCl, T, P);
    const double V = Globals::VolumeChoice(roots, rootMode);
    Globals::Fugacities(x, Globals::massNaCl, T, P, V);
    // Copied out of the shared Globals::Coefficient so that the caller's phi stays with this
    // phase.
    phi = Globals::Coefficient;
    return V;
}

Globals::SpeciesArray DistributionCoefficients(const Globals::SpeciesArray& phiX, const Globals::SpeciesArray& phiY)
{
    Globals::SpeciesArray K{};
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
        K[i] = phiY[i] <= 0 ? 1 : phiX[i] / phiY[i];
    return K;
}

Globals::SpeciesArray PhaseFugacities(const MoleFractions& x, const Globals::SpeciesArray& phi, double P)
{
    Globals::SpeciesArray f{};
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
        f[i] = phi[i] * x[i] * P;
    return f;
}

double SecantAdvance(double& u, double& u_prev, double f, double& f_prev, double lastStep)
{
    // u_prev and f_prev are read by the step formula and are overwritten only after it.
    const double step = f == 0 ? 0 : Globals::HalfSecantStep(u, u_prev, f, f_prev, lastStep);
    u_prev = u;
    f_prev = f;
    u += step;
    // For example, u = 2 with a step of -3 would give -1, so the old u of 2 is restored and halved
    // to 1. The returned step stays -3.
    if (u <= 0)
        u = (u - step) / 2;
    return step;
}

// The relative test divides by u, which SecantAdvance keeps above 0. A residual of exactly 0 stops
// at once because the next step would be 0.
bool Settled(double step, double u, double f) { return std::fabs(step / u) < Tolerance || f == 0; }

double LargestChange(const MoleFractions& x0, const MoleFractions& y0, const MoleFractions& x, const MoleFractions& y)
{
    double largest = 0;
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        // Both phases are checked for each species. NaN is returned at once because
        // std::max(largest, NaN) keeps largest and would drop it.
        for (const double change : {std::fabs(x[i] - x0[i]), std::fabs(y[i] - y0[i])}) {
            if (std::isnan(change))
                return NAN;
            largest = std::max(largest, change);
        }
    }
    return largest;
}

bool CompositionSettled(double drift, double tolerance) { return drift <= tolerance; }

bool PhysicalPhase(const MoleFractions& x, double V)
{
    return FinitePositive(V) && V > Globals::bMixture(x, Globals::massNaCl) && FinitePositive(Globals::Density(x, V));
}

bool EquilibriumState(double f, double drift, double P, const MoleFractions& x, double VmX, const MoleFractions& y,
                      double VmY)
{
    return std::fabs(f) <= ResidualTolerance && CompositionSettled(drift) && FinitePositive(P)
        && PhysicalPhase(x, VmX) && PhysicalPhase(y, VmY);
}

bool FinitePositive(double v) { return std::isfinite(v) && v > 0; }

bool AllFinite(const Globals::SpeciesArray& v)
{
    return std::all_of(v.begin(), v.end(), [](double e) { return std::isfinite(e); });
}

bool UsableFirstApproach(double P, const Globals::SpeciesArray& K) { return std::isfinite(P) && AllFinite(K); }

bool PossiblyTrivial(const MoleFractions& x, const MoleFractions& y, double VmX, double VmY, const MoleFractions& z)
{
    // Measured relative to VmX: VmX = 100 and VmY = 100.5 differ by 0.5 % and count as close. A
    // VmX of 0 or below never counts as close.
    const bool closeVolumes = VmX > 0 && std::fabs((VmX - VmY) / VmX) < TrivialVolume;
    for (std::size_t s = 0; s < Globals::SpeciesCount; ++s) {
        // The `!(z > 0)` test also skips NaN, so the first species with z above 0 decides.
        if (!(z[s] > 0))
            continue;
        if (z[s] < 1)
            return std::fabs(x[s] - y[s]) < TrivialFraction || closeVolumes;
        // For z exactly 1, only the volumes judge; a z above 1 gives false.
        return z[s] == 1 && closeVolumes;
    }
    // When no species is present in z, the result is false.
    return false;
}

} // namespace PhaseEquilibrium
