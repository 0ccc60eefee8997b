// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_axis.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {

AxisTicks axisTicks(double lo, double hi, int count)
{
    AxisTicks ticks;
    if (lo > hi)
        std::swap(lo, hi);
    const double span = hi - lo;
    if (!(span > 0.0) || !std::isfinite(span) || count < 1) {
        ticks.values.push_back(lo);
        return ticks;
    }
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

AxisTicks fittingTicks(double lo, double hi, int count, double length, double gap,
    const std::function<double(const QString&)>& textWidth, const QLocale& locale)
{
    AxisTicks ticks;
    for (int n = std::max(count, 1); n >= 1; --n) {
        ticks = axisTicks(lo, hi, n);
        if (ticks.values.size() < 2 || !(hi != lo))
            return ticks;
        const double spacing = ticks.step / std::fabs(hi - lo) * length;
        double widest = 0;
        for (double v : ticks.values)
            widest = std::max(widest, textWidth(tickText(v, ticks.step, locale)));
        if (widest + gap <= spacing)
            return ticks;
    }
    return ticks;
}

namespace {

// Four digits stay whole (1000, as the readouts and the boxes show it); longer numbers are grouped.
QLocale grouping(const QLocale& locale, double value)
{
    QLocale l = locale;
    if (std::fabs(value) < 10000)
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

} // namespace

QString tickText(double value, double step, const QLocale& locale)
{
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 12);
    if (std::fabs(value) < step * 1e-6)
        value = 0.0; // no "-0"
    return grouping(locale, value).toString(value, 'f', decimals);
}

QString wholeNumberText(long long value, const QLocale& locale)
{
    return grouping(locale, double(value)).toString(value);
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
