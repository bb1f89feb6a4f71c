// Timing of the critical-point search and of the analysis table (250 molar volumes) for fluids
// of two, three and six species, from the first guesses that the critical-point window computes.
// The computations live in the stability library, without Qt.
#include "stability/Stability.h"
#include "stability/CriticalSearch.h"

#include <benchmark/benchmark.h>

namespace {

MoleFractions fluid(std::int64_t species)
{
    MoleFractions x{};
    switch (species) {
    case 2:
        x[Globals::index(Species::CO2)] = 0.8;
        x[Globals::index(Species::CH4)] = 0.2;
        break;
    case 3:
        x[Globals::index(Species::CO2)] = 0.7;
        x[Globals::index(Species::CH4)] = 0.2;
        x[Globals::index(Species::C2H6)] = 0.1;
        break;
    default:
        x[Globals::index(Species::CO2)] = 0.7;
        x[Globals::index(Species::CH4)] = 0.1;
        x[Globals::index(Species::N2)] = 0.05;
        x[Globals::index(Species::H2S)] = 0.05;
        x[Globals::index(Species::C2H6)] = 0.05;
        x[Globals::index(Species::C3H8)] = 0.05;
        break;
    }
    return x;
}

void CriticalPointSearch(benchmark::State& state)
{
    Globals::MolecularMasses();
    const MoleFractions x = fluid(state.range(0));
    const Globals::PseudoCritical guesses = Globals::PseudoCriticalConditions(x, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Critical::CriticalPointSearch(x, 0, guesses.V, guesses.V2));
    state.counters["found"] = Critical::CriticalPointSearch(x, 0, guesses.V, guesses.V2).found;
}
BENCHMARK(CriticalPointSearch)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// An eleven-species brine-gas fluid from first guesses below its co-volume (27.8 cm3/mol): there
// is no spinodal there, so the search ends at once (it used to wander through all its passes).
void CriticalPointSearchWandering(benchmark::State& state)
{
    Globals::MolecularMasses();
    const MoleFractions x = {0.17570410518880636, 0.11159311458888931, 0.037842674506037108, 0.1201137352289189,
                             0.18321686776641657, 0.087936166022871701, 0, 0.032037168730574439,
                             0.091877005798927561, 0.044743541761428626, 0, 0, 0.091119687834096907, 0,
                             0.023815932573032897};
    for (auto _ : state)
        benchmark::DoNotOptimize(Critical::CriticalPointSearch(x, 7.1666344940711522, 8.1221510508198129, 3.5030213973022621));
}
BENCHMARK(CriticalPointSearchWandering)->Iterations(1)->Unit(benchmark::kMillisecond);

void AnalysisTable(benchmark::State& state)
{
    Globals::MolecularMasses();
    const MoleFractions x = fluid(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Critical::AnalysisTable(x, 0));
}
BENCHMARK(AnalysisTable)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
