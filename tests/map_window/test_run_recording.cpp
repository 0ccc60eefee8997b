// SPDX-License-Identifier: GPL-3.0-or-later

// The runs of the map's cells recorded away from the window's thread: the latest request wins.

#include "presets.h"
#include "run_recording.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zavrelo;

namespace {

RunState presetState(const char* title) { return armedRun(presetTexts(presetFor(title))); }

// Long enough that the first request is still running when the second comes.
constexpr int longRun = 100000;

} // namespace

class TestRunRecording : public QObject {
    Q_OBJECT

private slots:
    // The run arrives later, through the event loop, whole.
    void runArrivesLater()
    {
        RunRecording recording;
        QSignalSpy recorded(&recording, &RunRecording::recorded);
        recording.request(presetState("Orbita"), longRun);
        QVERIFY(recording.busy());
        QCOMPARE(recorded.count(), 0);
        QTRY_COMPARE(recorded.count(), 1);
        QVERIFY(!recording.busy());
        const auto run = recorded.at(0).at(0).value<RunRecord>();
        QCOMPARE(int(run.samples.size()), longRun);
        QCOMPARE(run.encounter.outcome, Outcome::Captured);
    }

    // A second request before the first has arrived: only the second is delivered.
    void latestRequestWins()
    {
        RunRecording recording;
        QSignalSpy recorded(&recording, &RunRecording::recorded);
        recording.request(presetState("Orbita"), longRun);
        recording.request(presetState("Crash"), 2000);
        QTRY_COMPARE(recorded.count(), 1);
        QCOMPARE(recorded.at(0).at(0).value<RunRecord>().encounter.outcome, Outcome::Crash);
        QTest::qWait(200);
        QCOMPARE(recorded.count(), 1);
    }

    // Nothing arrives after clear(), nor from a recording that goes while it runs.
    void clearedOrGoneDeliversNothing()
    {
        RunRecording recording;
        QSignalSpy recorded(&recording, &RunRecording::recorded);
        recording.request(presetState("Orbita"), longRun);
        recording.clear();
        QVERIFY(!recording.busy());
        QTest::qWait(500);
        QCOMPARE(recorded.count(), 0);

        auto gone = std::make_unique<RunRecording>();
        gone->request(presetState("Orbita"), longRun);
        gone.reset();
        QTest::qWait(100);
    }
};

QTEST_MAIN(TestRunRecording)
#include "test_run_recording.moc"
