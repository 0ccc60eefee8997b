// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

// Picks round numbers by scaling a few fixed mantissas by the input's power of ten. The two
// functions share no state.
AxisTicks axisTicks(double lo, double hi, int count)
{
    AxisTicks ticks;
    if (lo > hi)
        std::swap(lo, hi);
    const double span = hi - lo;
    // An empty, infinite or NaN range, or a count below 1, gives the single tick lo and leaves
    // step at 1.
    if (!(span > 0.0) || !std::isfinite(span) || count < 1) {
        ticks.values.push_back(lo);
        return ticks;
    }
    // From 0 to 7 with count 5, raw is 1.4 and decade 1, so step becomes 2 and the ticks 0, 2, 4,
    // 6.
    const double raw = span / count;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        ticks.step = m * decade;
        if (ticks.step >= raw)
            break;
    }
    // Whole multiples, so that 0 is exactly 0 and no rounding drift creeps in.
    const double first = std::ceil(lo / ticks.step - 1e-9);
    const double last = std::floor(hi / ticks.step + 1e-9);
    for (double k = first; k <= last; ++k)
        ticks.values.push_back(k * ticks.step);
    return ticks;
}

double roundUp(double value)
{
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * decade >= value * (1 - 1e-12))
            return m * decade;
    return 10.0 * decade;
}

} // namespace zavrelo
