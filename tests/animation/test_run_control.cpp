// SPDX-License-Identifier: GPL-3.0-or-later

// Start, Pause, Resume and restart, by the buttons and by their access keys.

#include "window_fixture.h"

#include "combo_box.h"
#include "label.h"
#include "marker.h"
#include "panel.h"
#include "plot_view.h"
#include "presets.h"
#include "zavrelo.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Far from the start-up run's trail: a dot here can only be left from before.
constexpr double strayX = 900.0;
constexpr double strayY = 700.0;

// The start-up run is inside the sphere of influence from tick 158 to tick 349.
constexpr int insideSphere = 200;

} // namespace

// Qt Test calls init() and cleanup() around every data row, so no row sees a window that another
// one has used. Expected states are computed with afterTicks() and armedFromBoxes() and compared
// whole with the window's runState().
class TestRunControl : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A slot ending in _data is called first to fill the table, then the slot without the suffix
    // runs once for each row. QFETCH finds a column by its name and type, so both must match what
    // the _data slot declared.
    void transitions_data();
    void transitions();
    void startArmsRunAndClearsView_data();
    void startArmsRunAndClearsView();
    void pauseInsideSphereHidesNoticeAndKeepsRun();
    void resumeGoesOnWithTrailIntact();
    void startAfterResumeBeginsNewRun();
    void accessKeys_data();
    void accessKeys();
    void accessKeyChordsTypeNothing_data();
    void accessKeyChordsTypeNothing();
    void parametersStayReadableDuringARun_data();
    void parametersStayReadableDuringARun();
    void focusPassingThroughListsKeepsPause_data();
    void focusPassingThroughListsKeepsPause();

private:
    void start() { QTest::mouseClick(w->btnAvvia, Qt::LeftButton); }
    // One button does both jobs: the click pauses a run that is going and resumes a paused one, so
    // a test calls this twice in a row to get from running to resumed.
    void pauseOrResume() { QTest::mouseClick(w->btnPausa, Qt::LeftButton); }
    // Calls the timer's handler directly, without the timer's signal, so a spy on timeout does not
    // count these ticks. It does not look at whether the clock is on: callers use it only while a
    // run is going.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            w->clock_Timer();
    }
    // The state expected right after Start with the start-up texts at speed "max". It holds only
    // for tests that leave the boxes and the speed alone; the others build their own from the
    // texts they set.
    RunState armed() const { return armedFromBoxes(*w, startUpTexts(), "max"); }

    std::unique_ptr<Zavrelo> w;
};

void TestRunControl::init()
{
    w = std::make_unique<Zavrelo>();
    w->setFlashPause(std::chrono::milliseconds(0));
    w->show();
    // Focus and access keys work only in the active window, so the key tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestRunControl::cleanup() { w.reset(); }

void TestRunControl::transitions_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("controls");
    // -1 marks a window that was never started: its run state is not compared, and the probe's
    // marker is expected to be visible still.
    QTest::addColumn<int>("ticksOfRun");

    // "tick" stands for 200 ticks, which take the start-up run into the sphere of influence.
    QTest::addRow("idle") << "" << idle.describe() << -1;
    QTest::addRow("Start") << "start" << running.describe() << 0;
    QTest::addRow("Start, Pause") << "start tick pause" << paused.describe() << 200;
    QTest::addRow("Start, Pause, Resume") << "start tick pause resume" << resumed.describe() << 200;
    // The count runs on across a pause: 200 ticks before it and 200 after Resume make 400. A new
    // Start goes back to 0, whether it comes from a paused or a resumed run.
    QTest::addRow("Resume, then ticks") << "start tick pause resume tick" << resumed.describe() << 400;
    QTest::addRow("Pause after Resume") << "start tick pause resume tick pause" << paused.describe() << 400;
    QTest::addRow("Start while paused") << "start tick pause start" << running.describe() << 0;
    QTest::addRow("Start after Resume") << "start tick pause resume tick start" << running.describe() << 0;
    QTest::addRow("ticks of a restarted run") << "start tick pause start tick" << running.describe() << 200;
}

