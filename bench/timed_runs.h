// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// timeWholeRuns: a tick timed over whole runs, one loop for every tick benchmark.

#include "run_state.h"

#include <benchmark/benchmark.h>

namespace zavrelo::bench {

// Times `tick` over whole runs of `ticksPerRun` ticks, each from a copy of `armed`, and counts
// ticks as the items processed; the copy is paid once per run.
template <class Tick>
void timeWholeRuns(benchmark::State& state, const RunState& armed, int ticksPerRun, Tick tick)
{
    for (auto _ : state) {
        RunState run = armed;
        for (int i = 0; i < ticksPerRun; ++i) {
            auto out = tick(run);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * ticksPerRun);
}

} // namespace zavrelo::bench
