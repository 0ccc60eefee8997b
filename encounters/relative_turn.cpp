// SPDX-License-Identifier: GPL-3.0-or-later

#include "relative_turn.h"

#include "arc_tangent.h"

#include <numbers>

namespace zavrelo {
namespace {

// The one arc tangent of the turn, the engine's own so that every build gives the same bits, in
// degrees, in (−180°, 180°]: adding 0 makes a zero of either sign +0, so that (0, x < 0) gives 180° and (0, 0) gives 0°, as the half-planes read them.
double arcTangentDegrees(double y, double x) { return arcTangent2(y + 0.0, x + 0.0) * (180.0 / std::numbers::pi); }

} // namespace

double turnDegrees(double firstX, double firstY, double lastX, double lastY, double loops)
{
    // angle(last) − angle(first) is the angle from first to last, less a loop where that short way
    // crosses −x: the one arc tangent measures the short way directly.
    const double cross = firstX * lastY - firstY * lastX;
    const double dot = firstX * lastX + firstY * lastY;
    const bool upperFirst = inUpperHalf(firstX, firstY);
    if (upperFirst != inUpperHalf(lastX, lastY))
        loops -= loopsCrossed(firstX, firstY, lastX, lastY, upperFirst);
    return arcTangentDegrees(cross, dot) + 360.0 * loops;
}

} // namespace zavrelo