void TestRunControl::transitions()
{
    QFETCH(QString, actions);
    QFETCH(QString, controls);
    QFETCH(int, ticksOfRun);

    QSignalSpy timerTicks(w->clock, &QTimer::timeout);
    // The idle row has an empty string. Without SkipEmptyParts the split would give one empty
    // word, which would fall through to the last branch and click the pause button.
    for (const QString& action : actions.split(' ', Qt::SkipEmptyParts)) {
        if (action == "start")
            start();
        else if (action == "tick")
            ticks(insideSphere);
        else
            pauseOrResume();
    }

    QCOMPARE(controlsOf(*w), controls);
    if (ticksOfRun >= 0)
        QCOMPARE(w->runState(), afterTicks(armed(), ticksOfRun));
    // The probe is shown by its trail only, from Start on.
    QCOMPARE(w->sonda->visible, ticksOfRun < 0);
    // All ticks must have come from ticks(). One from the timer itself would put the run ahead of
    // the number in the row.
    QCOMPARE(timerTicks.count(), 0);
}

void TestRunControl::startArmsRunAndClearsView_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("interval");

    QTest::addRow("max") << "max" << 1;
    QTest::addRow("media") << "media" << 100;
    QTest::addRow("min") << "min" << 200;
    // The speed text is matched exactly, capitals included. "Max" and the empty text are neither
    // "max" (1 ms) nor "min" (200 ms), and get the same 100 ms as "media".
    QTest::addRow("Max") << "Max" << 100;
    QTest::addRow("empty") << "" << 100;
}

void TestRunControl::startArmsRunAndClearsView()
{
    QFETCH(QString, speed);
    QFETCH(int, interval);

    // Typed, not chosen from the list: a choice would reset the view itself.
    w->cmbVelox->setEditText(speed);
    // Leaves a dot and, below, a crash caption for Start to remove; a fresh window has neither, so
    // the checks after Start would otherwise prove nothing.
    w->pbox->drawCircle(float(strayX), float(strayY), 5.0f, QColor(255, 255, 255));
    // Makes sure the dot landed inside the view. Had it missed, the surface would be blank before
    // Start as well as after.
    QVERIFY(!surfaceIsBlank(w->pbox->surface()));
    w->lblCrash->setCaption(QStringLiteral("CRASH !!!"));

    start();

    QCOMPARE(controlsOf(*w), running.describe());
    QCOMPARE(w->clock->interval(), interval);
    QVERIFY(surfaceIsBlank(w->pbox->surface()));
    QCOMPARE(w->lblCrash->caption(), QString());
    QVERIFY(!w->sonda->visible);
    QVERIFY(w->planet->visible);
    // Built from the speed typed in this row, where armed() would take "max" for every row.
    const RunState expected = armedFromBoxes(*w, startUpTexts(), speed.toStdString());
    QCOMPARE(w->runState(), expected);
    QVERIFY(w->runState().flagPrimoStep);
    // The marker's place is worked out from the expected state and not from the window's own, so
    // an error in the window cannot confirm itself.
    QCOMPARE(w->planet->left, planetMarkerPlace(expected).left);
    QCOMPARE(w->planet->top, planetMarkerPlace(expected).top);
}

void TestRunControl::pauseInsideSphereHidesNoticeAndKeepsRun()
{
    start();
    ticks(insideSphere);
    // The notice has to be showing before the pause, or finding it hidden afterwards would say
    // nothing. Tick 200 lies between 158 and 349, so it is due here.
    QVERIFY(w->lblSfera->isVisible());
    const RunState before = w->runState();
    const QImage trail = w->pbox->surface();
    const QString dist = w->lblDist->caption();

    pauseOrResume();

    QCOMPARE(controlsOf(*w), paused.describe());
    QVERIFY(!w->lblSfera->isVisible());
    // The pause may touch the buttons and the notice only: run state, trail and distance caption
    // must equal the copies taken before the click.
    QCOMPARE(w->runState(), before);
    QCOMPARE(w->pbox->surface(), trail);
    QCOMPARE(w->lblDist->caption(), dist);
}

void TestRunControl::resumeGoesOnWithTrailIntact()
{
    start();
    ticks(insideSphere);
    pauseOrResume();
    const RunState before = w->runState();
    const QImage trail = w->pbox->surface();

    // The second click resumes. By itself it moves nothing: the trail and the state stay as they
    // were until the next tick.
    pauseOrResume();

    QCOMPARE(controlsOf(*w), resumed.describe());
    QCOMPARE(w->pbox->surface(), trail);
    QCOMPARE(w->runState(), before);
    // The notice waits for the next step to find the probe still inside.
    QVERIFY(!w->lblSfera->isVisible());
    ticks(1);
    QVERIFY(w->lblSfera->isVisible());
    // 200 ticks, a pause, a resume and 1 more tick must give the same state as 201 ticks in one
    // go.
    QCOMPARE(w->runState(), afterTicks(armed(), insideSphere + 1));
    // The gain is still measured against the first tick of the run.
    QCOMPARE(w->runState().mod_vel_iniz, 1.0);
}

