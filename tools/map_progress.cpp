// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zavrelo {
namespace {

using namespace std::chrono_literals;

// A map done within this shows no progress at all.
constexpr auto quietTime = 1000ms;
constexpr auto redrawTime = 250ms;

// "0:07", "12:34", "3:02:09": hours only when needed.
std::string clockText(long long seconds)
{
    const auto twoDigits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60;
    return (hours > 0 ? std::to_string(hours) + ":" + twoDigits(minutes) : std::to_string(minutes)) + ":"
        + twoDigits(seconds % 60);
}

void drawOnTerminal(const std::string& text)
{
    // Carriage return, the line, and an erase of what a longer line before it left.
    const std::string line = "\r" + text + "\033[K";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// "cells 5120 of 262144 (1.9 %), 8533 cells/s, 0:30 left".
std::string progressLine(std::uint64_t done, std::uint64_t total, std::chrono::duration<double> elapsed)
{
    // Tenths of a percent in whole numbers: no formatting that follows the C locale.
    const std::uint64_t permille = total == 0 ? 1000 : done * 1000 / total;
    std::string line = "cells " + std::to_string(done) + " of " + std::to_string(total) + " ("
        + std::to_string(permille / 10) + "." + std::to_string(permille % 10) + " %)";
    const double seconds = elapsed.count();
    if (done == 0 || seconds <= 0.0)
        return line;
    const double rate = double(done) / seconds;
    return line + ", " + std::to_string(std::llround(rate)) + " cells/s, "
        + clockText(std::llround(double(total - done) / rate)) + " left";
}

} // namespace

void waitShowingProgress(const MapComputation& computation, std::chrono::steady_clock::time_point started)
{
    const auto quietLeft = std::chrono::duration_cast<std::chrono::milliseconds>(
        started + quietTime - std::chrono::steady_clock::now());
    if (computation.waitFor(std::max(quietLeft, 0ms)))
        return;
    if (!::isatty(STDERR_FILENO)) {
        computation.wait();
        return;
    }
    do
        drawOnTerminal(progressLine(computation.cellsDone(), computation.cellCount(),
                                    std::chrono::steady_clock::now() - started));
    while (!computation.waitFor(redrawTime));
    drawOnTerminal({});
}

} // namespace zavrelo
