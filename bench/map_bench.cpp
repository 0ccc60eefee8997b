// SPDX-License-Identifier: GPL-3.0-or-later

// The encounter map's speed: the physics of one tick against the least a tick can do, the default
// map with every value against the columns alone, and the cells per second of a map on 1, 2, 4, ...
// threads up to the cores present. Google Benchmark
// runs every case; bench/run-map.sh turns its CSV into table rows.

#include "encounter.h"
#include "map_computation.h"
#include "presets.h"
#include "timed_runs.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <thread>

namespace zavrelo::bench {
namespace {

// "Orbita" stays inside the sphere of influence for all these ticks, so that each of them does
// the kick: its division and both square roots.
constexpr int ticksPerRun = 2000;

RunState orbita() { return armedRun(presetTexts(presetFor("Orbita"))); }

void physicsTick(benchmark::State& state)
{
    timeWholeRuns(state, orbita(), ticksPerRun, advancePhysics);
}
BENCHMARK(physicsTick);

// The least a bit-exact tick inside the sphere computes, on the same numbers and in the same
// order as advancePhysics: the distance (a square root), the kick's two divisions, vel. Y rounded
// to single, and the drift, each tick waiting for the one before. The speed's root and the gain's
// division are left out: a map cell needs them only where it ends.
void irreducibleTick(benchmark::State& state)
{
    const RunState a = orbita();
    for (auto _ : state) {
        double planetX = a.planet_x, x = a.sonda_x, y = a.sonda_y, vx = a.sonda_vel_x;
        float vy = a.sonda_vel_y;
        for (int tick = 0; tick < ticksPerRun; ++tick) {
            planetX = planetX + a.planet_vel;
            const double dx = planetX - x, dy = a.y0 - y;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double d3 = d * d * d;
            vx = vx + (a.planet_massa * dx) / d3;
            vy = toSingle(vy + (a.planet_massa * dy) / d3);
            x = x + vx;
            y = y + vy;
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    state.SetItemsProcessed(state.iterations() * ticksPerRun);
}
BENCHMARK(irreducibleTick);

// A map of the start-up scenario as the tool computes it, threads from the argument; items are cells.
void mapCells(benchmark::State& state)
{
    const MapRequest request{"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis("sonda_x=0:1000:256").axis,
                       *parseAxis("sonda_vel_y=0.2:3:480").axis, defaultEncounterTicks};
    const int threads = static_cast<int>(state.range(0));
    // As the tool computes it: the map is used where it was computed, not copied out.
    for (auto _ : state) {
        MapComputation computation(request, threads);
        computation.wait();
        benchmark::DoNotOptimize(computation.result().cell(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(request.x.steps) * request.y.steps);
}

// The window's default map, 201 x 201 cells of 2000 ticks, on one thread: every value against the
// same cells without the plot, the closest approach and the turn, which compute the other columns
// bit for bit the same. Items are cells.
template <Tracking tracking>
void defaultMapCells(benchmark::State& state)
{
    const EncounterMap map(MapRequest{"zavrelo-1", presetTexts(presetFor("Zavrelo 1")),
                                      *parseAxis("sonda_x=0:1000:201").axis, *parseAxis("sonda_vel_y=0.2:3:201").axis,
                                      defaultEncounterTicks});
    const EncounterOptions options{defaultEncounterTicks, true, {}};
    for (auto _ : state) {
        for (int row = 0; row < map.rows(); ++row) {
            for (int column = 0; column < map.columns(); ++column) {
                const Encounter cell = runEncounter<tracking>(map.cellState(column, row), options);
                benchmark::DoNotOptimize(cell);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(map.cellCount()));
}
BENCHMARK(defaultMapCells<Tracking::Full>)->Name("defaultMapCells/all")->Unit(benchmark::kMillisecond);
BENCHMARK(defaultMapCells<Tracking::WithoutApproach>)
    ->Name("defaultMapCells/baseline")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavrelo::bench

int main(int argc, char** argv)
{
    // 1, 2, 4, ... and the number of cores itself.
    const int cores = zavrelo::defaultMapThreads();
    auto* cells = benchmark::RegisterBenchmark("mapCells", zavrelo::bench::mapCells);
    for (int threads = 1; threads < cores; threads *= 2)
        cells->Arg(threads);
    cells->Arg(cores)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
