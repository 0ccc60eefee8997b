// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The angle of a vector, computed the same to the bit on every C library.

namespace zavrelo {

// atan2(y, x): the angle of (x, y) from the positive x axis, in radians, −π to π, with the C
// standard's values for zeros, infinities and NaN. Worked out in double-double arithmetic from
// IEEE additions, multiplications, divisions and square roots alone, and rounded once to the
// nearest double, so that every build gives the same bits whatever its C library's atan2.
double arcTangent2(double y, double x);

// The same bits by arcTangent2's careful way alone, a series for every angle, which arcTangent2
// takes only where its quick way (a table and a short series) lies too near a rounding boundary.
double carefulArcTangent2(double y, double x);

} // namespace zavrelo
