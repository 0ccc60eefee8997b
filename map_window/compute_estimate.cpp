// SPDX-License-Identifier: GPL-3.0-or-later

#include "compute_estimate.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

double mapWork(const MapRequest& request) { return double(request.x.steps) * double(request.y.steps) * double(request.ticks); }

std::optional<double> measuredRate(std::uint64_t cells, int ticks, std::chrono::milliseconds elapsed)
{
    // A map of a few milliseconds says more about the threads' start than about the cells: it
    // counts as 5 ms, a rate no faster than the true one, so that a fast computer still has one.
    if (cells == 0 || ticks < 1)
        return std::nullopt;
    const auto counted = std::max(elapsed, std::chrono::milliseconds(5));
    return double(counted.count()) / (double(cells) * double(ticks));
}

std::chrono::milliseconds estimatedTime(const MapRequest& request, double msPerCellTick)
{
    // Beyond a year the estimate says only that it is long; llround would overflow.
    constexpr double longest = 365.0 * 24 * 3600 * 1000;
    return std::chrono::milliseconds(std::llround(std::min(mapWork(request) * msPerCellTick, longest)));
}

} // namespace zavrelo
