// SPDX-License-Identifier: GPL-3.0-or-later

// The ranges a zoom on the map gives its axes, as texts for the axis boxes.

#pragma once

#include "map_entries.h"

namespace zavrelo {

// The axis from `from` to `to` in as many steps as before, each end rounded to a tenth of the new
// step so that the boxes read short texts.
AxisEntry zoomedAxis(const AxisEntry& axis, double from, double to);

// A range scaled by `factor` about `centre`, which stays where it is: below 1 zooms in.
struct ValueRange {
    double from;
    double to;
};
ValueRange scaledRange(ValueRange range, double centre, double factor);

// The factor one notch of the mouse wheel zooms by (angle 120, positive away from the user: in).
double wheelFactor(int angleDelta);

} // namespace zavrelo
