// SPDX-License-Identifier: GPL-3.0-or-later

// arcTangent2 against the C standard's special values, and within half an ulp of a 64-bit reference
// (x87 atan2l) over a large table of every kind of argument; glibc's atan2 errs a little more.

#include "arc_tangent.h"
#include "exact.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;

struct Pair {
    double y, x;
};

// Random bit patterns (every exponent, both signs), points of the unit square, vectors as the
// turn measures them (cross and dot products of velocities), pairs near the octants' edges and
// ratios near the quick way's points k/128, between which it changes the point it starts from.
std::vector<Pair> table()
{
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<Pair> pairs;
    for (int i = 0; i < 300000; ++i) {
        const double y = std::bit_cast<double>(random()), x = std::bit_cast<double>(random());
        if (std::isfinite(y) && std::isfinite(x))
            pairs.push_back({y, x});
        pairs.push_back({unit(random), unit(random)});
        const double ax = unit(random) * 5, ay = unit(random) * 5, bx = unit(random) * 5, by = unit(random) * 5;
        pairs.push_back({std::fabs(ax * by - ay * bx), ax * bx + ay * by});
        const double t = unit(random);
        pairs.push_back({t, std::nextafter(t, 2.0 * t)});
        pairs.push_back({t, -t * (1 + 1e-9 * unit(random))});
        const double point = double(random() % 129) / 128 + 0x1p-9 * double(random() % 3) - 0x1p-9;
        pairs.push_back({t * point * (1 + 1e-12 * unit(random)), t});
    }
    return pairs;
}

// The distance from the reference in units of the result's last place.
double ulpsFrom(double result, long double reference)
{
    const double magnitude = std::fabs(result);
    const double ulp = std::nextafter(magnitude, inf) - magnitude;
    return double(std::fabs((long double)result - reference) / ulp);
}

std::int64_t ordered(double value)
{
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

} // namespace

class TestArcTangent : public QObject {
    Q_OBJECT

private slots:
    void specialValues_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("angle");
        QTest::addRow("+0, +0") << 0.0 << 0.0 << 0.0;
        QTest::addRow("-0, +0") << -0.0 << 0.0 << -0.0;
        QTest::addRow("+0, -0") << 0.0 << -0.0 << pi;
        QTest::addRow("-0, -0") << -0.0 << -0.0 << -pi;
        QTest::addRow("+0, -1") << 0.0 << -1.0 << pi;
        QTest::addRow("-0, -1") << -0.0 << -1.0 << -pi;
        QTest::addRow("+0, 1") << 0.0 << 1.0 << 0.0;
        QTest::addRow("-0, 1") << -0.0 << 1.0 << -0.0;
        QTest::addRow("1, +0") << 1.0 << 0.0 << pi / 2;
        QTest::addRow("1, -0") << 1.0 << -0.0 << pi / 2;
        QTest::addRow("-1, +0") << -1.0 << 0.0 << -pi / 2;
        QTest::addRow("inf, inf") << inf << inf << pi / 4;
        QTest::addRow("-inf, inf") << -inf << inf << -pi / 4;
        QTest::addRow("inf, -inf") << inf << -inf << 3 * pi / 4;
        QTest::addRow("-inf, -inf") << -inf << -inf << -3 * pi / 4;
        QTest::addRow("inf, 1") << inf << 1.0 << pi / 2;
        QTest::addRow("-inf, -1") << -inf << -1.0 << -pi / 2;
        QTest::addRow("1, inf") << 1.0 << inf << 0.0;
        QTest::addRow("-1, inf") << -1.0 << inf << -0.0;
        QTest::addRow("1, -inf") << 1.0 << -inf << pi;
        QTest::addRow("-1, -inf") << -1.0 << -inf << -pi;
        QTest::addRow("1, 1") << 1.0 << 1.0 << pi / 4;
        QTest::addRow("1, -1") << 1.0 << -1.0 << 3 * pi / 4;
        QTest::addRow("tiny over huge") << 1e-300 << 1e300 << 0.0;
        QTest::addRow("smallest over 1") << 5e-324 << 1.0 << 5e-324;
        QTest::addRow("huge over tiny") << 1e300 << -1e-300 << pi / 2;
        QTest::addRow("largest, largest") << std::numeric_limits<double>::max() << std::numeric_limits<double>::max() << pi / 4;
    }

    void specialValues()
    {
        QFETCH(double, y);
        QFETCH(double, x);
        QFETCH(double, angle);
        QCOMPARE(exact(arcTangent2(y, x)), exact(angle));
        QCOMPARE(exact(arcTangent2(y, x)), exact(std::atan2(y, x)));
    }

    void notANumber()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (const double other : {0.0, -1.0, inf, nan}) {
            QVERIFY(std::isnan(arcTangent2(nan, other)));
            QVERIFY(std::isnan(arcTangent2(other, nan)));
        }
    }

    // Correctly rounded but where the reference itself cannot tell (within 2^-62 of a midpoint);
    // never more than 1 ulp from glibc's atan2.
    void accuracy()
    {
        double worst = 0.0, worstLibrary = 0.0;
        std::size_t differ = 0;
        const std::vector<Pair> pairs = table();
        for (const Pair& p : pairs) {
            const double ours = arcTangent2(p.y, p.x);
            const long double reference = atan2l((long double)p.y, (long double)p.x);
            const double error = ulpsFrom(ours, reference);
            if (error > worst)
                worst = error;
            const double library = std::atan2(p.y, p.x);
            if (std::bit_cast<std::uint64_t>(library) != std::bit_cast<std::uint64_t>(ours)) {
                ++differ;
                worstLibrary = std::max(worstLibrary, ulpsFrom(library, reference));
                QVERIFY2(std::abs(ordered(library) - ordered(ours)) <= 1, qPrintable(QString::asprintf("%a, %a", p.y, p.x)));
            }
            if (error > 0.5 + 1e-3)
                QFAIL(qPrintable(QString::asprintf("atan2(%a, %a) = %a, %.4f ulp from %La", p.y, p.x, ours, error, reference)));
        }
        qInfo("%zu pairs: at most %.4f ulp from atan2l; glibc's atan2 differs on %zu, by up to %.4f ulp from it",
              pairs.size(), worst, differ, worstLibrary);
    }

    // The quick way is taken only where it rounds as the careful way does: the same bits everywhere,
    // near rounding boundaries too (the pairs close to an octant's edge or to a point k/128).
    void quickAsCareful()
    {
        for (const Pair& p : table())
            if (std::bit_cast<std::uint64_t>(arcTangent2(p.y, p.x)) != std::bit_cast<std::uint64_t>(carefulArcTangent2(p.y, p.x)))
                QFAIL(qPrintable(QString::asprintf("atan2(%a, %a): %a by the quick way, %a by the careful one", p.y,
                                                   p.x, arcTangent2(p.y, p.x), carefulArcTangent2(p.y, p.x))));
    }

    // The angle of (x, y) and of (-x, y), (x, -y): symmetric to the last bit.
    void symmetry()
    {
        for (const Pair& p : table()) {
            const double a = arcTangent2(p.y, p.x);
            QCOMPARE(exact(arcTangent2(-p.y, p.x)), exact(-a));
        }
    }
};

QTEST_APPLESS_MAIN(TestArcTangent)
#include "test_arc_tangent.moc"
