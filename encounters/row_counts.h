// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// RowCounts: what one row of a map holds, counted once by the thread that stores the row.

#include "encounter.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zavrelo {

struct RowCounts {
    std::array<std::uint64_t, outcomeCount> outcomes{}; // the row's cells by outcome
    // The column of the row's fly-by with the largest gain, the first among equals: among all,
    // and among those on the plot; -1 without a fly-by whose gain exists.
    int best = -1;
    int bestOnPlot = -1;
    double lowest = 0.0;        // the smallest gain of a fly-by, or 0 when none is below 0
    std::uint64_t offPlot = 0;  // the cells whose encounter left the plot
    std::vector<double> rising; // the fly-bys' gains above 0, in the row's order
};

RowCounts countRow(std::span<const Encounter> cells);

} // namespace zavrelo
