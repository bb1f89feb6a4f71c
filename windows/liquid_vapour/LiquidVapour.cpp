#include "windows/liquid_vapour/LiquidVapour.h"

#include "windows/common/PhaseEquilibrium.h"

#include <algorithm>
#include <cmath>

namespace LiquidVapour {

using PhaseEquilibrium::DivergedStep;
using PhaseEquilibrium::PhaseState;

namespace {

// Divides a phase by the sum of its fractions. A sum of 0 (no species present, or every
// distribution coefficient 0 before any first approach) leaves the zeros as they are rather
// than fill the phase with NaN.
void Normalise(MoleFractions& x, double sum)
{
    if (sum == 0)
        return;
    for (double& v : x)
        v /= sum;
}

// Flash of the bulk z at vapour mole share beta with distribution coefficients K = y/x:
// x_i = z_i / ((K_i - 1) beta + 1), y_i = K_i x_i for the species present. Both phases are
// normalised; the residual sum x - sum y, which vanishes at equilibrium, is returned.
double CompositionUpdate(const MoleFractions& z, const Globals::SpeciesArray& K, double beta, MoleFractions& x,
                         MoleFractions& y)
{
    double Sx = 0, Sy = 0;
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        x[i] = 0;
        y[i] = 0;
        if (z[i] > 0) {
            const double Kmod = (K[i] - 1) * beta + 1;
            x[i] = Kmod <= 0 ? z[i] : z[i] / Kmod;
            y[i] = x[i] * K[i];
        }
        Sx += x[i];
        Sy += y[i];
    }
    const double f = Sx - Sy;
    Normalise(x, Sx);
    Normalise(y, Sy);
    return f;
}

// A converged iteration has reached a two-phase state of the bulk fluid only at a vanishing
// residual with compositions that no longer move, at a positive pressure, between two
// physical phases, and where its volume fractions belong to its phases (the lever rule was
// applied in the last pass: a positive bulk molar volume, two different molar volumes).
// The step test alone also stops on a plateau of the residual or at a pressure pushed below
// 0 by a negative start; the volume fractions of such a stop belong to no state.
bool Reached(const Iteration& it)
{
    return it.balanced && std::isfinite(it.vf)
        && PhaseEquilibrium::EquilibriumState(it.f, it.drift, it.P, it.x, it.VmX, it.y, it.VmY);
}

} // namespace

std::optional<double> FirstApproach(double T)
{
    const double beta = StartVapourFraction;
    const MoleFractions& z = Globals::fraction;
    // Bubble-point estimate first, then dew-point: each refreshes the species tables.
    const double bubble = Globals::RaoultPressure(z, T, 0);
    const double dew = Globals::RaoultPressure(z, T, 1);
    const double P0 = beta * (bubble + dew);
    const Globals::SpeciesArray K = Globals::WilsonDistribution(T, P0);
    if (!PhaseEquilibrium::UsableFirstApproach(P0, K))
        return std::nullopt;
    Globals::TempKelvin = T;
    Globals::PresMPa = P0;
    Globals::K_liq_vap = K;

    // Ideal flash at vapour share beta; negative shares (from a negative bulk fraction) drop out.
    double Sx = 0, Sy = 0;
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        const double K = Globals::K_liq_vap[i];
        const double Kmod = (K - 1) * beta + 1;
        double& x = Globals::xgas[i];
        double& y = Globals::ygas[i];
        x = Kmod <= 0 ? z[i] : z[i] / Kmod;
        if (x < 0)
            x = 0;
        y = x * K;
        if (y < 0)
            y = 0;
        Sx += x;
        Sy += y;
    }
    if (Sx <= 0)
        Sx = 1;
    if (Sy <= 0)
        Sy = 1;
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        Globals::xgas[i] /= Sx;
        Globals::ygas[i] /= Sy;
    }
    return Globals::PresMPa;
}

Iteration Iterate(double Vb, double T, double P0, double vf0)
{
    Iteration it;
    it.vf = vf0;
    const MoleFractions z = Globals::fraction;
    if (std::none_of(z.begin(), z.end(), [](double zi) { return zi > 0; })) {
        it.outcome = Outcome::NoSpecies;
        return it;
    }
    Globals::SpeciesArray K = Globals::K_liq_vap;
    double f = CompositionUpdate(z, K, vf0, it.x, it.y);

    // The first step is half the secant step through (P0, f) and a made-up point
    // (0.9 P0, -0.01).
    double u = P0;
    double u_prev = 0.9 * P0;
    double step = (P0 - 0.9 * P0) / 2;
    double f_prev = -0.01;
    for (std::int64_t pass = 0; pass <= MaximumPasses; ++pass) {
        it.n = pass;
        // The pressure stays positive: a step below 0 halves it instead.
        step = PhaseEquilibrium::SecantAdvance(u, u_prev, f, f_prev, step);
        it.P = u;

        it.VmX = PhaseState(it.x, T, u, 2, it.phiX);
        it.VmY = PhaseState(it.y, T, u, 0, it.phiY);
        K = PhaseEquilibrium::DistributionCoefficients(it.phiX, it.phiY);
        Globals::K_liq_vap = K;

        // Volume balance: the lever rule (1 - nv) VmX + nv VmY = Vb gives the vapour share.
        double nv = 0.5;
        it.balanced = Vb > 0 && it.VmX - it.VmY != 0;
        if (it.balanced) {
            it.vf = it.VmY * (Vb - it.VmX) / (Vb * (it.VmY - it.VmX));
            nv = it.vf * it.VmX / (it.VmY + it.vf * (it.VmX - it.VmY));
        }
        if (nv > 2)
            nv = 0.5;
        if (nv < -1)
            nv = 0;

        const MoleFractions x = it.x, y = it.y;
        f = CompositionUpdate(z, K, nv, it.x, it.y);
        it.f = f;
        it.drift = PhaseEquilibrium::LargestChange(x, y, it.x, it.y);

        // Written so that a step that is not a number counts as a runaway too.
        if (!(std::fabs(step) <= DivergedStep)) {
            it.outcome = Outcome::Diverged;
            break;
        }
        if (PhaseEquilibrium::Settled(step, u, f)) {
            it.outcome = Outcome::Converged;
            break;
        }
    }
    return it;
}

Verdict Judge(const Iteration& it, const MoleFractions& z)
{
    if (it.outcome != Outcome::Converged || !Reached(it))
        return Verdict::NoSolution;
    if (it.vf > 1 || it.vf <= 0)
        return Verdict::FractionOutOfRange;
    if (PhaseEquilibrium::PossiblyTrivial(it.x, it.y, it.VmX, it.VmY, z))
        return Verdict::PossibleTrivial;
    return it.n == 0 ? Verdict::NoSolution : Verdict::Solution;
}

} // namespace LiquidVapour
