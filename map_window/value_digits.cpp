// SPDX-License-Identifier: GPL-3.0-or-later

#include "value_digits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zavrelo {
namespace {

// Starts from the decimals the axis's step needs and adds one at a time until tellsApart accepts
// the whole axis or the count reaches maxDecimals.
constexpr int maxDecimals = 12;

bool tellsApart(const std::vector<double>& values, int decimals)
{
    const double unit = std::pow(10.0, -decimals);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double shown = std::round(values[i] / unit) * unit;
        const double own = std::fabs(shown - values[i]);
        // A tie counts as not told apart, so two equal neighbours fail at every count.
        if (i > 0 && std::fabs(shown - values[i - 1]) <= own)
            return false;
        if (i + 1 < values.size() && std::fabs(shown - values[i + 1]) <= own)
            return false;
    }
    return true;
}

} // namespace

int valueDecimals(const Axis& axis, const std::function<double(int)>& value)
{
    const double step = std::fabs(axis.to - axis.from) / (axis.steps - 1);
    // A step of 0.25 has -log10 of about 0.602, so the search starts at 1 decimal; the 1e-9
    // absorbs rounding in the logarithm.
    int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, maxDecimals);
    std::vector<double> values(static_cast<std::size_t>(axis.steps));
    for (int i = 0; i < axis.steps; ++i)
        values[static_cast<std::size_t>(i)] = value(i);
    while (decimals < maxDecimals && !tellsApart(values, decimals))
        ++decimals;
    return decimals;
}

} // namespace zavrelo
