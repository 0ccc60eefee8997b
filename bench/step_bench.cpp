// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_size.h"
#include "presets.h"
#include "step.h"
#include "timed_runs.h"

#include <benchmark/benchmark.h>

namespace zavrelo::bench {
namespace {

// Zavrelo 1 enters the sphere at tick 158 and leaves it at tick 350; by tick 400 it has drawn
// white, red and yellow dots. Longer runs would only add the straight drift out of the view.
constexpr int ticksPerRun = 400;

RunState armedZavreloOne() { return designedArmedRun(presetTexts(presetFor("Zavrelo 1"))); }

// Each iteration is one whole run from a copy of the armed state, so the re-arm is paid once per
// ticksPerRun ticks; stepAnimationRearm reports that share on its own.
void stepAnimationRun(benchmark::State& state)
{
    timeWholeRuns(state, armedZavreloOne(), ticksPerRun, [](RunState& run) { return stepAnimation(run, ","); });
}
BENCHMARK(stepAnimationRun);

// The physics alone: the step's time over this one is what the three readout texts cost.
void stepAnimationBaselinePhysicsOnly(benchmark::State& state)
{
    timeWholeRuns(state, armedZavreloOne(), ticksPerRun, advancePhysics);
}
BENCHMARK(stepAnimationBaselinePhysicsOnly);

// Only the re-arm of the two benchmarks above, counted per tick of the run it starts.
void stepAnimationRearm(benchmark::State& state)
{
    const RunState armed = armedZavreloOne();
    for (auto _ : state) {
        RunState run = armed;
        benchmark::DoNotOptimize(run);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ticksPerRun);
}
BENCHMARK(stepAnimationRearm);

} // namespace
} // namespace zavrelo::bench
