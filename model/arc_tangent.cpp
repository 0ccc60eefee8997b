// SPDX-License-Identifier: GPL-3.0-or-later

#include "arc_tangent.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zavrelo {
namespace {

// A value as the unevaluated sum hi + lo of two doubles, |lo| at most half an ulp of hi: about 106
// bits. Each operation below is exact or errs by a few units of 2^-104 of its result.
struct Wide {
    double hi;
    double lo;
};

Wide quickTwoSum(double a, double b) // |a| >= |b|
{
    const double s = a + b;
    return {s, b - (s - a)};
}

Wide twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Dekker's halves of a double of magnitude below 2^996.
Wide split(double a)
{
    const double t = 134217729.0 * a; // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

Wide twoProduct(double a, double b)
{
    const double p = a * b;
    const Wide as = split(a), bs = split(b);
    return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

Wide operator+(Wide a, Wide b)
{
    const Wide s = twoSum(a.hi, b.hi);
    const Wide t = twoSum(a.lo, b.lo);
    Wide r = quickTwoSum(s.hi, s.lo + t.hi);
    return quickTwoSum(r.hi, r.lo + t.lo);
}

Wide operator-(Wide a) { return {-a.hi, -a.lo}; }
Wide operator-(Wide a, Wide b) { return a + -b; }

Wide operator*(Wide a, Wide b)
{
    const Wide p = twoProduct(a.hi, b.hi);
    return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Wide operator/(Wide a, Wide b)
{
    const double q1 = a.hi / b.hi;
    const Wide r1 = a - b * Wide{q1, 0.0};
    const double q2 = r1.hi / b.hi;
    const Wide r2 = r1 - b * Wide{q2, 0.0};
    const double q3 = r2.hi / b.hi;
    const Wide q = quickTwoSum(q1, q2);
    return q + Wide{q3, 0.0};
}

Wide squareRoot(Wide a) // a > 0
{
    const double s = std::sqrt(a.hi);
    const Wide r = a - twoProduct(s, s);
    return quickTwoSum(s, r.hi / (2.0 * s));
}

// π and π/2 to 106 bits.
constexpr Wide pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr Wide halfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// atan(t) for 0 <= t <= 1: halved by atan(t) = 2 atan(t / (1 + √(1 + t²))) until t < 1/32, where
// the Taylor series' 12 terms reach 2^-110.
Wide arcTangent(Wide t)
{
    double scale = 1.0;
    const Wide one{1.0, 0.0};
    while (t.hi >= 0.03125) {
        t = t / (one + squareRoot(one + t * t));
        scale *= 2.0;
    }
    const Wide square = t * t;
    Wide power = t;
    Wide sum = t;
    for (int n = 1; n <= 12; ++n) {
        power = power * square;
        const Wide term = power / Wide{double(2 * n + 1), 0.0};
        sum = n % 2 == 1 ? sum - term : sum + term;
    }
    return {sum.hi * scale, sum.lo * scale};
}

// a / b to 15 units of 2^-106 of itself, with fewer operations than operator/ (Joldes, Muller and
// Popescu's DWDivDW2, 2017): the quick way's one division.
Wide quotient(Wide a, Wide b)
{
    const double q = a.hi / b.hi;
    const Wide p = twoProduct(b.hi, q);
    const Wide r = quickTwoSum(p.hi, b.lo * q);
    const Wide bq = quickTwoSum(r.hi, r.lo + p.lo); // b q to 2 units of 2^-106
    const double rest = (a.hi - bq.hi) + (a.lo - bq.lo);
    return quickTwoSum(q, rest / b.hi);
}

// atan(k/128) for k = 0 to 128, worked out once by the series above.
constexpr int tablePoints = 128;
const Wide* arcTangentTable()
{
    static const std::array<Wide, tablePoints + 1> table = [] {
        std::array<Wide, tablePoints + 1> values{};
        for (int k = 0; k <= tablePoints; ++k)
            values[static_cast<std::size_t>(k)] = arcTangent(Wide{k / double(tablePoints), 0.0});
        return values;
    }();
    return table.data();
}

// atan(n / d) for 0 < n <= d, d in [1, 2), to within 2^-84 of itself, at a seventh of the series'
// cost: atan(t) = atan(c) + atan(δ), δ = (t − c) / (1 + t c), for the table's point c nearest t,
// where |δ| <= 2^-8 and six terms of the series reach 2^-99 of δ. With c of 8 bits, c d and c n are
// exact, so that δ's top loses nothing where it cancels.
Wide quickArcTangent(double n, double d)
{
    const double k = std::floor(n / d * tablePoints + 0.5);
    const double c = k / tablePoints;
    const Wide delta = quotient(Wide{n, 0.0} - twoProduct(c, d), Wide{d, 0.0} + twoProduct(c, n));
    const Wide square = delta * delta;
    const Wide cube = square * delta;
    constexpr Wide third{0x1.5555555555555p-2, 0x1.5555555555555p-56};
    // The terms from δ⁵ on are below 2^-34 of δ: in doubles they err by less than 2^-84 of it.
    const double s = square.hi;
    const double tail = cube.hi * s * (1.0 / 5 - s * (1.0 / 7 - s * (1.0 / 9 - s / 11)));
    return arcTangentTable()[static_cast<std::size_t>(k)] + ((delta - cube * third) + Wide{tail, 0.0});
}

// The angle from its axis, atan of the smaller of |x| and y over the larger, placed: from the y
// axis where `steep`, from −x where x < 0.
Wide placed(Wide angle, bool steep, double x)
{
    if (steep)
        angle = halfPi - angle;
    if (x < 0)
        angle = pi - angle;
    return angle;
}

// The angle of (x, y) for finite x, y >= 0 not both zero. The quick way is taken where the double
// nearest it is the same throughout a margin of 2^-70 of it, far wider than the two ways' errors:
// the careful way's value then lies within that margin too, and rounds to the same double.
double firstHalf(double y, double x, bool quick)
{
    const double ax = std::fabs(x);
    const bool steep = y > ax; // the angle from the y axis is the smaller one
    const double num = steep ? ax : y, den = steep ? y : ax;
    int denExponent = 0, numExponent = 0;
    std::frexp(den, &denExponent);
    std::frexp(num, &numExponent);
    if (num == 0.0 || denExponent - numExponent > 60) {
        // atan t = t − t³/3: below 2^-120 of t, t alone is the angle from its axis.
        const double t = num / den;
        if (!steep && x > 0)
            return t;
        const Wide angle = placed({t, 0.0}, steep, x);
        return angle.hi + angle.lo;
    }
    // Scaled so that the larger lies in [1, 2): the quotient's exact remainders then fit doubles.
    const double n = std::ldexp(num, 1 - denExponent), d = std::ldexp(den, 1 - denExponent);
    if (quick) {
        const Wide angle = placed(quickArcTangent(n, d), steep, x);
        const double margin = std::fabs(angle.hi) * 0x1p-70;
        const double low = angle.hi + (angle.lo - margin);
        if (low == angle.hi + (angle.lo + margin))
            return low;
    }
    const Wide angle = placed(arcTangent(Wide{n, 0.0} / Wide{d, 0.0}), steep, x);
    return angle.hi + angle.lo;
}

double angleOf(double y, double x, bool quick)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const double sign = std::copysign(1.0, y);
    const double ay = std::fabs(y);
    if (std::isinf(x) || std::isinf(ay)) {
        if (std::isinf(x) && std::isinf(ay)) {
            const Wide threeQuarters = pi - Wide{pi.hi / 4, pi.lo / 4};
            return sign * (x > 0 ? pi.hi / 4 : threeQuarters.hi + threeQuarters.lo);
        }
        if (std::isinf(ay))
            return sign * halfPi.hi;
        return sign * (x > 0 ? 0.0 : pi.hi);
    }
    if (ay == 0.0) {
        if (x == 0.0)
            return std::signbit(x) ? sign * pi.hi : y;
        return x > 0 ? y : sign * pi.hi;
    }
    return sign * firstHalf(ay, x, quick);
}

} // namespace

double arcTangent2(double y, double x) { return angleOf(y, x, true); }

double carefulArcTangent2(double y, double x) { return angleOf(y, x, false); }

} // namespace zavrelo
