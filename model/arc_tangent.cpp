// SPDX-License-Identifier: GPL-3.0-or-later

#include "arc_tangent.h"

#include <cmath>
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

// The angle of (x, y) for finite x, y >= 0 not both zero.
double firstHalf(double y, double x)
{
    const double ax = std::fabs(x);
    const bool steep = y > ax; // the angle from the y axis is the smaller one
    const double num = steep ? ax : y, den = steep ? y : ax;
    int denExponent = 0, numExponent = 0;
    std::frexp(den, &denExponent);
    std::frexp(num, &numExponent);
    Wide angle{0.0, 0.0};
    if (num == 0.0 || denExponent - numExponent > 60) {
        // atan t = t − t³/3: below 2^-120 of t, t alone is the angle from its axis.
        const double t = num / den;
        if (!steep && x > 0)
            return t;
        angle = {t, 0.0};
    } else {
        // Scaled so that the larger lies in [1, 2): the quotient's exact remainders then fit doubles.
        const double n = std::ldexp(num, 1 - denExponent), d = std::ldexp(den, 1 - denExponent);
        angle = arcTangent(Wide{n, 0.0} / Wide{d, 0.0});
    }
    if (steep)
        angle = halfPi - angle;
    if (x < 0)
        angle = pi - angle;
    return angle.hi + angle.lo;
}

} // namespace

double arcTangent2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const double sign = std::copysign(1.0, y);
    const double ay = std::fabs(y);
    if (std::isinf(x) || std::isinf(ay)) {
        if (std::isinf(x) && std::isinf(ay))
            {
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
    return sign * firstHalf(ay, x);
}

} // namespace zavrelo
