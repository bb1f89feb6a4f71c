#include "windows/homogenization/Homogenization.h"

#include <cmath>

namespace Homogenization {

namespace {

// The relative step below which the iteration stops.
constexpr double Tolerance = 1e-12;
// A step this large means the secant has run away.
constexpr double DivergedStep = 1e300;
// The sums of the two phases must agree this closely at a solution: the step test alone also
// stops on a plateau of the residual far from any root, or in the rounding noise of the
// cubic at very low pressures. The residual changes by about its relative change of the
// pressure, so 1e-6 keeps the value found good to the digits shown.
constexpr double ResidualTolerance = 1e-6;

// Splits the bulk fluid by the distribution coefficients K_i = y_i / x_i. In Liquid mode the
// bulk is phase X (x = z, y_i = K_i z_i); in Vapour mode it is phase Y (x_i = z_i / K_i, y = z).
// A K_i of 0 or below cannot divide: x_i then takes z_i. The ideal first approach drops
// negative fractions; the iteration keeps them, as its residual needs the signed sums.
void SplitBulk(const Globals::SpeciesArray& K, std::int64_t PhaseFlag, bool dropNegative)
{
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        const double z = Globals::fraction[i];
        const double Kmod = (K[i] - 1) * static_cast<double>(PhaseFlag) + 1;
        double x = Kmod <= 0 ? z : z / Kmod;
        if (dropNegative && x < 0)
            x = 0;
        Globals::xgas[i] = x;
        double y = x * K[i];
        if (dropNegative && y < 0)
            y = 0;
        Globals::ygas[i] = y;
    }
}

// Molar volume and fugacity coefficients of one phase at (T, P): rootMode 2 picks the
// smallest real root (liquid-like), 0 the largest (vapour-like).
double PhaseState(const MoleFractions& x, double T, double P, std::int64_t rootMode, Globals::SpeciesArray& phi)
{
    CubicRoots roots = Globals::Volume(x, Globals::massNaCl, T, P);
    const double V = Globals::VolumeChoice(roots, rootMode);
    Globals::Fugacities(x, Globals::massNaCl, T, P, V);
    phi = Globals::Coefficient;
    return V;
}

bool finitePositive(double v) { return std::isfinite(v) && v > 0; }

// A converged iteration is a solution only at a vanishing residual and a physical state.
bool Sound(const Iteration& it)
{
    return std::fabs(it.f) <= ResidualTolerance && finitePositive(it.u) && finitePositive(it.VmX)
        && finitePositive(it.VmY) && finitePositive(Globals::Density(Globals::xgas, it.VmX))
        && finitePositive(Globals::Density(Globals::ygas, it.VmY));
}

// Both phases found may be one and the same fluid. Only the first species present is judged:
// for a mixture, equal fractions of it or nearly equal molar volumes; for a pure fluid,
// nearly equal molar volumes.
bool Trivial(const Iteration& it, const MoleFractions& z)
{
    const bool closeVolumes = it.VmX > 0 && std::fabs((it.VmX - it.VmY) / it.VmX) < 0.01;
    for (std::size_t k = 0; k < Globals::SpeciesCount; ++k) {
        if (!(z[k] > 0))
            continue;
        if (z[k] < 1)
            return std::fabs(Globals::xgas[k] - Globals::ygas[k]) < 1e-4 || closeVolumes;
        return z[k] == 1 && closeVolumes;
    }
    return false;
}

} // namespace

double FirstApproach(Given given, double kelvin, double pressure, std::int64_t PhaseFlag)
{
    double start = 0;
    if (given == Given::Temperature) {
        Globals::TempKelvin = kelvin;
        Globals::PresMPa = Globals::RaoultPressure(Globals::fraction, Globals::TempKelvin, PhaseFlag);
        start = Globals::PresMPa;
    } else {
        Globals::TempKelvin = StartTemperature;
        start = StartTemperature;
        Globals::PresMPa = pressure;
    }
    Globals::K_liq_vap = Globals::WilsonDistribution(Globals::TempKelvin, Globals::PresMPa);
    SplitBulk(Globals::K_liq_vap, PhaseFlag, true);
    Globals::Normaliser(Globals::xgas);
    Globals::Normaliser(Globals::ygas);
    return start;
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
        step = Globals::HalfSecantStep(u, u_prev, f, f_prev, step);
        u_prev = u;
        f_prev = f;
        u += step;
        if (u <= 0)
            u = (u - step) / 2; // pressure and temperature stay positive: halve instead
        (given == Given::Temperature ? P : T) = u;

        const double VmX = PhaseState(Globals::xgas, T, P, 2, it.phiX);
        const double VmY = PhaseState(Globals::ygas, T, P, 0, it.phiY);
        Globals::SpeciesArray K{};
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
            K[i] = it.phiY[i] <= 0 ? 1 : it.phiX[i] / it.phiY[i];
        Globals::K_liq_vap = K;
        SplitBulk(K, PhaseFlag, false);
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
        if (std::fabs(step / u) < Tolerance || f == 0) {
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
    if (Trivial(it, z))
        return Verdict::PossibleTrivial;
    return it.n == 0 ? Verdict::NoSolution : Verdict::Solution;
}

} // namespace Homogenization
