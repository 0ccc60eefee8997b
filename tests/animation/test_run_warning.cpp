// SPDX-License-Identifier: GPL-3.0-or-later

// A click on the window while a run is going on: the warning box, and where clicks count as such.

#include "window_fixture.h"

#include "combo_box.h"
#include "label.h"
#include "panel.h"
#include "plot_view.h"
#include "status_bar.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Each data row puts a freshly shown window into one State, clicks one Target and checks whether
// the modal warning appears. clickOnWindow starts, advances or pauses the run, takes snapshots,
// sets up a ModalAnswer, and lets click() turn the Target into a widget and a point. The answer
// object must exist before the click, since its callback observes the clock and the run state
// while the box is open. Afterwards the run state is checked against the snapshot moved on by the
// number of timer signals counted, so real ticks during the waits do not upset the result.
enum class Target {
    BareWindow,
    PanelBackground,
    TextBoxInPanel,
    SpeedBoxInPanel,
    DisabledAvvia,
    PlotView,
    MonitorBackground,
    Readout,
    CreditLabel,
    StatusBar,
};
enum class State { Idle, Running, Paused };

} // namespace

// Both enums travel through QVariant as test data columns, which is what the declaration provides.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(State)

class TestRunWarning : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickOnWindow_data();
    void clickOnWindow();

private:
    void click(Target target);

    std::unique_ptr<Zavrelo> w;
};

void TestRunWarning::init()
{
    w = std::make_unique<Zavrelo>();
    w->show();
    // Activation is awaited, not just exposure. If this check fails, Qt Test skips the row's test
    // function.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestRunWarning::cleanup() { w.reset(); }

void TestRunWarning::click(Target target)
{
    // There is no default: a Target without a case here would click nothing, and its row would
    // then see no warning.
    switch (target) {
    case Target::BareWindow:
        clickThroughWindow(w.get(), bareWindowPoint(*w));
        break;
    case Target::PanelBackground:
        // Below the speed box, where the panel shows its own background.
        clickThroughWindow(w->picParam, QPoint(w->picParam->width() / 2, w->picParam->height() - 2));
        break;
    case Target::TextBoxInPanel:
        clickThroughWindow(w->txtSondaX);
        break;
    case Target::SpeedBoxInPanel:
        clickThroughWindow(w->cmbVelox);
        break;
    case Target::DisabledAvvia:
        clickThroughWindow(w->btnAvvia);
        break;
    case Target::PlotView:
        clickThroughWindow(w->pbox);
        break;
    case Target::MonitorBackground:
        // Two pixels in from the left and bottom edges, at the panel's rim instead of its middle.
        clickThroughWindow(w->picMonitor, QPoint(2, w->picMonitor->height() - 2));
        break;
    case Target::Readout:
        clickThroughWindow(w->lblDist);
        break;
    case Target::CreditLabel:
        clickThroughWindow(w->Label15);
        break;
    case Target::StatusBar:
        clickThroughWindow(w->statusBar, QPoint(w->statusBar->width() - 2, w->statusBar->height() / 2));
        break;
    }
}

void TestRunWarning::clickOnWindow_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("warns");

    QTest::addRow("running, bare window") << State::Running << Target::BareWindow << true;
    QTest::addRow("running, panel background") << State::Running << Target::PanelBackground << true;
    QTest::addRow("running, text box in the panel") << State::Running << Target::TextBoxInPanel << true;
    QTest::addRow("running, speed box in the panel") << State::Running << Target::SpeedBoxInPanel << true;
    QTest::addRow("running, disabled Avvia") << State::Running << Target::DisabledAvvia << true;
    // Enabled controls keep their clicks.
    QTest::addRow("running, plot view") << State::Running << Target::PlotView << false;
    QTest::addRow("running, monitor background") << State::Running << Target::MonitorBackground << false;
    QTest::addRow("running, readout") << State::Running << Target::Readout << false;
    QTest::addRow("running, credit label") << State::Running << Target::CreditLabel << false;
    QTest::addRow("running, status bar") << State::Running << Target::StatusBar << false;
    // The same places without a running animation: silence here shows that the run state decides,
    // not the target alone.
    QTest::addRow("idle, bare window") << State::Idle << Target::BareWindow << false;
    QTest::addRow("idle, panel background") << State::Idle << Target::PanelBackground << false;
    QTest::addRow("idle, text box in the panel") << State::Idle << Target::TextBoxInPanel << false;
    QTest::addRow("paused, bare window") << State::Paused << Target::BareWindow << false;
    QTest::addRow("paused, panel background") << State::Paused << Target::PanelBackground << false;
    QTest::addRow("paused, text box in the panel") << State::Paused << Target::TextBoxInPanel << false;
}

void TestRunWarning::clickOnWindow()
{
    QFETCH(State, state);
    QFETCH(Target, target);
    QFETCH(bool, warns);

    if (state != State::Idle) {
        QTest::mouseClick(w->btnAvvia, Qt::LeftButton);
        // Calling the tick handler directly moves the run 20 ticks on without waiting for the
        // timer.
        for (int i = 0; i < 20; ++i)
            w->clock_Timer();
    }
    if (state == State::Paused)
        QTest::mouseClick(w->btnPausa, Qt::LeftButton);
    const QString controlsBefore = controlsOf(*w);
    const int interval = w->clock->interval();

    // The spy and the state copy are made with no event processing between them, so the signals
    // counted are just the ticks made after the copy.
    QSignalSpy timerTicks(w->clock, &QTimer::timeout);
    const RunState before = w->runState();
    // The starting values are the failing ones, so a callback that never ran cannot pass the
    // checks below.
    bool clockOnWhileOpen = true;
    bool stateKeptUntilOpen = false;
    int ticksWhileOpen = -1;
    ModalAnswer answer(QStringLiteral("OK"), [&] {
        clockOnWhileOpen = w->clock->isActive();
        stateKeptUntilOpen = timerTicks.isEmpty() && w->runState() == before;
        // Runs the event loop for 30 ms with the box open, which gives a clock left on the chance
        // to tick and be counted.
        QTest::qWait(30);
        ticksWhileOpen = int(timerTicks.count());
    });

    click(target);
    QTest::qWait(20);

    QCOMPARE(answer.seen, warns);
    if (warns) {
        QCOMPARE(answer.text, QStringLiteral("Interrompi l'animazione per modificare i parametri"));
        QCOMPARE(answer.title, QStringLiteral("Attenzione"));
        QCOMPARE(answer.icon, QMessageBox::Warning);
        QCOMPARE(answer.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!clockOnWhileOpen);
        QVERIFY(stateKeptUntilOpen);
        QCOMPARE(ticksWhileOpen, 0);
    }
    // The run goes on from where it was: only the ticks after the answer have moved it.
    QCOMPARE(controlsOf(*w), controlsBefore);
    QCOMPARE(w->clock->interval(), interval);
    // With three signals counted, the state must be the snapshot moved on by three ticks.
    QCOMPARE(w->runState(), afterTicks(before, int(timerTicks.count())));
    // A clock left stopped after the answer would pass the comparison above with a count of zero,
    // so a running row must also see a new tick within a second.
    if (state == State::Running) {
        QVERIFY(QTest::qWaitFor([&] { return !timerTicks.isEmpty(); }, 1000));
        QCOMPARE(w->runState(), afterTicks(before, int(timerTicks.count())));
    }
}

QTEST_MAIN(TestRunWarning)
#include "test_run_warning.moc"