void TestRunControl::startAfterResumeBeginsNewRun()
{
    start();
    ticks(insideSphere);
    pauseOrResume();
    pauseOrResume();
    ticks(5);
    QVERIFY(!surfaceIsBlank(w->pbox->surface()));
    // The marker's left edge is the planet's centre less its radius, and the run starts with the
    // centre at 600. After 205 ticks it must be further left, or the check that Start puts it back
    // would pass without any move.
    QVERIFY(w->planet->left < 600.0f - w->runState().raggio_planet);

    start();

    QCOMPARE(controlsOf(*w), running.describe());
    QVERIFY(surfaceIsBlank(w->pbox->surface()));
    QCOMPARE(w->runState(), armed());
    QCOMPARE(w->planet->left, 600.0f - w->runState().raggio_planet);
    QVERIFY(!w->sonda->visible);
}

// What a chord is expected to do. Nothing and ExitQuestion both leave the run and the buttons as
// they were; they differ only in whether the question appears.
enum class Outcome { Start, Pause, Resume, Nothing, ExitQuestion };
// Lets a QVariant carry the enum, which is how a data column stores its values.
Q_DECLARE_METATYPE(Outcome)

void TestRunControl::accessKeys_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("key");
    QTest::addColumn<Outcome>("outcome");

    QTest::addRow("idle, Alt+A") << "" << int(Qt::Key_A) << Outcome::Start;
    QTest::addRow("idle, Alt+I") << "" << int(Qt::Key_I) << Outcome::Nothing;
    QTest::addRow("idle, Alt+U") << "" << int(Qt::Key_U) << Outcome::ExitQuestion;
    // Start is disabled during a fresh run, so its key does nothing. After a Resume it is enabled,
    // which is why the "resumed, Alt+A" row expects a new run.
    QTest::addRow("running, Alt+A") << "start" << int(Qt::Key_A) << Outcome::Nothing;
    QTest::addRow("running, Alt+I") << "start" << int(Qt::Key_I) << Outcome::Pause;
    QTest::addRow("running, Alt+U") << "start" << int(Qt::Key_U) << Outcome::ExitQuestion;
    QTest::addRow("paused, Alt+A") << "start pause" << int(Qt::Key_A) << Outcome::Start;
    QTest::addRow("paused, Alt+I") << "start pause" << int(Qt::Key_I) << Outcome::Resume;
    QTest::addRow("resumed, Alt+A") << "start pause resume" << int(Qt::Key_A) << Outcome::Start;
    QTest::addRow("resumed, Alt+I") << "start pause resume" << int(Qt::Key_I) << Outcome::Pause;
    // The edit resets the paused run, so there is nothing left to resume and the key finds its
    // button disabled.
    QTest::addRow("an edit while paused, Alt+I") << "start pause edit" << int(Qt::Key_I) << Outcome::Nothing;
}

