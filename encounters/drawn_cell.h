// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// DrawnCell: what a map's picture draws of one cell under one colouring, in place of the
// encounter's 72 bytes.

#include "encounter.h"
#include "map_colouring.h"

namespace zavrelo {

// Whether a cell's encounter leaves the animation's plot at some tick, so that the animation would
// not show it: the picture marks such cells.
inline bool offPlot(const Encounter& cell) { return cell.onPlot.has_value() && !*cell.onPlot; }

struct DrawnCell {
    double value = noValue; // the gain under the gain colouring, colouredValue under the others
    Outcome outcome = Outcome::Miss;
    bool offPlot = false;
};
static_assert(sizeof(DrawnCell) <= 16);

DrawnCell drawnCell(MapColouring colouring, const Encounter& cell);

} // namespace zavrelo
