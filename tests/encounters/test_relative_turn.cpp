// SPDX-License-Identifier: GPL-3.0-or-later

// The turn counted from half-planes and one angle at the end, against the sum of every step's turn:
// loops both ways, steps of exactly 180 degrees, zeros of either sign, steps across −x too small
// for an angle to see.

#include "relative_turn.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace zavrelo;

using Velocities = std::vector<std::pair<double, double>>;
Q_DECLARE_METATYPE(Velocities)

namespace {

// A step's turn in (−180, 180] degrees: atan2 of the cross and dot products, the cross's zero made +0.
double stepTurn(std::pair<double, double> a, std::pair<double, double> b)
{
    const double cross = a.first * b.second - a.second * b.first;
    const double dot = a.first * b.first + a.second * b.second;
    return std::atan2(cross + 0.0, dot) * 180.0 / std::numbers::pi;
}

// `turns` steps of `degrees` each from (1, 0), about the origin.
Velocities steps(int turns, double degrees, double length = 1.0)
{
    Velocities v;
    for (int i = 0; i <= turns; ++i) {
        const double a = i * degrees * std::numbers::pi / 180.0;
        v.emplace_back(length * std::cos(a), length * std::sin(a));
    }
    return v;
}

} // namespace

class RelativeTurnTest : public QObject {
    Q_OBJECT

private slots:
    void sumOfSteps_data()
    {
        QTest::addColumn<Velocities>("velocities");
        QTest::addColumn<double>("turn");
        QTest::addRow("three loops counter-clockwise") << steps(36, 30.0) << 1080.0;
        QTest::addRow("two loops and a bit clockwise") << steps(130, -5.7) << -741.0;
        QTest::addRow("steps of 179 degrees") << steps(10, 179.0, 3.0) << 1790.0;
        QTest::addRow("steps of -179 degrees") << steps(10, -179.0) << -1790.0;
        QTest::addRow("reversals of exactly 180 degrees, from +x")
            << Velocities{{1, 0}, {-2, 0}, {3, 0}, {-4, 0}} << 540.0;
        QTest::addRow("a reversal from the upper half") << Velocities{{0, 1}, {0, -1}} << 180.0;
        QTest::addRow("a reversal from the lower half") << Velocities{{0, -1}, {0, 1}} << 180.0;
        QTest::addRow("along -x with zeros of both signs") << Velocities{{-1, 0.0}, {-1, -0.0}, {-2, 0.0}} << 0.0;
        QTest::addRow("across -x by a hair counter-clockwise")
            << Velocities{{-1, 1e-300}, {-1, -1e-300}} << 0.0;
        QTest::addRow("across -x by a hair clockwise") << Velocities{{-1, -1e-300}, {-1, 1e-300}} << 0.0;
        QTest::addRow("across +x and back") << Velocities{{1, 1}, {1, -1}, {1, 1}} << 0.0;
        QTest::addRow("back and forth across -x")
            << Velocities{{-1, 1}, {-1, -1}, {-1, 1}, {-1, -1}, {0, -1}} << 135.0;
        QTest::addRow("no step") << Velocities{{0.3, -0.2}} << 0.0;
    }

    void sumOfSteps()
    {
        QFETCH(Velocities, velocities);
        QFETCH(double, turn);
        TurnCounter counter(velocities.front().first, velocities.front().second);
        double sum = 0.0;
        for (std::size_t i = 1; i < velocities.size(); ++i) {
            counter.take(velocities[i].first, velocities[i].second);
            sum += stepTurn(velocities[i - 1], velocities[i]);
        }
        const double counted = turnDegrees(velocities.front().first, velocities.front().second, velocities.back().first,
                                           velocities.back().second, counter.loops());
        QVERIFY2(std::fabs(counted - sum) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(counted).arg(sum)));
        QVERIFY2(std::fabs(counted - turn) < 1e-9, qPrintable(QString::number(counted, 'g', 17)));
    }

    // A relative velocity of zero has no direction: a turn from it or to it is 0, one through it
    // goes from the direction before to the one after without crossing −x.
    void zeroVelocity_data()
    {
        QTest::addColumn<Velocities>("velocities");
        QTest::addColumn<double>("turn");
        QTest::addRow("from zero") << Velocities{{0, 0}, {0, 1}} << 0.0;
        QTest::addRow("from a negative zero") << Velocities{{-0.0, -0.0}, {-1, 1}} << 0.0;
        QTest::addRow("to zero") << Velocities{{-1, -1}, {0, 0}} << 0.0;
        QTest::addRow("loops, then to zero") << Velocities{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 0}} << 360.0;
        QTest::addRow("through zero, -x to -x") << Velocities{{-1, 0}, {0, 0}, {-1, 0}} << 0.0;
        QTest::addRow("through zero, +x to -x") << Velocities{{1, 0}, {0, 0}, {-1, 0}} << 180.0;
        QTest::addRow("through zero, above -x to below it")
            << Velocities{{-1, 1}, {0, 0}, {-1, -1}} << -270.0;
    }

    void zeroVelocity()
    {
        QFETCH(Velocities, velocities);
        QFETCH(double, turn);
        TurnCounter counter(velocities.front().first, velocities.front().second);
        for (std::size_t i = 1; i < velocities.size(); ++i)
            counter.take(velocities[i].first, velocities[i].second);
        QCOMPARE(turnDegrees(velocities.front().first, velocities.front().second, velocities.back().first,
                             velocities.back().second, counter.loops()),
                 turn);
    }
};

QTEST_APPLESS_MAIN(RelativeTurnTest)
#include "test_relative_turn.moc"
