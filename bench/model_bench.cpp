// Benchmarks of the fluid model core for a fluid with all 15 species present.
#include <benchmark/benchmark.h>

#include "model/Globals.h"

namespace {

// The first two entries are 0.02 and 0.5; entries 2 to 14 take 0.48 × (i − 1)/91, and since 1 + 2
// + … + 13 = 91 they add up to 0.48, so the fractions sum to 1 and no species is absent.
MoleFractions allSpecies()
{
    MoleFractions x{};
    x[0] = 0.02;
    x[1] = 0.5;
    for (std::size_t i = 2; i < 15; ++i) x[i] = 0.48 * static_cast<double>(i - 1) / 91.0;
    return x;
}

// One fixed state (w, T, P) shared by every benchmark, so their timings compare the same fluid.
constexpr double kW = 11.5, kT = 573.15, kP = 50;

void setUp()
{
    Globals::initialise();
    Globals::MolecularMasses();
}

void BM_VolumeAndFugacities(benchmark::State& state)
{
    setUp();
    const MoleFractions x = allSpecies();
    for (auto _ : state) {
        CubicRoots r = Globals::Volume(x, kW, kT, kP);
        // Mode 0 takes the largest real root; VolumeChoice zeroes the real parts of complex roots
        // in r, which is why r is not const.
        const double V = Globals::VolumeChoice(r, 0);
        // Fugacities returns nothing and writes Globals::Coefficient and Globals::Fugacity, so the
        // write is kept alive through Coefficient.
        Globals::Fugacities(x, kW, kT, kP, V);
        benchmark::DoNotOptimize(Globals::Coefficient);
    }
}
BENCHMARK(BM_VolumeAndFugacities);

template <double (*F)(const MoleFractions&, double, double, double)>
void BM_ThermodynamicFunction(benchmark::State& state)
{
    setUp();
    const MoleFractions x = allSpecies();
    // The volume is solved once before the loop, so only F is timed.
    CubicRoots r = Globals::Volume(x, kW, kT, kP);
    const double V = Globals::VolumeChoice(r, 0);
    for (auto _ : state) benchmark::DoNotOptimize(F(x, kW, kT, V));
}
BENCHMARK_TEMPLATE(BM_ThermodynamicFunction, Globals::Energy)->Name("BM_Energy");
BENCHMARK_TEMPLATE(BM_ThermodynamicFunction, Globals::Enthalpy)->Name("BM_Enthalpy");
BENCHMARK_TEMPLATE(BM_ThermodynamicFunction, Globals::Entropy)->Name("BM_Entropy");
BENCHMARK_TEMPLATE(BM_ThermodynamicFunction, Globals::Helmholtz)->Name("BM_Helmholtz");
BENCHMARK_TEMPLATE(BM_ThermodynamicFunction, Globals::Gibbs)->Name("BM_Gibbs");

void BM_ChemicalPotentials(benchmark::State& state)
{
    setUp();
    const MoleFractions x = allSpecies();
    CubicRoots r = Globals::Volume(x, kW, kT, kP);
    const double V = Globals::VolumeChoice(r, 0);
    for (auto _ : state)
        for (std::int64_t i = 0; i < 15; ++i) benchmark::DoNotOptimize(Globals::ChemicalPotential(i, x, kW, kT, V));
}
BENCHMARK(BM_ChemicalPotentials);

void BM_Temperature(benchmark::State& state)
{
    setUp();
    const MoleFractions x = allSpecies();
    CubicRoots r = Globals::Volume(x, kW, kT, kP);
    const double V = Globals::VolumeChoice(r, 0);
    for (auto _ : state) {
        bool converged = false;
        // Temperature clears the flag on entry, and keeping the flag visible keeps its final
        // write.
        benchmark::DoNotOptimize(Globals::Temperature(x, kW, kP, V, &converged));
        benchmark::DoNotOptimize(converged);
    }
}
BENCHMARK(BM_Temperature);

} // namespace
