// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_axis.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {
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
    // A step of 0.5 needs 1 decimal, 0.02 needs 2 and 20 none. The step must be positive.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 12);
    if (std::fabs(value) < step * 1e-6)
        value = 0.0; // no "-0"
    return grouping(locale, value).toString(value, 'f', decimals);
}

QString wholeNumberText(long long value, const QLocale& locale)
{
    return grouping(locale, double(value)).toString(value);
}

} // namespace zavrelo
