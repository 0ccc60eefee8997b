// SPDX-License-Identifier: GPL-3.0-or-later

// How many decimals tell a map's neighbouring cells apart.

#pragma once

#include "axis.h"

#include <functional>

namespace zavrelo {

// The fewest decimals, at least those of the axis's step, with which every value of the axis,
// rounded, lies nearer its own value than either neighbour's. `value(i)` is the value the cell
// used, rounded to single for a single parameter.
int valueDecimals(const Axis& axis, const std::function<double(int)>& value);

} // namespace zavrelo
