// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Round numbers for the axes of the pictures, and their texts.

#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

namespace zavrelo {

// Round numbers along an axis: the multiples of 1, 2 or 5 × 10^k inside [lo, hi], at most about
// `count` of them.
struct AxisTicks {
    std::vector<double> values;
    double step = 1.0;
};
AxisTicks axisTicks(double lo, double hi, int count);

// The round numbers of axisTicks for an axis `length` pixels long whose texts stand side by side:
// at most `count`, fewer where their texts, `textWidth` wide with a gap of `gap`, would meet, and
// never fewer than those of a count of 1.
AxisTicks fittingTicks(double lo, double hi, int count, double length, double gap,
    const std::function<double(const QString&)>& textWidth, const QLocale& locale);

// A tick's text with the decimals its step needs, in the locale's notation, its thousands grouped
// as wholeNumberText groups them.
QString tickText(double value, double step, const QLocale& locale);

// A whole number in the locale's notation, its thousands grouped from five digits on, as Italian
// texts write numbers: 2000, 40.401.
QString wholeNumberText(long long value, const QLocale& locale);

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 × 10^k that is at least `value` (> 0).
double roundUp(double value);

} // namespace zavrelo
