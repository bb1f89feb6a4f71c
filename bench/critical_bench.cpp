// Timing of the critical-point search and of the analysis table (250 molar volumes) for fluids
// of two, three, six and fifteen species, from the first guesses that the critical-point window
// computes. The computations live in the stability library, without Qt.
#include "app/Composition.h"
#include "stability/Stability.h"
#include "stability/CriticalSearch.h"
#include "windows/common/NumberText.h"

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

// The fifteen-species fluid: salt-free fractions of 1/14 for each of the fourteen species other
// than NaCl, typed to 12 decimals so that they add up to exactly 1 (the first eight carry the
// remainder), with the salt folded in at salinity w as the composition window folds it.
MoleFractions fifteenSpecies(double w)
{
    Globals::MolecularMasses();
    Composition::IntegerComposition n{};
    const std::int64_t share = Globals::PrecisionFactor / 14;
    const std::int64_t remainder = Globals::PrecisionFactor - 14 * share;
    for (std::size_t k = 1; k < 15; ++k)
        n[k] = share + (static_cast<std::int64_t>(k) <= remainder ? 1 : 0);
    return Composition::FoldInNaCl(n, Globals::PrecisionFactor, w, Globals::MM[0], Globals::MM[1]).x;
}

// A fluid of the window benchmarks and its salinity.
struct WindowFluid {
    MoleFractions x{};
    double w = 0;
};

WindowFluid windowFluid(std::int64_t which)
{
    Globals::initialise();
    Globals::MolecularMasses();
    WindowFluid f;
    switch (which) {
    case 2:   // H2S-C3H8, whose critical point lies at 365.41 K and 181.60 cm3/mol
        f.x[Globals::index(Species::H2S)] = 0.5;
        f.x[Globals::index(Species::C3H8)] = 0.5;
        break;
    case 99:
        f.w = 99;
        f.x = fifteenSpecies(f.w);
        break;
    default:
        f.w = 5;
        f.x = fifteenSpecies(f.w);
        break;
    }
    return f;
}

// The search as the critical-point window runs it: from the two first guesses it shows (the
// pseudo-critical molar volume and the one halfway to the co-volume, written as text).
void CriticalPointSearchFromWindowGuesses(benchmark::State& state)
{
    const WindowFluid f = windowFluid(state.range(0));
    const Globals::PseudoCritical pc = Globals::PseudoCriticalConditions(f.x, f.w);
    const double V1 = numberValue(numberText(pc.V)), V2 = numberValue(numberText(pc.V2));
    for (auto _ : state)
        benchmark::DoNotOptimize(Critical::CriticalPointSearch(f.x, f.w, V1, V2));
    const Critical::CriticalPoint point = Critical::CriticalPointSearch(f.x, f.w, V1, V2);
    state.counters["found"] = point.found;
    state.counters["T"] = point.T;
    state.counters["V"] = point.V;
}
// 2: H2S-C3H8; 15: the fifteen-species fluid at salinity 5.
BENCHMARK(CriticalPointSearchFromWindowGuesses)->Arg(2)->Arg(15)->Unit(benchmark::kMillisecond);

// The analysis table of the fifteen-species fluid at salinity 5 (15) and 99 (99).
void AnalysisTableFifteenSpecies(benchmark::State& state)
{
    const WindowFluid f = windowFluid(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Critical::AnalysisTable(f.x, f.w));
}
BENCHMARK(AnalysisTableFifteenSpecies)->Arg(15)->Arg(99)->Unit(benchmark::kMillisecond);

}  // namespace
