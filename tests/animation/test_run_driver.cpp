// SPDX-License-Identifier: GPL-3.0-or-later

// The driving interface of the tools, benchmarks and tests: a preset chosen as from the list, a run
// started and ticked from code, the window left as the run leaves it.

#include "window_fixture.h"

#include "presets.h"

#include <QSignalSpy>

using namespace zavrelo;
using namespace zavrelo::test;

class TestRunDriver : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

private slots:
    void init()
    {
        w = std::make_unique<Zavrelo>();
        w->setFlashPause(std::chrono::milliseconds(0));
    }
    void cleanup() { w.reset(); }

    void choosesPresetsByTheirExactTitles()
    {
        RunDriver driver(*w);
        QVERIFY(driver.choosePreset(QStringLiteral("Crash")));
        QCOMPARE(w->cmbDataset->currentText(), QStringLiteral("Crash"));
        QCOMPARE(w->parameterTexts(), presetTexts(presetFor("Crash")));

        QVERIFY(!driver.choosePreset(QStringLiteral("crash")));
        QVERIFY(!driver.choosePreset(QStringLiteral("Zavrelo 9")));
        QCOMPARE(w->cmbDataset->currentText(), QStringLiteral("Crash"));
        QCOMPARE(w->parameterTexts(), presetTexts(presetFor("Crash")));
    }

    // The ticks are the driver's: the clock's own are held back while it lives, also with the
    // event loop running, and come back after it.
    void ticksAreTheDriversWhileItLives()
    {
        QSignalSpy timerTicks(w->clock, &QTimer::timeout);
        RunState armed;
        {
            RunDriver driver(*w);
            QVERIFY(driver.start());
            QCOMPARE(controlsOf(*w), running.describe());
            armed = w->runState();
            QTest::qWait(50);
            QCOMPARE(w->runState(), armed);

            QVERIFY(driver.tick(10));
            QCOMPARE(driver.ticks(), 10);
            QCOMPARE(w->runState(), afterTicks(armed, 10));
            QCOMPARE(timerTicks.count(), 0);
        }
        QTRY_VERIFY(timerTicks.count() > 0);
        QCOMPARE(w->runState(), afterTicks(armed, 10 + int(timerTicks.count())));
    }

    // A crash ends the ticks at the crashing one and leaves the window idle.
    void stopsAtTheCrash()
    {
        RunDriver driver(*w);
        QVERIFY(driver.choosePreset(QStringLiteral("Crash")));
        QVERIFY(driver.start());
        QVERIFY(!driver.tick(1000));
        QCOMPARE(driver.ticks(), 221);
        QCOMPARE(controlsOf(*w), idle.describe());
        QVERIFY(!driver.tick(5));
        QCOMPARE(driver.ticks(), 221);
    }

    // Pausa pauses a driven run, which then takes no ticks until it is resumed.
    void pauseHoldsTheRun()
    {
        RunDriver driver(*w);
        QVERIFY(driver.start());
        QVERIFY(driver.tick(3));
        w->btnPausa->click();
        QCOMPARE(controlsOf(*w), paused.describe());
        const RunState paused = w->runState();
        QVERIFY(!driver.tick(4));
        QCOMPARE(w->runState(), paused);

        w->btnPausa->click();
        QVERIFY(driver.tick(2));
        QCOMPARE(driver.ticks(), 5);
    }
};

QTEST_MAIN(TestRunDriver)
#include "test_run_driver.moc"
