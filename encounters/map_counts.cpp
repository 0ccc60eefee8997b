// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_counts.h"

#include <algorithm>
#include <vector>

namespace zavrelo {

namespace {

// Adds up the rows whose counts rowAt(row) gives (null for a row not computed), `columns` cells
// each; gainAt(column, row) is the gain of a row's best cell.
template <class RowAt, class GainAt>
MapCounts addUp(int rows, int columns, RowAt rowAt, GainAt gainAt)
{
    MapCounts counts;
    std::vector<double> rising; // the gains above 0, for the typical highest
    std::size_t risingCount = 0;
    for (int row = 0; row < rows; ++row)
        if (const RowCounts* r = rowAt(row))
            risingCount += r->rising.size();
    rising.reserve(risingCount);
    // Rows in the table's order: a later row's best replaces only a larger gain.
    for (int row = 0; row < rows; ++row) {
        const RowCounts* r = rowAt(row);
        if (r == nullptr)
            continue;
        counts.computed += static_cast<std::uint64_t>(columns);
        for (std::size_t i = 0; i < r->outcomes.size(); ++i)
            counts.outcomes[i] += r->outcomes[i];
        if (r->best >= 0) {
            const double gain = gainAt(r->best, row);
            if (!counts.best || gain > counts.best->gain)
                counts.best = BestCell{r->best, row, gain};
        }
        if (r->bestOnPlot >= 0) {
            const double gain = gainAt(r->bestOnPlot, row);
            if (!counts.bestOnPlot || gain > counts.bestOnPlot->gain)
                counts.bestOnPlot = BestCell{r->bestOnPlot, row, gain};
        }
        rising.insert(rising.end(), r->rising.begin(), r->rising.end());
        counts.gains.lowest = std::min(counts.gains.lowest, r->lowest);
        counts.offPlot += r->offPlot;
    }
    if (!rising.empty()) {
        counts.gains.typicalHighest = typicalHighest(rising);
        counts.gains.highest = counts.best->gain;
    }
    return counts;
}

} // namespace

MapCounts countMap(const EncounterMap& map)
{
    return addUp(
        map.rows(), map.columns(), [&](int row) { return map.rowComputed(row) ? &map.rowCounts(row) : nullptr; },
        [&](int column, int row) { return map.cell(column, row).gain; });
}

MapTally::MapTally(const MapRequest& request)
    : m_columns(request.x.steps)
    , m_rows(static_cast<std::size_t>(request.y.steps))
{
}

void MapTally::add(int row, std::span<const Encounter> cells)
{
    Row& r = m_rows[static_cast<std::size_t>(row)];
    r.counts = countRow(cells);
    if (r.counts.best >= 0)
        r.bestGain = cells[static_cast<std::size_t>(r.counts.best)].gain;
    if (r.counts.bestOnPlot >= 0)
        r.bestOnPlotGain = cells[static_cast<std::size_t>(r.counts.bestOnPlot)].gain;
    r.computed = true;
}

MapCounts MapTally::counts() const
{
    const auto rowAt = [this](int row) {
        const Row& r = m_rows[static_cast<std::size_t>(row)];
        return r.computed ? &r.counts : nullptr;
    };
    return addUp(static_cast<int>(m_rows.size()), m_columns, rowAt, [&](int column, int row) {
        const Row& r = m_rows[static_cast<std::size_t>(row)];
        return column == r.counts.best ? r.bestGain : r.bestOnPlotGain;
    });
}

double typicalHighest(std::vector<double>& rising)
{
    if (rising.empty())
        return 0.0;
    const auto top = rising.begin() + static_cast<std::ptrdiff_t>(((rising.size() - 1) * 99 + 99) / 100);
    std::nth_element(rising.begin(), top, rising.end());
    return *top;
}

} // namespace zavrelo
