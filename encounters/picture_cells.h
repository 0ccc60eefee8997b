// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// PictureCells: a map as its picture needs it under one colouring, each cell's DrawnCell and the
// rows' counts, without the encounters: a picture of a large map holds 9 bytes a cell, not 72.

#include "drawn_cell.h"
#include "encounter_map.h"
#include "map_counts.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zavrelo {

class PictureCells {
public:
    // What each cell takes: its value, and its outcome with whether it left the plot in one byte.
    static constexpr std::size_t bytesPerCell = sizeof(double) + sizeof(std::uint8_t);

    // The request must have no mapProblem (std::invalid_argument otherwise).
    PictureCells(MapRequest request, MapColouring colouring);

    const MapGrid& grid() const { return m_grid; }
    MapColouring colouring() const { return m_colouring; }
    bool rowComputed(int row) const { return m_computed[static_cast<std::size_t>(row)] != 0; }
    // A cell of a row not computed yet is a default DrawnCell.
    DrawnCell cell(int column, int row) const
    {
        if (!rowComputed(row))
            return {};
        const std::size_t i = index(column, row);
        return {m_values[i], static_cast<Outcome>(m_kinds[i] & outcomeBits), (m_kinds[i] & offPlotBit) != 0};
    }
    bool offPlot(int column, int row) const { return rowComputed(row) && (m_kinds[index(column, row)] & offPlotBit) != 0; }
    // The counts of the rows taken, as countMap gives them for a map of those rows.
    MapCounts counts() const { return m_tally.counts(); }

    // Takes a computed row's encounters, one for each column; distinct rows may be taken on
    // distinct threads at once, each row once.
    void add(int row, std::span<const Encounter> cells);

private:
    static constexpr std::uint8_t outcomeBits = 0x7f;
    static constexpr std::uint8_t offPlotBit = 0x80;
    static_assert(outcomeCount <= outcomeBits);

    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_grid.columns()) + static_cast<std::size_t>(column);
    }

    MapGrid m_grid;
    MapColouring m_colouring;
    MapTally m_tally;
    std::vector<unsigned char> m_computed;
    std::vector<double> m_values;
    std::vector<std::uint8_t> m_kinds;
};

} // namespace zavrelo
