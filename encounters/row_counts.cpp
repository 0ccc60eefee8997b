// SPDX-License-Identifier: GPL-3.0-or-later

#include "row_counts.h"

#include <algorithm>

namespace zavrelo {

// Tallies one row in a single pass: outcomes and plot exits are counted for every cell, while
// gains count only for fly-bys whose gain exists.
RowCounts countRow(std::span<const Encounter> cells)
{
    RowCounts counts;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const Encounter& e = cells[column];
        ++counts.outcomes[static_cast<std::size_t>(e.outcome)];
        if (e.onPlot.has_value() && !*e.onPlot)
            ++counts.offPlot;
        if (e.outcome != Outcome::Flyby || !hasValue(e.gain))
            continue;
        // The strict comparison keeps the first of equal gains: 2, 5, 5 leaves column 1. Testing
        // for a negative index first keeps -1 from indexing the row.
        if (counts.best < 0 || e.gain > cells[static_cast<std::size_t>(counts.best)].gain)
            counts.best = static_cast<int>(column);
        if (e.onPlot.value_or(false)
            && (counts.bestOnPlot < 0 || e.gain > cells[static_cast<std::size_t>(counts.bestOnPlot)].gain))
            counts.bestOnPlot = static_cast<int>(column);
        if (e.gain > 0)
            counts.rising.push_back(e.gain);
        counts.lowest = std::min(counts.lowest, e.gain);
    }
    return counts;
}

} // namespace zavrelo
