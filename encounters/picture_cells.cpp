// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_cells.h"

namespace zavrelo {

PictureCells::PictureCells(MapRequest request, MapColouring colouring)
    : m_grid(std::move(request))
    , m_colouring(colouring)
    , m_tally(m_grid.request())
    , m_computed(static_cast<std::size_t>(m_grid.rows()), 0)
    , m_cells(static_cast<std::size_t>(m_grid.rows()) * static_cast<std::size_t>(m_grid.columns()))
{
}

void PictureCells::add(int row, std::span<const Encounter> cells)
{
    m_tally.add(row, cells);
    DrawnCell* line = m_cells.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_grid.columns());
    for (const Encounter& cell : cells)
        *line++ = drawnCell(m_colouring, cell);
    m_computed[static_cast<std::size_t>(row)] = 1;
}

} // namespace zavrelo
