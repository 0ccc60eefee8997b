// SPDX-License-Identifier: GPL-3.0-or-later

// The time a map has left, from the pace of its cells after the first rows.

#include "time_left.h"

#include <QTest>

#include <functional>

using namespace zavrelo;
using namespace std::chrono_literals;

namespace {

constexpr std::uint64_t total = 100000;

// Looks every 100 ms for `seconds`, the cells done at each given by `doneAt` (ms -> cells); the
// estimates after each look, -1 for none.
std::vector<long long> looks(TimeLeft& estimate, int seconds, const std::function<std::uint64_t(long long)>& doneAt)
{
    std::vector<long long> estimates;
    for (long long t = 0; t <= seconds * 1000LL; t += 100) {
        estimate.add(std::min(total, doneAt(t)), total, std::chrono::milliseconds(t));
        const auto left = estimate.estimate();
        estimates.push_back(left ? left->count() : -1);
    }
    return estimates;
}

} // namespace

class TestTimeLeft : public QObject {
    Q_OBJECT

private slots:
    // Two seconds before the first rows, then 1000 cells a second: the estimate comes after the
    // pace has been measured, agrees with it (the time from the start would foresee far more),
    // and stays.
    void steadyPaceAfterASlowStart()
    {
        TimeLeft estimate;
        const auto doneAt = [](long long t) { return t < 2000 ? 0 : std::uint64_t(t - 2000) + 1; };
        const std::vector<long long> estimates = looks(estimate, 10, doneAt);
        // None until half a second after the first rows, nor for the looks that compare.
        for (std::size_t i = 0; i <= 25; ++i)
            QVERIFY2(estimates[i] == -1, qPrintable(QString::number(i)));
        const long long last = estimates.back();
        QVERIFY(last > 0);
        const double cellsLeft = double(total - doneAt(10000));
        QVERIFY2(std::abs(double(last) - cellsLeft) < 0.05 * cellsLeft, qPrintable(QString::number(last)));
        for (std::size_t i = 30; i < estimates.size(); ++i)
            QVERIFY(estimates[i] > 0);
    }

    // None once every cell is done.
    void noneWhenDone()
    {
        TimeLeft estimate;
        looks(estimate, 5, [](long long t) { return std::uint64_t(t) * 10 + 1; });
        QVERIFY(estimate.estimate());
        estimate.add(total, total, 6000ms);
        QCOMPARE(estimate.estimate(), std::nullopt);
    }
};

QTEST_MAIN(TestTimeLeft)
#include "test_time_left.moc"
