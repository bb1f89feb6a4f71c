// Cost of the homogenization iteration: a bubble point found in a few dozen passes, and a run
// that makes all 10,001 passes without meeting a stopping test.
#include <benchmark/benchmark.h>

// The iteration is plain C++ over the model; the bench links the model only, so it compiles
// the iteration's source itself (what it shares with the other phase-equilibrium iteration is
// compiled once, in phase_equilibrium_sources.cpp).
#include "windows/homogenization/Homogenization.cpp"

namespace {

using namespace Homogenization;

void iterate(benchmark::State& state, Species gas, double zGas, double T)
{
    for (auto _ : state) {
        state.PauseTiming();
        Globals::initialise();
        Globals::fraction[Globals::index(Species::H2O)] = 1 - zGas;
        Globals::fraction[Globals::index(gas)] = zGas;
        const double start = FirstApproach(Given::Temperature, T, 0, LiquidMode).value_or(0);
        state.ResumeTiming();
        const Iteration it = Iterate(Given::Temperature, start, LiquidMode);
        benchmark::DoNotOptimize(it.u);
        state.counters["passes"] = static_cast<double>(it.n + 1);
    }
}

// 1 % CO2 in water at 573.15 K: converges to the bubble point.
void BM_HomogenizationBubblePoint(benchmark::State& state) { iterate(state, Species::CO2, 0.01, 573.15); }
// Equal parts of water and oxygen at 1000 K: exhausts the pass limit.
void BM_HomogenizationFullRun(benchmark::State& state) { iterate(state, Species::O2, 0.5, 1000); }

} // namespace

BENCHMARK(BM_HomogenizationBubblePoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomogenizationFullRun)->Unit(benchmark::kMillisecond);
