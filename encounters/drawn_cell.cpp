// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_cell.h"

namespace zavrelo {

// Reduces an encounter to its drawn value, outcome and off-plot flag, reading the gain directly.
DrawnCell drawnCell(MapColouring colouring, const Encounter& cell)
{
    return {colouring == MapColouring::Gain ? cell.gain : colouredValue(colouring, cell), cell.outcome, offPlot(cell)};
}

} // namespace zavrelo