void TestRunControl::accessKeys()
{
    QFETCH(QString, setup);
    QFETCH(int, key);
    QFETCH(Outcome, outcome);

    // The slowest speed, so that few ticks come from the timer while keys are handled.
    w->cmbVelox->setEditText(QStringLiteral("min"));
    for (const QString& action : setup.split(' ', Qt::SkipEmptyParts)) {
        if (action == "start")
            start();
        else if (action == "edit")
            w->txtSondaVelY->setText(QStringLiteral("2"));
        else
            pauseOrResume();
        // Runs 3 ticks after each action that leaves the clock on. "start pause" thus reaches the
        // key at tick 3, and "start pause resume" at tick 6.
        if (w->clock->isActive())
            ticks(3);
    }
    const QString controlsBefore = controlsOf(*w);
    const RunState before = w->runState();
    // Taken from the boxes as they are now, at the speed "min" set above: this is what a Start by
    // the key has to arm.
    const RunState armedNow = armedFromBoxes(*w, w->parameterTexts(), "min");

    // Has to be in place before the question opens, as nothing else here would close it. "No"
    // keeps the window alive for the checks below.
    ModalAnswer answer(QStringLiteral("&No"));
    // The wait below lets the real timer tick. The spy counts those ticks, and the expected state
    // is moved on by the same number.
    QSignalSpy timerTicks(w->clock, &QTimer::timeout);
    QTest::keyClick(w->windowHandle(), Qt::Key(key), Qt::AltModifier);
    // An access key animates the press and clicks when the button comes up, 100 ms later.
    QTest::qWait(250);

    QCOMPARE(answer.seen, outcome == Outcome::ExitQuestion);
    if (answer.seen)
        QCOMPARE(answer.text, QStringLiteral("Sei sicuro di uscire?"));
    switch (outcome) {
    case Outcome::Start:
        QCOMPARE(controlsOf(*w), running.describe());
        QCOMPARE(w->runState(), afterTicks(armedNow, timerTicks.count()));
        break;
    case Outcome::Pause:
        QCOMPARE(controlsOf(*w), paused.describe());
        // The button clicks only some time after the chord, so the run may tick in between.
        // Pausing must keep those ticks.
        QCOMPARE(w->runState(), afterTicks(before, timerTicks.count()));
        break;
    case Outcome::Resume:
        QCOMPARE(controlsOf(*w), resumed.describe());
        QCOMPARE(w->runState(), afterTicks(before, timerTicks.count()));
        break;
    // Answering "No" must be the same as pressing no key at all: a run that was going goes on from
    // where it was.
    case Outcome::Nothing:
    case Outcome::ExitQuestion:
        QCOMPARE(controlsOf(*w), controlsBefore);
        QCOMPARE(w->runState(), afterTicks(before, timerTicks.count()));
        break;
    }
}

// An Alt chord with no enabled button for its key, a letter, a digit or a sign, is typed into no
// box and no list, so nothing is reset; with an enabled button the chord presses it, from inside a
// box too.
void TestRunControl::accessKeyChordsTypeNothing_data()
{
    // The control is given by name, because the rows are built before init() has made a window and
    // there is no widget to point to yet.
    QTest::addColumn<QString>("control");
    // True has the test start a run, tick it 3 times and pause it before the chord, so that a
    // reset would show in the buttons.
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("starts");

    for (const char* control : {"txtPlanetMassa", "txtSferaInfluenza", "cmbDataset", "cmbVelox"}) {
        QTest::addRow("%s, idle, Alt+I", control) << control << false << int(Qt::Key_I) << false;
        QTest::addRow("%s, idle, Alt+Q", control) << control << false << int(Qt::Key_Q) << false;
        QTest::addRow("%s, idle, Alt+Z", control) << control << false << int(Qt::Key_Z) << false;
        QTest::addRow("%s, idle, Alt+5", control) << control << false << int(Qt::Key_5) << false;
        QTest::addRow("%s, idle, Alt+comma", control) << control << false << int(Qt::Key_Comma) << false;
        QTest::addRow("%s, idle, Alt+minus", control) << control << false << int(Qt::Key_Minus) << false;
        QTest::addRow("%s, paused, Alt+Q", control) << control << true << int(Qt::Key_Q) << false;
        QTest::addRow("%s, idle, Alt+A", control) << control << false << int(Qt::Key_A) << true;
    }
    // The edit disabled "Riprendi": Alt+I has no button left.
    QTest::addRow("txtSondaVelY, after an edit while paused, Alt+I")
        << "txtSondaVelY" << true << int(Qt::Key_I) << false;
}

