// Benchmarks of the stability mathematics: the critical matrix with its determinant for fluids
// of 3, 6 and 15 species, and the spinodal temperature search.
#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "stability/Stability.h"

namespace {

// A fluid of n species (3, 6 or 15), H2O-rich, NaCl included.
MoleFractions stabilityFluid(std::int64_t n)
{
    MoleFractions x{};
    x[0] = 0.02;
    x[1] = 0.6;
    const double share = 0.38 / static_cast<double>(n - 2);
    for (std::int64_t i = 2; i < n; ++i) x[static_cast<std::size_t>(i)] = share;
    return x;
}

double salinityOf(const MoleFractions& x)
{
    const double m0 = 58.442468 * x[0], m1 = 18.01528 * x[1];
    return 100 * m0 / (m0 + m1);
}

void setUp()
{
    Globals::initialise();
    Globals::MolecularMasses();
}

void BM_CriticalMatrixDeterminant(benchmark::State& state)
{
    setUp();
    const MoleFractions x = stabilityFluid(state.range(0));
    const double w = salinityOf(x);
    for (auto _ : state) {
        Globals::Matrix M = Globals::CriticalMatrix(x, w, 600, 50);
        benchmark::DoNotOptimize(Globals::Det_LU_Decomposition(M));
    }
}
BENCHMARK(BM_CriticalMatrixDeterminant)->Arg(3)->Arg(6)->Arg(15);

void BM_SpinodalTemperature(benchmark::State& state)
{
    setUp();
    const MoleFractions x = stabilityFluid(state.range(0));
    const double w = salinityOf(x);
    for (auto _ : state) benchmark::DoNotOptimize(Globals::SpinDetSolution(x, w, 1000, 30));
}
BENCHMARK(BM_SpinodalTemperature)->Arg(3)->Arg(6)->Arg(15);

// The windows' cascade of first guesses (1000, 600, 300 K); for 6 species at 40 cm3/mol the
// searches from 1000 K and 600 K both fail and the 300 K guess succeeds.
void BM_SpinodalTemperatureCascade(benchmark::State& state)
{
    setUp();
    const MoleFractions x = stabilityFluid(state.range(0));
    const double w = salinityOf(x);
    for (auto _ : state)
        benchmark::DoNotOptimize(Globals::SpinodalTemperature(x, w, 40, Globals::CriticalPointGuesses));
}
BENCHMARK(BM_SpinodalTemperatureCascade)->Arg(3)->Arg(6)->Arg(15);

} // namespace
