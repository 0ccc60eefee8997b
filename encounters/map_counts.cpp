// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_counts.h"

#include <algorithm>
#include <vector>

namespace zavrelo {

MapCounts countMap(const EncounterMap& map)
{
    MapCounts counts;
    std::vector<double> rising; // the gains above 0, for the typical highest
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        counts.computed += static_cast<std::uint64_t>(map.columns());
        for (int column = 0; column < map.columns(); ++column) {
            const Encounter& e = map.cell(column, row);
            ++counts.outcomes[static_cast<std::size_t>(e.outcome)];
            if (e.outcome != Outcome::Flyby || !hasValue(e.gain))
                continue;
            if (!counts.best || e.gain > counts.best->gain)
                counts.best = BestCell{column, row, e.gain};
            if (e.onPlot.value_or(false) && (!counts.bestOnPlot || e.gain > counts.bestOnPlot->gain))
                counts.bestOnPlot = BestCell{column, row, e.gain};
            if (e.gain > 0)
                rising.push_back(e.gain);
            counts.gains.lowest = std::min(counts.gains.lowest, e.gain);
        }
    }
    if (!rising.empty()) {
        const auto top = rising.begin() + static_cast<std::ptrdiff_t>(((rising.size() - 1) * 99 + 99) / 100);
        std::nth_element(rising.begin(), top, rising.end());
        counts.gains.typicalHighest = *top;
        counts.gains.highest = counts.best->gain;
    }
    return counts;
}

} // namespace zavrelo
