// SPDX-License-Identifier: GPL-3.0-or-later
// The signed turn of the relative velocity over a run, counting whole loops.

#pragma once

// A tick's turn is the angle from the relative velocity before the tick to after it, in
// (−180°, 180°], counter-clockwise positive; a run's turn is the sum of its ticks' turns. It is
// worked out without an angle a tick: the velocity's direction is ±x or in the upper or lower
// half-plane, and each time a tick takes it across the half-line along −x (from the upper half to
// the lower one counter-clockwise, or back clockwise) a whole loop is counted. At the end
// turn = angle(after) − angle(before) + 360° × loops, angles in (−180°, 180°], which one arc tangent
// of the first and last velocities gives.
// The half-planes are sign tests, exact. Which way a tick crossed is the sign of the cross product
// of its velocities before and after, exact as well except where the tick turns the velocity by
// 180° within rounding: a tick that turns it by 180° exactly counts +180°, as the interval says.
// A relative velocity of zero has no direction and lies in no half-plane (it counts as lower): a
// turn from it or to it is 0°, and one through it goes from the direction before to the one after
// without crossing −x.

namespace zavrelo {

// The upper half: angles in (0°, 180°], −x included. Zeros of either sign count as zero.
[[gnu::always_inline]] inline bool inUpperHalf(double ux, double uy) { return uy > 0.0 || (uy == 0.0 && ux < 0.0); }

// The whole loops a tick adds that took the relative velocity from (ax, ay) to (bx, by), which lie
// in different halves, `upperBefore` telling which: +1 across −x counter-clockwise, −1 across it
// clockwise, 0 where it crossed +x.
inline int loopsCrossed(double ax, double ay, double bx, double by, bool upperBefore)
{
    const double cross = ax * by - ay * bx;
    const double dot = ax * bx + ay * by;
    const bool counterClockwise = cross > 0.0 || (cross == 0.0 && dot < 0.0);
    if (upperBefore)
        return counterClockwise ? 1 : 0;
    return cross < 0.0 ? -1 : 0;
}

// The run's turn in degrees from its first and last relative velocities and the loops counted.
double turnDegrees(double firstX, double firstY, double lastX, double lastY, double loops);

// Counts a run's loops, tick by tick, for a tracker that sees one velocity at a time.
class TurnCounter {
public:
    TurnCounter() = default;
    TurnCounter(double ux, double uy) : m_x(ux), m_y(uy), m_upper(inUpperHalf(ux, uy)) {}
    // The relative velocity after a tick that may have changed it.
    void take(double ux, double uy)
    {
        const bool upper = inUpperHalf(ux, uy);
        if (upper != m_upper) [[unlikely]] {
            m_loops += loopsCrossed(m_x, m_y, ux, uy, m_upper);
            m_upper = upper;
        }
        m_x = ux;
        m_y = uy;
    }
    double loops() const { return m_loops; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    bool m_upper = false;
    double m_loops = 0.0;
};

} // namespace zavrelo
