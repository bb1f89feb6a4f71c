#include "windows/homogenization/Homogenization.h"

#include "windows/common/PhaseEquilibrium.h"

#include <cmath>

namespace Homogenization {

using PhaseEquilibrium::DivergedStep;
using PhaseEquilibrium::FinitePositive;
using PhaseEquilibrium::PhaseState;
using PhaseEquilibrium::ResidualTolerance;

namespace {

// Splits the bulk fluid by the distribution coefficients K_i = y_i / x_i into phases x and y.
// In Liquid mode the bulk is phase X (x = z, y_i = K_i z_i); in Vapour mode it is phase Y
// (x_i = z_i / K_i, y = z). A K_i of 0 or below cannot divide: x_i then takes z_i. The ideal
// first approach drops negative fractions; the iteration keeps them, as its residual needs
// the signed sums.
void SplitBulk(const Globals::SpeciesArray& K, std::int64_t PhaseFlag, bool dropNegative, MoleFractions& xs,
               MoleFractions& ys)
{
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        const double z = Globals::fraction[i];
        const double Kmod = (K[i] - 1) * static_cast<double>(PhaseFlag) + 1;
        double x = Kmod <= 0 ? z : z / Kmod;
        if (dropNegative && x < 0)
            x = 0;
        xs[i] = x;
        double y = x * K[i];
        if (dropNegative && y < 0)
            y = 0;
        ys[i] = y;
    }
}

// A converged iteration is a solution only at a vanishing residual and a physical state.
bool Sound(const Iteration& it)
{
    return std::fabs(it.f) <= ResidualTolerance && FinitePositive(it.u) && FinitePositive(it.VmX)
        && FinitePositive(it.VmY) && FinitePositive(Globals::Density(Globals::xgas, it.VmX))
        && FinitePositive(Globals::Density(Globals::ygas, it.VmY));
}

} // namespace

std::optional<double> FirstApproach(Given given, double kelvin, double pressure, std::int64_t PhaseFlag)
{
    const bool temperatureGiven = given == Given::Temperature;
    const double T = temperatureGiven ? kelvin : StartTemperature;
    const double P = temperatureGiven ? Globals::RaoultPressure(Globals::fraction, T, PhaseFlag) : pressure;
    const Globals::SpeciesArray K = Globals::WilsonDistribution(T, P);
    MoleFractions x{}, y{};
    SplitBulk(K, PhaseFlag, true, x, y);
    Globals::Normaliser(x);
    Globals::Normaliser(y);
    // In Vapour mode z_i / K_i can overflow even where K_i is finite (near the smallest double).
    if (!PhaseEquilibrium::UsableFirstApproach(P, K) || !PhaseEquilibrium::AllFinite(x)
        || !PhaseEquilibrium::AllFinite(y))
        return std::nullopt;
    Globals::TempKelvin = T;
    Globals::PresMPa = P;
    Globals::K_liq_vap = K;
    Globals::xgas = x;
    Globals::ygas = y;
    return temperatureGiven ? P : StartTemperature;
}

Iteration Iterate(Given given, double u0, std::int64_t PhaseFlag)
{
    Iteration it;
    double T = given == Given::Temperature ? Globals::TempKelvin : 0;
    double P = given == Given::Pressure ? Globals::PresMPa : 0;
    Globals::Normaliser(Globals::xgas);
    Globals::Normaliser(Globals::ygas);

    // u is the quantity sought; the two start residuals of opposite sign make the first
    // step a quarter of the way from u0 towards u_prev.
    double u = u0;
    double u_prev = given == Given::Temperature ? 0.9 * u0 : u0 - 10;
    double f = 0.01;
    double f_prev = -0.01;
    double step = 0;
    it.outcome = Outcome::Exhausted;
    for (std::int64_t c = 0; c <= MaximumPasses; ++c) {
        it.n = c;
        // Pressure and temperature stay positive: a step below 0 halves u instead.
        step = PhaseEquilibrium::SecantAdvance(u, u_prev, f, f_prev, step);
        (given == Given::Temperature ? P : T) = u;

        const double VmX = PhaseState(Globals::xgas, T, P, 2, it.phiX);
        const double VmY = PhaseState(Globals::ygas, T, P, 0, it.phiY);
        const Globals::SpeciesArray K = PhaseEquilibrium::DistributionCoefficients(it.phiX, it.phiY);
        Globals::K_liq_vap = K;
        SplitBulk(K, PhaseFlag, false, Globals::xgas, Globals::ygas);
        // Liquid mode: 1 - sum K_i z_i (bubble point); Vapour mode: sum z_i / K_i - 1 (dew point).
        const double sumX = Globals::Normaliser(Globals::xgas);
        f = sumX - Globals::Normaliser(Globals::ygas);

        it.u = u;
        it.T = T;
        it.P = P;
        it.f = f;
        it.VmX = VmX;
        it.VmY = VmY;
        if (std::fabs(step) > DivergedStep) {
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
    if (it.outcome != Outcome::Converged || !Sound(it))
        return Verdict::NoSolution;
    if (PhaseEquilibrium::PossiblyTrivial(Globals::xgas, Globals::ygas, it.VmX, it.VmY, z))
        return Verdict::PossibleTrivial;
    return it.n == 0 ? Verdict::NoSolution : Verdict::Solution;
}

} // namespace Homogenization
