// SPDX-License-Identifier: GPL-3.0-or-later

// Odd texts through the real window: runs that overflow, fly off or read nothing still leave a
// window that works.

#include "window_fixture.h"

#include "combo_box.h"
#include "label.h"
#include "plot_view.h"
#include "step.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

constexpr int longRun = 300;

} // namespace

class TestRunHardening : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oddTextInEveryBox_data();
    void oddTextInEveryBox();
    void probeFlyingOffDrawsNothing_data();
    void probeFlyingOffDrawsNothing();
    void runThatOverflowsEnds_data();
    void runThatOverflowsEnds();

private:
    void start() { QTest::mouseClick(w->btnAvvia, Qt::LeftButton); }
    void pauseOrResume() { QTest::mouseClick(w->btnPausa, Qt::LeftButton); }
    // Ticks while the timer is on, at most n; gives the number of ticks run.
    int tickWhileRunning(int n)
    {
        RunDriver driver(*w);
        driver.tick(n);
        return int(driver.ticks());
    }
    void checkStillUsable();

    std::unique_ptr<Zavrelo> w;
};

void TestRunHardening::init()
{
    w = std::make_unique<Zavrelo>();
    w->setFlashPause(std::chrono::milliseconds(0));
    w->cmbVelox->setEditText(QStringLiteral("min"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestRunHardening::cleanup() { w.reset(); }

// Whatever state the run ended in, the buttons still do what they say.
void TestRunHardening::checkStillUsable()
{
    if (w->clock->isActive()) {
        pauseOrResume();
        QCOMPARE(controlsOf(*w), paused.describe());
    } else {
        QCOMPARE(controlsOf(*w), idle.describe());
    }
    start();
    QCOMPARE(controlsOf(*w), running.describe());
    QVERIFY(w->runState().flagPrimoStep);
    tickWhileRunning(3);
    if (w->clock->isActive()) {
        pauseOrResume();
        QCOMPARE(controlsOf(*w), paused.describe());
    }
}

void TestRunHardening::oddTextInEveryBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("endsAtTick");

    // Beyond single range: every single is clamped, the doubles stay finite for a long while.
    QTest::addRow("1e39") << "1e39" << 0;
    // Beyond double range: read as the largest double, whose square overflows at the first tick.
    QTest::addRow("1e309") << "1e309" << 1;
    QTest::addRow("-1e400") << "-1e400" << 1;
    QTest::addRow("a million nines") << QString(1'000'000, QChar('9')) << 1;
    // Nothing that reads as a number: every value is 0, the probe rests 400 below the planet.
    QTest::addRow("a million letters") << QString(1'000'000, QChar('a')) << 0;
    QTest::addRow("control characters")
        << QString::fromUtf8("\x01\x02\x07\x08\x0b\x0c\x1b\x7f") + QChar(0) + QStringLiteral("5") << 0;
    // A carriage return ends the number: every value is 1, and the probe would meet the planet
    // only at tick 377.
    QTest::addRow("carriage return inside") << "1\r5" << 0;
}

void TestRunHardening::oddTextInEveryBox()
{
    QFETCH(QString, text);
    QFETCH(int, endsAtTick);

    for (TextBox* box : w->parameterBoxes)
        box->setText(text);
    start();
    QCOMPARE(controlsOf(*w), running.describe());
    QCOMPARE(w->runState().planet_massa, armedFromBoxes(*w, w->parameterTexts(), "min").planet_massa);

    const int done = tickWhileRunning(longRun);
    QCOMPARE(done, endsAtTick == 0 ? longRun : endsAtTick);
    QCOMPARE(w->clock->isActive(), endsAtTick == 0);
    QTest::qWait(10);

    for (TextBox* box : w->parameterBoxes)
        QCOMPARE(box->text(), text);
    checkStillUsable();
}

void TestRunHardening::probeFlyingOffDrawsNothing_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");

    QTest::addRow("fast to the right") << int(Parameter::SondaVelX) << "1e30";
    QTest::addRow("fast downward") << int(Parameter::SondaVelY) << "-1e30";
    QTest::addRow("far to the left") << int(Parameter::SondaX) << "-1e35";
    QTest::addRow("far above, beyond single range") << int(Parameter::SondaY) << "1e100";
}

void TestRunHardening::probeFlyingOffDrawsNothing()
{
    QFETCH(int, box);
    QFETCH(QString, text);

    w->parameterBox(Parameter(box))->setText(text);
    start();
    const RunState armed = w->runState();
    QCOMPARE(tickWhileRunning(longRun), longRun);

    QVERIFY(w->clock->isActive());
    QCOMPARE(w->runState(), afterTicks(armed, longRun));
    QVERIFY(!w->lblDist->caption().isEmpty());
    // No dot lands in the view, not even one pushed to its edge.
    QVERIFY(surfaceIsBlank(w->pbox->surface()));
    QCOMPARE(w->pbox->grab().toImage().pixelColor(viewPixel(*w->pbox, 400, 300)), viewBackground);
    checkStillUsable();
}

void TestRunHardening::runThatOverflowsEnds_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("endsAtTick");

    // The first kick inside the sphere, at tick 158, makes the speed infinite.
    QTest::addRow("huge planet mass") << QStringList{"1e308", "600", "-1", "150", "400", "100", "0", "1"} << 158;
    QTest::addRow("huge positions and velocities")
        << QStringList{"100", "600", "-1", "150", "1e308", "1e308", "1e308", "1e308"} << 1;
}

void TestRunHardening::runThatOverflowsEnds()
{
    QFETCH(QStringList, texts);
    QFETCH(int, endsAtTick);

    for (std::size_t i = 0; i < parameterCount; ++i)
        w->parameterBoxes[i]->setText(texts[qsizetype(i)]);
    start();
    const RunState armed = w->runState();

    QCOMPARE(tickWhileRunning(longRun), endsAtTick);
    QCOMPARE(controlsOf(*w), idle.describe());
    QVERIFY(!w->lblSfera->isVisible());

    // The trail stays as far as it got.
    const QImage trail = w->pbox->surface();
    if (endsAtTick > 100) {
        RunState s = armed;
        TickOutcome dot;
        for (int i = 0; i < 100; ++i)
            dot = stepAnimation(s, ".");
        QCOMPARE(trail.pixelColor(surfacePixel(*w->pbox, dot.dotX, dot.dotY)), QColor(255, 255, 255));
    } else {
        QVERIFY(surfaceIsBlank(trail));
    }
    QTest::qWait(20);
    QCOMPARE(w->pbox->surface(), trail);
    checkStillUsable();
}

QTEST_MAIN(TestRunHardening)
#include "test_run_hardening.moc"
