// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_cells.h"

namespace zavrelo {

// Reduces each encounter to the value and kind its colouring draws, while a tally keeps the
// counts. The grid is built first because the request is moved into it and the other members take
// their sizes from it.
PictureCells::PictureCells(MapRequest request, MapColouring colouring)
    : m_grid(std::move(request))
    , m_colouring(colouring)
    , m_tally(m_grid.request())
    , m_computed(static_cast<std::size_t>(m_grid.rows()), 0)
    , m_values(static_cast<std::size_t>(m_grid.rows()) * static_cast<std::size_t>(m_grid.columns()))
    , m_kinds(m_values.size())
{
}

void PictureCells::add(int row, std::span<const Encounter> cells)
{
    m_tally.add(row, cells);
    std::size_t i = index(0, row);
    for (const Encounter& cell : cells) {
        const DrawnCell drawn = drawnCell(m_colouring, cell);
        m_values[i] = drawn.value;
        // The outcome fills the low seven bits and the top bit marks a cell off the plot: outcome
        // 3 off the plot is stored as 0x83.
        m_kinds[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(drawn.outcome) | (drawn.offPlot ? offPlotBit : 0));
        ++i;
    }
    m_computed[static_cast<std::size_t>(row)] = 1;
}

} // namespace zavrelo
