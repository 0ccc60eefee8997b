// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-map end to end, from the process's start to its PNG written: the map of the start-up
// scenario over sonda_x=0:1000:512 x sonda_vel_y=0.2:3:512 with 2000 ticks, against the same map
// computed here, in this process, on as many threads, with nothing drawn or written. Turns
// alternate; medians. Usage: bench_map_run ZAVRELO_MAP. Prints "name value" lines.

#include "map_computation.h"
#include "presets.h"
#include "process_timing.h"
#include "report.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace zavrelo;

constexpr int rounds = 5;
const char* const preset = "Zavrelo 1";
const char* const xAxis = "sonda_x=0:1000:512";
const char* const yAxis = "sonda_vel_y=0.2:3:512";
constexpr int ticks = 2000;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: bench_map_run ZAVRELO_MAP\n";
        return 2;
    }
    const MapRequest request{std::string(presetFor(preset).id), presetTexts(presetFor(preset)), *parseAxis(xAxis).axis, *parseAxis(yAxis).axis, ticks};
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench_map_run." + std::to_string(::getpid()));
    std::filesystem::create_directory(folder, error);
    const std::string png = (folder / "map.png").string();
    const std::string tickText = std::to_string(ticks);
    const std::vector<const char*> command{argv[1], "--preset", preset, "--x", xAxis, "--y", yAxis,
                                           "--ticks", tickText.c_str(), "--png", png.c_str()};

    std::vector<double> inProcess, endToEnd;
    std::uint64_t ticksRun = 0;
    for (int round = 0; round < 1 + rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        MapComputation computation(request, defaultMapThreads());
        computation.wait();
        const std::chrono::duration<double> alone = std::chrono::steady_clock::now() - start;
        ticksRun = computation.ticksRun();
        const std::optional<double> whole = bench::timedRun(command);
        if (!whole || !std::filesystem::exists(png)) {
            std::cerr << "bench_map_run: " << argv[1] << " failed\n";
            std::filesystem::remove_all(folder, error);
            return 1;
        }
        // The first round warms the caches.
        if (round > 0) {
            inProcess.push_back(alone.count());
            endToEnd.push_back(*whole);
        }
    }
    std::filesystem::remove_all(folder, error);

    const double cells = double(request.x.steps) * request.y.steps;
    bench::report("threads", defaultMapThreads());
    bench::report("cells", cells);
    bench::report("ticks_asked", cells * ticks);
    bench::report("ticks_run", double(ticksRun));
    bench::report("end_to_end_s", bench::median(endToEnd));
    bench::report("in_process_s", bench::median(inProcess));
    return 0;
}
