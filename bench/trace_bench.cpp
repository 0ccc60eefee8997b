// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool's CSV path against the physics it prints, whole processes against the model's
// own loop: ticks per second of `zavrelo-trace --preset "Zavrelo 1" --ticks 1000000` (its output
// thrown away) against the same armed run through advancePhysics alone, here; and the time of a
// one-tick run against that of a program that only loads Qt Core, the least a tool with Qt's
// command-line parser can take. Turns alternate; medians.
// Usage: bench_trace ZAVRELO_TRACE EMPTY_CORE_PROGRAM. Prints "name value" lines.

#include "design_size.h"
#include "physics.h"
#include "presets.h"
#include "process_timing.h"
#include "report.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <vector>

namespace {

using namespace zavrelo;
using Clock = std::chrono::steady_clock;

constexpr long ticks = 1'000'000;
constexpr int rounds = 5;
constexpr int shortRounds = 30;
const char* const preset = "Zavrelo 1";

// The trace's run with nothing printed: the physics of every tick until the run ends.
double physicsSeconds()
{
    RunState state = designedArmedRun(presetTexts(presetFor(preset)));
    const auto start = Clock::now();
    long tick = 0;
    for (; tick < ticks; ++tick) {
        const PhysicsTick t = advancePhysics(state);
        if (t.crashed || !t.stateFinite)
            break;
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    // The state is used, so the loop cannot be left out.
    if (tick != ticks || state.sonda_x == 0.0)
        std::cerr << "bench_trace: the run of " << preset << " ended at tick " << tick << '\n';
    return elapsed.count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: bench_trace ZAVRELO_TRACE EMPTY_CORE_PROGRAM\n";
        return 2;
    }
    const std::string tickText = std::to_string(ticks);
    const std::vector<const char*> longRun{argv[1], "--preset", preset, "--ticks", tickText.c_str()};
    const std::vector<const char*> oneTick{argv[1], "--preset", preset, "--ticks", "1"};
    const std::vector<const char*> emptyCore{argv[2]};

    std::vector<double> physics, trace, single, core;
    for (int round = 0; round < 1 + rounds; ++round) {
        const double alone = physicsSeconds();
        const std::optional<double> whole = bench::timedRun(longRun);
        if (!whole) {
            std::cerr << "bench_trace: " << argv[1] << " failed\n";
            return 1;
        }
        // The first round warms the caches.
        if (round > 0) {
            physics.push_back(alone);
            trace.push_back(*whole);
        }
    }
    for (int round = 0; round < 1 + shortRounds; ++round) {
        const std::optional<double> one = bench::timedRun(oneTick);
        const std::optional<double> empty = bench::timedRun(emptyCore);
        if (!one || !empty) {
            std::cerr << "bench_trace: a short run failed\n";
            return 1;
        }
        if (round > 0) {
            single.push_back(*one);
            core.push_back(*empty);
        }
    }
    bench::report("physics_ticks_per_s", double(ticks) / bench::median(physics));
    bench::report("trace_ticks_per_s", double(ticks) / bench::median(trace));
    bench::report("one_tick_ms", bench::median(single) * 1e3);
    bench::report("empty_core_ms", bench::median(core) * 1e3);
    return 0;
}
