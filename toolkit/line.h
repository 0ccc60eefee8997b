// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Line: a straight line on the plot view, in world units.

#include <QColor>

namespace zavrelo {

// A straight line between two points in world units.
struct Line {
    QColor colour;
    int width = 1;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

} // namespace zavrelo
