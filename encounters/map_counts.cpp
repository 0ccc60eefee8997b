// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_counts.h"

#include <algorithm>
#include <vector>

namespace zavrelo {

// Adds up the counts each row already carries, so cells are read only for the gains of the row
// bests. One pass sizes the list of gains above 0 and a second merges the rows; both skip rows not
// computed, so a partly computed map can be counted too. The percentile needs the merged list,
// since it cannot be combined from per-row figures.
MapCounts countMap(const EncounterMap& map)
{
    MapCounts counts;
    std::vector<double> rising; // the gains above 0, for the typical highest
    std::size_t risingCount = 0;
    for (int row = 0; row < map.rows(); ++row)
        if (map.rowComputed(row))
            risingCount += map.rowCounts(row).rising.size();
    rising.reserve(risingCount);
    // Rows in the table's order: a later row's best replaces only a larger gain.
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        const RowCounts& r = map.rowCounts(row);
        counts.computed += static_cast<std::uint64_t>(map.columns());
        for (std::size_t i = 0; i < r.outcomes.size(); ++i)
            counts.outcomes[i] += r.outcomes[i];
        if (r.best >= 0) {
            const double gain = map.cell(r.best, row).gain;
            if (!counts.best || gain > counts.best->gain)
                counts.best = BestCell{r.best, row, gain};
        }
        if (r.bestOnPlot >= 0) {
            const double gain = map.cell(r.bestOnPlot, row).gain;
            if (!counts.bestOnPlot || gain > counts.bestOnPlot->gain)
                counts.bestOnPlot = BestCell{r.bestOnPlot, row, gain};
        }
        rising.insert(rising.end(), r.rising.begin(), r.rising.end());
        counts.gains.lowest = std::min(counts.gains.lowest, r.lowest);
        counts.offPlot += r.offPlot;
    }
    if (!rising.empty()) {
        counts.gains.typicalHighest = typicalHighest(rising);
        // With a gain above 0, best is set and holds the largest; otherwise highest stays 0, even
        // if best is negative.
        counts.gains.highest = counts.best->gain;
    }
    return counts;
}

double typicalHighest(std::vector<double>& rising)
{
    if (rising.empty())
        return 0.0;
    // The index is 99 % of size - 1, rounded up: 200 gains give 198, leaving one above it, and 100
    // give 99, the largest.
    const auto top = rising.begin() + static_cast<std::ptrdiff_t>(((rising.size() - 1) * 99 + 99) / 100);
    std::nth_element(rising.begin(), top, rising.end());
    return *top;
}

} // namespace zavrelo
