// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-map's computation in this process: the start-up scenario over sonda_x=0:1000:STEPS x
// sonda_vel_y=0.2:3:STEPS for TICKS ticks, on each number of threads given, as its peers time
// theirs. Usage: bench_map_threads STEPS TICKS THREADS... Prints "in_process_T_s S" lines: the
// median of five computations after one more, each as zavrelo-map's summary computes it (every row
// counted as it comes, none kept, of each cell only what the summary reports); "everything_T_s S"
// lines, the same with every value of every cell worked out, as for a table or the window; then
// "lanes NAME", the lanes it ran on.

#include "encounter_lanes.h"
#include "map_computation.h"
#include "map_counts.h"
#include "presets.h"
#include "report.h"

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace zavrelo;
    const long steps = bench::argument(argc, argv, 1, 0), ticks = bench::argument(argc, argv, 2, 0);
    if (argc < 4 || steps < 2 || ticks < 1) {
        std::cerr << "usage: bench_map_threads STEPS TICKS THREADS...\n";
        return 2;
    }
    const char* title = "Zavrelo 1";
    const std::string n = std::to_string(steps);
    const MapRequest request{std::string(presetFor(title).id), presetTexts(presetFor(title)), *parseAxis("sonda_x=0:1000:" + n).axis,
                             *parseAxis("sonda_vel_y=0.2:3:" + n).axis, int(ticks)};
    for (int i = 3; i < argc; ++i) {
        const int threads = int(bench::argument(argc, argv, i, 1));
        for (const LaneWork work : {LaneWork::Summary, LaneWork::Everything}) {
            std::vector<double> seconds;
            for (int round = 0; round < 6; ++round) {
                const auto start = std::chrono::steady_clock::now();
                MapTally tally(request);
                MapComputation::Callbacks callbacks;
                callbacks.keepRows = false;
                callbacks.work = work;
                callbacks.rowDone = [&tally](int row, std::span<const Encounter> cells) { tally.add(row, cells); };
                MapComputation computation(request, threads, callbacks);
                computation.wait();
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                if (round > 0) // the first warms the caches
                    seconds.push_back(took.count());
            }
            const char* kind = work == LaneWork::Summary ? "in_process_" : "everything_";
            bench::report(kind + std::to_string(threads) + "_s", bench::median(seconds));
        }
    }
    std::cout << "lanes " << lanesName(chosenLanes()) << '\n';
    return 0;
}
