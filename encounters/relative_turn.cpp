// SPDX-License-Identifier: GPL-3.0-or-later

#include "relative_turn.h"

#include <cmath>
#include <numbers>

namespace zavrelo {
namespace {

// The one arc tangent of the turn: the angle of (x, y) in (−180°, 180°], 0° for zero. Adding 0
// makes a zero of either sign +0, which atan2 reads as the half-planes do.
double angleDegrees(double x, double y) { return std::atan2(y + 0.0, x + 0.0) * (180.0 / std::numbers::pi); }

} // namespace

double turnDegrees(double firstX, double firstY, double lastX, double lastY, double loops)
{
    return (angleDegrees(lastX, lastY) - angleDegrees(firstX, firstY)) + 360.0 * loops;
}

} // namespace zavrelo
