// Cost of the liquid-vapour iteration: a flash of water with a little CO2 that converges in a
// few dozen passes, and a run that makes all 10,001 passes without meeting a stopping test.
#include <benchmark/benchmark.h>

// The iteration is plain C++ over the model; the bench links the model only, so it compiles
// the iteration's source itself (what it shares with the other phase-equilibrium iteration is
// compiled once, in phase_equilibrium_sources.cpp).
#include "windows/liquid_vapour/LiquidVapour.cpp"

namespace {

void flash(benchmark::State& state, Species gas, double zGas, double T, double Vb)
{
    for (auto _ : state) {
        state.PauseTiming();
        Globals::initialise();
        Globals::fraction[Globals::index(Species::H2O)] = 1 - zGas;
        Globals::fraction[Globals::index(gas)] = zGas;
        const double P0 = LiquidVapour::FirstApproach(T).value_or(0);
        state.ResumeTiming();
        const LiquidVapour::Iteration it = LiquidVapour::Iterate(Vb, T, P0, LiquidVapour::StartVapourFraction);
        benchmark::DoNotOptimize(it.P);
        state.counters["passes"] = static_cast<double>(it.n + 1);
    }
}

// 10 % CO2 in water at 573.15 K and 100 cm3/mol: converges.
void BM_LiquidVapourFlash(benchmark::State& state) { flash(state, Species::CO2, 0.1, 573.15, 100); }
// 10 % CO2 in water at 400 K and 2000 cm3/mol: exhausts the pass limit.
void BM_LiquidVapourFullRun(benchmark::State& state) { flash(state, Species::CO2, 0.1, 400, 2000); }

} // namespace

BENCHMARK(BM_LiquidVapourFlash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidVapourFullRun)->Unit(benchmark::kMillisecond);
