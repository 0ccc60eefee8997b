// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the program: the question of "&Uscita", its two answers, and the close box.

#include "window_fixture.h"

#include "zavrelo.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// How far the run has got when the user asks to leave; enter() brings a fresh window there.
enum class State { Idle, Running, Paused };

// Counts the ticks up to the moment the window goes away.
class HideWatch : public QObject {
public:
    // Keeps a reference to the spy and no copy, so the spy has to outlive this object. The test
    // declares the spy first for that reason.
    HideWatch(QWidget* window, const QSignalSpy& ticks) : m_ticks(ticks) { window->installEventFilter(this); }
    // -1 until the window is hidden. Only the first Hide event sets it, so a later one cannot
    // overwrite the count.
    int ticksAtHide = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && ticksAtHide < 0)
            ticksAtHide = int(m_ticks.count());
        // Only watches: false passes the event on to the window, which handles it as usual.
        return false;
    }

private:
    const QSignalSpy& m_ticks;
};

} // namespace

// The macro specialises a template of Qt and has to stand at global scope, so it comes after the
// unnamed namespace is closed.
Q_DECLARE_METATYPE(State)

class TestRunExit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answeredNoChangesNothing_data();
    void answeredNoChangesNothing();
    void answeredYesEndsProgram_data();
    void answeredYesEndsProgram();
    void answeredByKeys_data();
    void answeredByKeys();
    void closeBoxEndsWithoutAsking();

private:
    void enter(State state);

    std::unique_ptr<Zavrelo> w;
};

void TestRunExit::init()
{
    w = std::make_unique<Zavrelo>();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TestRunExit::cleanup() { w.reset(); }

// Expects an idle window. The 20 ticks take the run away from its armed state, so that a reset
// would show in the comparison.
void TestRunExit::enter(State state)
{
    if (state == State::Idle)
        return;
    QTest::mouseClick(w->btnAvvia, Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        w->clock_Timer();
    if (state == State::Paused)
        QTest::mouseClick(w->btnPausa, Qt::LeftButton);
}

void TestRunExit::answeredNoChangesNothing_data()
{
    QTest::addColumn<State>("state");
    QTest::addRow("idle") << State::Idle;
    QTest::addRow("running") << State::Running;
    QTest::addRow("paused") << State::Paused;
}

void TestRunExit::answeredNoChangesNothing()
{
    QFETCH(State, state);
    enter(state);
    const QString controlsBefore = controlsOf(*w);
    const RunState before = w->runState();
    const QImage trail = w->pbox->surface();

    QSignalSpy timerTicks(w->clock, &QTimer::timeout);
    // Must exist before the click that opens the question, as nothing else in the test would
    // answer it.
    ModalAnswer answer(QStringLiteral("&No"));
    clickThroughWindow(w->btnUscita);
    QTest::qWait(20);

    QVERIFY(answer.seen);
    QCOMPARE(answer.text, QStringLiteral("Sei sicuro di uscire?"));
    QCOMPARE(answer.title, QStringLiteral("Attenzione"));
    QCOMPARE(answer.icon, QMessageBox::Warning);
    QCOMPARE(answer.buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sì")}));

    QVERIFY(w->isVisible());
    QCOMPARE(controlsOf(*w), controlsBefore);
    // Ticks may go on behind the question; the run is only where they took it.
    QCOMPARE(w->runState(), afterTicks(before, int(timerTicks.count())));
    // A run that is going may draw more dots behind the question, so the trail is compared only
    // when the clock is off.
    if (state != State::Running)
        QCOMPARE(w->pbox->surface(), trail);
}

void TestRunExit::answeredYesEndsProgram_data()
{
    QTest::addColumn<State>("state");
    QTest::addRow("idle") << State::Idle;
    QTest::addRow("running") << State::Running;
}

// Run inside the application's event loop, which the answer must end.
void TestRunExit::answeredYesEndsProgram()
{
    QFETCH(State, state);
    enter(state);

    QSignalSpy timerTicks(w->clock, &QTimer::timeout);
    HideWatch hidden(w.get(), timerTicks);
    ModalAnswer answer(QStringLiteral("&Sì"));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the answer fails to end the event loop, this ends it after 10 seconds with status 1. The
    // test then fails on the result and does not hang.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    bool clockOnAtClick = false;
    // Queued so that the click comes when exec() is already running; an exit asked for before that
    // would have no loop to end.
    QTimer::singleShot(0, w.get(), [&] {
        // Read just before the click. It shows that the clock was on in the running row, so
        // finding it off afterwards means that leaving stopped it.
        clockOnAtClick = w->clock->isActive();
        clickThroughWindow(w->btnUscita);
    });

    const int result = QCoreApplication::exec();
    watchdog.stop();

    QCOMPARE(result, 0);
    QVERIFY(answer.seen);
    QCOMPARE(clockOnAtClick, state == State::Running);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->clock->isActive());
    // No tick once the window has gone.
    QVERIFY(hidden.ticksAtHide >= 0);
    // Gives a clock that was left on the time to tick again; the total must stay at the count
    // taken when the window was hidden.
    QTest::qWait(20);
    QCOMPARE(int(timerTicks.count()), hidden.ticksAtHide);
}

// The buttons' access keys answer, with Alt and bare while the box has the focus; Enter takes the
// default answer "Sì", Escape "No".
void TestRunExit::answeredByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("ends");

    QTest::addRow("Alt+S") << int(Qt::Key_S) << true << true;
    QTest::addRow("S") << int(Qt::Key_S) << false << true;
    QTest::addRow("Alt+N") << int(Qt::Key_N) << true << false;
    QTest::addRow("N") << int(Qt::Key_N) << false << false;
    QTest::addRow("Enter") << int(Qt::Key_Return) << false << true;
    QTest::addRow("Escape") << int(Qt::Key_Escape) << false << false;
}

// Run inside the application's event loop, which a "Sì" ends with status 0.
void TestRunExit::answeredByKeys()
{
    QFETCH(int, key);
    QFETCH(bool, alt);
    QFETCH(bool, ends);

    // Answers by pressing a key in the box, where the other tests name the button to press.
    ModalAnswer answer(QKeyCombination(alt ? Qt::AltModifier : Qt::NoModifier, Qt::Key(key)));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QTimer::singleShot(0, w.get(), [this] {
        clickThroughWindow(w->btnUscita);
        // After a "No" the window stays and nothing else would end the loop, so the test ends it
        // with 2. The status tells the cases apart: 0 for a program that ended, 2 for a window
        // still open, 1 for the watchdog.
        if (w->isVisible())
            QCoreApplication::exit(2);
    });

    const int result = QCoreApplication::exec();
    watchdog.stop();

    QVERIFY(answer.seen);
    QVERIFY(!answer.keyLeftItOpen);
    QCOMPARE(result, ends ? 0 : 2);
    QCOMPARE(w->isVisible(), !ends);
}

void TestRunExit::closeBoxEndsWithoutAsking()
{
    enter(State::Running);
    // Here only to notice a question that should not come. If one did, it would be answered and
    // recorded in seen, and would not block the test.
    ModalAnswer answer(QStringLiteral("&No"));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QTimer::singleShot(0, w.get(), [this] { w->close(); });

    const int result = QCoreApplication::exec();
    watchdog.stop();

    // 0 means that closing the window ended the loop by itself; the watchdog would have given 1.
    QCOMPARE(result, 0);
    QVERIFY(!answer.seen);
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(TestRunExit)
#include "test_run_exit.moc"
