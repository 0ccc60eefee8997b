// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_map.h"

#include <stdexcept>
#include <string>

namespace zavrelo {

// Gets the counts from whichever source the view holds, and reports a colouring mismatch.
MapCounts DrawnMap::counts() const { return m_map ? countMap(*m_map) : m_cells->counts(); }

void DrawnMap::wrongColouring(MapColouring colouring) const
{
    // cell() calls this only without a map, so m_cells is set.
    throw std::invalid_argument("cells kept for the " + std::string(colouringName(m_cells->colouring()))
        + " colouring drawn under " + std::string(colouringName(colouring)));
}

} // namespace zavrelo
