// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

// A decimal text with "." whatever the locale, without trailing zeros; exact when a rounded one
// would not keep the two ends apart.
QString rangeText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Without a point the trailing zeros belong to the whole number: 100 must not become 1.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // -0.04 at one decimal prints as -0.0, which the chopping leaves as -0.
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

AxisEntry zoomedAxis(const AxisEntry& axis, double from, double to)
{
    // Text that is no integer reads as 0; at least 2 steps keep the divisor below from reaching
    // zero.
    const int steps = std::max(2, axis.steps.toInt());
    const double step = std::fabs(to - from) / (steps - 1);
    // From 0 to 5 in 101 steps the step is 0.05, whose -log10 of 1.301 rounds up to 2, plus one
    // gives 3 decimals.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))) + 1, 0, 15);
    AxisEntry zoomed = axis;
    zoomed.from = rangeText(from, decimals);
    zoomed.to = rangeText(to, decimals);
    if (zoomed.from == zoomed.to) {
        zoomed.from = QString::fromStdString(roundTripText(from));
        zoomed.to = QString::fromStdString(roundTripText(to));
    }
    return zoomed;
}

ValueRange scaledRange(ValueRange range, double centre, double factor)
{
    return {centre + (range.from - centre) * factor, centre + (range.to - centre) * factor};
}

// Notches multiply: 240 gives 0.64, and -120 gives 1.25, which undoes one notch in.
double wheelFactor(int angleDelta) { return std::pow(0.8, angleDelta / 120.0); }

} // namespace zavrelo
