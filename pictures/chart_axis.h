// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the round numbers along the pictures' axes.

#include "axis_ticks.h"

#include <QLocale>
#include <QString>

namespace zavrelo {

// A tick's text with the decimals its step needs, in the locale's notation, its thousands grouped
// as wholeNumberText groups them.
QString tickText(double value, double step, const QLocale& locale);

// A whole number in the locale's notation, its thousands grouped from five digits on, as Italian
// texts write numbers: 2000, 40.401.
QString wholeNumberText(long long value, const QLocale& locale);

} // namespace zavrelo