void TestRunControl::accessKeyChordsTypeNothing()
{
    QFETCH(QString, control);
    QFETCH(bool, paused);
    QFETCH(int, key);
    QFETCH(bool, starts);

    w->cmbVelox->setEditText(QStringLiteral("min"));
    if (paused) {
        start();
        ticks(3);
        pauseOrResume();
    }
    const QHash<QString, QWidget*> controls{{"txtPlanetMassa", w->txtPlanetMassa},
                                            {"txtSferaInfluenza", w->txtSferaInfluenza},
                                            {"txtSondaVelY", w->txtSondaVelY},
                                            {"cmbDataset", w->cmbDataset},
                                            {"cmbVelox", w->cmbVelox}};
    QWidget* const focus = controls.value(control);
    // This row needs a real edit after the pause, typed into the box, to reset the run before the
    // chord is sent.
    if (control == "txtSondaVelY") {
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focus, QStringLiteral("2"));
    }
    focus->setFocus(Qt::TabFocusReason);
    // Without the focus inside the control, finding that nothing was typed into it would prove
    // nothing.
    QCOMPARE(QApplication::focusWidget(), focus);
    const ParameterTexts texts = w->parameterTexts();
    const QString dataset = w->cmbDataset->currentText();
    const QString speed = w->cmbVelox->currentText();
    // Taken after the edit, so in the txtSondaVelY row it already describes the buttons as the
    // reset left them.
    const QString controlsBefore = controlsOf(*w);

    QTest::keyClick(w->windowHandle(), Qt::Key(key), Qt::AltModifier);
    // Longer than the 100 ms an access key holds its button down, so a click it caused has arrived
    // before the checks.
    QTest::qWait(250);

    QVERIFY(w->parameterTexts() == texts);
    QCOMPARE(w->cmbDataset->currentText(), dataset);
    QCOMPARE(w->cmbVelox->currentText(), speed);
    if (starts) {
        QCOMPARE(controlsOf(*w), running.describe());
    } else {
        // No edit reset either: a paused run can still be resumed.
        QCOMPARE(controlsOf(*w), controlsBefore);
    }
}

// The disabled parameter panel takes the input from its controls and leaves their look alone, in
// the program's classic style and in Qt's default one; the disabled buttons look disabled.
void TestRunControl::parametersStayReadableDuringARun_data()
{
    QTest::addColumn<QString>("style");
    QTest::addRow("Windows") << "Windows";
    QTest::addRow("Fusion") << "Fusion";
}

void TestRunControl::parametersStayReadableDuringARun()
{
    QFETCH(QString, style);

    const QString styleBefore = QApplication::style()->name();
    // A failed QCOMPARE or QVERIFY returns from the function at once. The guard puts the style
    // back on that path too, so the tests that follow run in the style they expect.
    const auto restore = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
    QApplication::setStyle(style);
    QCOMPARE(QApplication::style()->name().toLower(), style.toLower());
    // Replaces the window from init(), which was made under the former style.
    w = std::make_unique<Zavrelo>();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const QImage idlePanel = w->picParam->grab().toImage();
    const QImage idleStart = w->btnAvvia->grab().toImage();

    start();
    QVERIFY(!w->picParam->isEnabled());
    QCOMPARE(w->picParam->grab().toImage(), idlePanel);
    // The counterpart to the panel check: the same disabling that leaves the panel's pixels alone
    // must change those of the Start button.
    QVERIFY(w->btnAvvia->grab().toImage() != idleStart);
    // Input is still taken from the panel: a click on a box reaches the window's warning instead.
    ModalAnswer warning(QStringLiteral("OK"));
    clickThroughWindow(w->txtPlanetMassa);
    // Keeps the event loop turning until the warning has been seen, and fails if it does not come
    // in time.
    QTRY_VERIFY(warning.seen);
    QVERIFY(!w->txtPlanetMassa->hasFocus());
}

void TestRunControl::focusPassingThroughListsKeepsPause_data()
{
    QTest::addColumn<bool>("speedBox");
    QTest::addRow("speed box") << true;
    QTest::addRow("preset box") << false;
}

// Only a choice from a list resets the run; the focus entering and leaving a list does not.
void TestRunControl::focusPassingThroughListsKeepsPause()
{
    QFETCH(bool, speedBox);

    start();
    // 200 ticks leave a trail on the view, so an unwanted reset would show in the surface as well
    // as in the buttons.
    ticks(insideSphere);
    pauseOrResume();
    const QImage trail = w->pbox->surface();
    ComboBox* list = speedBox ? w->cmbVelox : w->cmbDataset;
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), list);

    QTest::keyClick(list, Qt::Key_Tab);
    // The focus must really have left the list, or only half of the passage would be tested.
    QVERIFY(QApplication::focusWidget() != list);

    QCOMPARE(controlsOf(*w), paused.describe());
    QCOMPARE(w->pbox->surface(), trail);
}

// The test class is defined in this .cpp file, so the code that moc generates for its Q_OBJECT has
// to be included below.
QTEST_MAIN(TestRunControl)
#include "test_run_control.moc"
