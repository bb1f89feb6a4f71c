// Internal energy, enthalpy, entropy, Helmholtz and Gibbs energy of a mixture and
// the chemical potential of a species, on the scale of the ideal-gas data.
#include <cmath>

#include "model/Internal.h"

namespace Globals {

using detail::R;

namespace {

// M = sum over the present species of x_i R T ln(0.1 V/(x_i R T)).
double mixingTerm(const MoleFractions& x, double T, double V)
{
    double M = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        if (!detail::present(x[i])) continue;
        const double xRT = (x[i] * R) * T;
        M = M + xRT * std::log((0.1 * V) / xRT);
    }
    return M;
}

// M/T formed species by species: sum of x_i R ln(0.1 V/(x_i R T)).
double mixingEntropy(const MoleFractions& x, double T, double V)
{
    double M = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        if (!detail::present(x[i])) continue;
        const double xR = x[i] * R;
        M = M + xR * std::log((0.1 * V) / (xR * T));
    }
    return M;
}

// P V of one mole from the equation of state: R T V/(V - b) - a/(sqrt(T) (V + b)).
double pressureVolume(double T, double V, double am, double bm)
{
    return ((R * T) * V) / (V - bm) - am / ((V + bm) * std::sqrt(T));
}

// U = H_ideal - R T - ln((V + b)/V) (3 a/(2 sqrt(T)) - a' sqrt(T))/b.
double energyOf(const MoleFractions& x, double w, double T, double V, double am, double bm)
{
    const double ap = dAdT(x, w, T);
    const double sqrtT = std::sqrt(T);
    const double Lp = std::log((V + bm) / V);
    const double Ho = IdealGas(2, x, T);
    return (Ho - R * T) - (Lp * ((3 * am) / (2 * sqrtT) - ap * sqrtT)) / bm;
}

// A = H_ideal - R T - T S_ideal - R T ln((V - b)/V) - a ln((V + b)/V)/(b sqrt(T)) - mixing term.
double helmholtzOf(const MoleFractions& x, double T, double V, double am, double bm)
{
    const double sqrtT = std::sqrt(T);
    const double Lm = std::log((V - bm) / V);
    const double Lp = std::log((V + bm) / V);
    const double Ho = IdealGas(2, x, T);
    const double So = IdealGas(1, x, T);
    return (((Ho - R * T) - T * So) - (R * T) * Lm) - (am * Lp) / (bm * sqrtT) - mixingTerm(x, T, V);
}

} // namespace

double Energy(const MoleFractions& x, double w, double T, double V)
{
    if (!(V > 0 && T > 0)) return 0;
    const double bm = bMixture(x, w);
    const double am = aMixture(x, w, T);
    return energyOf(x, w, T, V, am, bm);
}

// H = U + P V, with P V from the equation of state (so the temperature derivative of a
// enters H through U).
double Enthalpy(const MoleFractions& x, double w, double T, double V)
{
    const double am = aMixture(x, w, T);
    const double bm = bMixture(x, w);
    if (!(V > bm && T > 0)) return 0;
    return energyOf(x, w, T, V, am, bm) + pressureVolume(T, V, am, bm);
}

double Entropy(const MoleFractions& x, double w, double T, double V)
{
    const double bm = bMixture(x, w);
    const double am = aMixture(x, w, T);
    if (!(V > bm && T > 0)) return 0;
    const double ap = dAdT(x, w, T);
    const double sqrtT = std::sqrt(T);
    const double Lm = std::log((V - bm) / V);
    const double Lp = std::log((V + bm) / V);
    const double So = IdealGas(1, x, T);
    return ((So + R * Lm) + (Lp * (ap - am / (2 * T))) / (bm * sqrtT)) + mixingEntropy(x, T, V);
}

double Helmholtz(const MoleFractions& x, double w, double T, double V)
{
    const double am = aMixture(x, w, T);
    const double bm = bMixture(x, w);
    if (!(V > bm && T > 0)) return 0;
    return helmholtzOf(x, T, V, am, bm);
}

// G = A + P V.
double Gibbs(const MoleFractions& x, double w, double T, double V)
{
    const double am = aMixture(x, w, T);
    const double bm = bMixture(x, w);
    if (!(V > bm && T > 0)) return 0;
    return helmholtzOf(x, T, V, am, bm) + pressureVolume(T, V, am, bm);
}

double ChemicalPotential(std::int64_t i, const MoleFractions& x, double w, double T, double V)
{
    const double am = aMixture(x, w, T);
    const double bm = bMixture(x, w);
    if (!(V > bm && T > 0)) return 0;
    if (!detail::validSpecies(i)) return 0;
    const auto k = static_cast<std::size_t>(i);

    // Step 1: the ideal-gas Gibbs energy of pure i at T and 0.1 MPa.
    MoleFractions e{};
    e[k] = 1;
    const double Hi = IdealGas(2, e, T);
    const double Si = IdealGas(1, e, T);
    const double Gi = ((Hi - R * T) - T * Si) + R * T;

    // Step 2.
    const double alpha = dAdn(i, x, w, T);
    const double beta = dBdn(i, x);
    const double sqrtT = std::sqrt(T);
    const double Lm = std::log((V - bm) / V);
    const double Lp = std::log((V + bm) / V);
    const double RT = R * T;
    return Gi - Lp * (alpha / (bm * sqrtT) - (beta * am) / ((bm * bm) * sqrtT)) -
           (beta * am) / ((bm * sqrtT) * (V + bm)) - RT * Lm + (RT * beta) / (V - bm) -
           RT * std::log((0.1 * V) / ((x[k] * R) * T));
}

} // namespace Globals
