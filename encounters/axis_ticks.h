// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Round numbers for the axes and colour scales of maps and charts.

#include <vector>

namespace zavrelo {

// Round numbers along an axis: the multiples of 1, 2 or 5 × 10^k inside [lo, hi], at most about
// `count` of them.
struct AxisTicks {
    std::vector<double> values;
    double step = 1.0;
};
AxisTicks axisTicks(double lo, double hi, int count);

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 × 10^k that is at least `value` (> 0).
double roundUp(double value);

} // namespace zavrelo
