#include "windows/homogenization/Homogenization.h"

#include "windows/common/PhaseEquilibrium.h"

#include <cmath>

namespace Homogenization {

using PhaseEquilibrium::DivergedStep;
using PhaseEquilibrium::FinitePositive;
using PhaseEquilibrium::PhaseState;

namespace {

// The passes go on until no mole fraction moves by more than this in a pass. A pass evaluates
// the coefficients at the compositions it starts from and leaves the compositions it computes
// from them, so what is shown is one state only as far as the two agree; near a critical point
// the fugacities respond to the compositions many times over, and a drift of 1e-9 keeps them
// equal well within 1e-6. Far below the judgement's tolerance, yet a thousand steps of the
// normalisation's 1e-12 grid, which the compositions cannot resolve.
constexpr double SettledDrift = 1e-9;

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

// A converged iteration is a solution only at a two-phase state: equal fugacities, settled
// compositions, a positive value found and two phases above their co-volumes. At very low
// pressures the smallest root of the cubic can fall below the co-volume, where the fugacity
// routine answers with its guard values and the sums agree for no fluid.
bool Sound(const Iteration& it)
{
    return FinitePositive(it.u)
        && PhaseEquilibrium::EquilibriumState(it.f, it.drift, it.P, Globals::xgas, it.VmX, Globals::ygas, it.VmY);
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
        const MoleFractions x = Globals::xgas, y = Globals::ygas;
        SplitBulk(K, PhaseFlag, false, Globals::xgas, Globals::ygas);
        // Liquid mode: 1 - sum K_i z_i (bubble point); Vapour mode: sum z_i / K_i - 1 (dew point).
        const double sumX = Globals::Normaliser(Globals::xgas);
        f = sumX - Globals::Normaliser(Globals::ygas);
        it.drift = PhaseEquilibrium::LargestChange(x, y, Globals::xgas, Globals::ygas);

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
        // Near a critical point the step of u can fall below its tolerance while the incipient
        // phase still moves: its coefficients then belong to another phase than the fractions
        // of this pass. The passes go on until both have settled.
        if (PhaseEquilibrium::Settled(step, u, f) && PhaseEquilibrium::CompositionSettled(it.drift, SettledDrift)) {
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
