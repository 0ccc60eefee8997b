// SPDX-License-Identifier: GPL-3.0-or-later

// The status-bar hints: the mouse moved over the window as the platform delivers it, so that what
// lies under the pointer decides which control hears the move.

#include "window_fixture.h"

#include "label.h"
#include "panel.h"
#include "status_bar.h"
#include "text_box.h"

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Each table row puts a fresh window into a run state, rests the pointer on a control whose hint
// is known, moves it to the control under test and compares the status bar's text. Two helpers
// turn a control's name into a point in window coordinates, looking for uncovered ground when the
// target is a container. Because the resting hint is known beforehand, a row can tell a control
// that clears the hint from one that leaves it alone. Two further tests follow the hint through a
// click and through a chain of moves.
const QString exitHint = QStringLiteral(" esce dal programma");

// A point of the container that no child covers (and, in the plot view, no marker).
QPoint bareSpot(const Zavrelo& w, const QWidget* container)
{
    // Markers are tested by their own rectangles, separately from the childAt lookup below.
    const auto onMarker = [&](QPoint p) {
        for (const Marker* m : {w.planet, w.sonda}) {
            const QRect box(w.pbox->toPixel(m->left, m->top).toPoint(), m->size);
            // The two-pixel margin keeps the spot clear of a marker's edge: a 10 by 10 marker at
            // pixel (100, 50) rules out x 98 to 111 and y 48 to 61.
            if (box.adjusted(-2, -2, 2, 2).contains(p))
                return true;
        }
        return false;
    };
    // Scans row by row from the top and returns the first free point, staying three pixels inside
    // the edges. In a 200 by 100 container it tries y 3 to 95 and x 3 to 195, odd values only.
    for (int y = 3; y < container->height() - 3; y += 2)
        for (int x = 3; x < container->width() - 3; x += 2) {
            const QPoint p(x, y);
            // childAt finds visible children only, so ground under a hidden child counts as bare.
            if (container->childAt(p) == nullptr && !(container == w.pbox && onMarker(p)))
                return p;
        }
    return {};
}

// Where to put the pointer for a name of the table, in the window's coordinates.
QPoint spotNamed(const Zavrelo& w, const QString& name)
{
    if (name == QLatin1String("window"))
        return bareSpot(w, &w);
    // The search runs in the panel's own coordinates, so its result has to be mapped to the window
    // before a move can use it.
    if (name == QLatin1String("picParam") || name == QLatin1String("picMonitor") || name == QLatin1String("pbox")) {
        const QWidget* panel = w.findChild<QWidget*>(name);
        return panel->mapTo(&w, bareSpot(w, panel));
    }
    // Taken from the run state, so the point is right only for the moment of the call; ask again
    // after ticks have moved the planet.
    if (name == QLatin1String("planet"))
        return w.pbox->mapTo(&w, w.pbox->toPixel(w.runState().planet_x, w.runState().y0).toPoint());
    if (name == QLatin1String("sonda"))
        return w.pbox->mapTo(&w, w.pbox->toPixel(w.runState().sonda_x, w.runState().sonda_y).toPoint());
    // An unknown name gives a null point, which hintUnderThePointer rejects before moving.
    const QWidget* control = w.findChild<QWidget*>(name);
    return control ? control->mapTo(&w, control->rect().center()) : QPoint();
}

} // namespace

// Qt Test runs init and cleanup around each data row as well, so no hint, run or pointer position
// carries over between rows.
class HintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

    void moveTo(QPoint windowPoint)
    {
        // Sent to the native window handle and not to a widget, so Qt itself picks the receiver,
        // with overlaps and hidden controls taken into account.
        QTest::mouseMove(w->windowHandle(), windowPoint);
        QCoreApplication::processEvents();
    }

    // A slow run, so that no tick falls between the moves.
    void startSlowRun()
    {
        choose(w->cmbVelox, QStringLiteral("min"));
        w->btnAvvia->click();
    }

private slots:
    void init()
    {
        w = openWindow();
        QVERIFY(w);
        // A move to where the pointer already is goes undelivered; each test starts off the window.
        moveTo(QPoint(-5, -5));
    }
    void cleanup() { w.reset(); }

    void emptyAtStart() { QCOMPARE(w->statusBar->hint(), QString()); }

    // state: idle, running, paused, or in the sphere (a run whose probe is inside the sphere).
    // Before each move the pointer rests on btnUscita (on lblDist for btnUscita itself), so a
    // control that keeps the hint shows exitHint (or lblDist's).
    void hintUnderThePointer_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");

        // The control's name doubles as the row's name, so the idle rows need distinct controls.
        const auto idle = [](const char* control, const QString& hint) {
            QTest::addRow("%s", control) << "idle" << control << hint;
        };
        idle("txtPlanetMassa", " massa del pianeta");
        idle("txtPlanetX", " posizione iniziale del pianeta sull'asse X");
        idle("txtPlanetVel",
             QStringLiteral(" velocità iniziale del pianeta (positiva per moto sx-dx, negativa per moto dx-sx)"));
        idle("txtSferaInfluenza",
             " sfera di influenza del pianeta, dove la sonda risente della sua attrazione gravitazionale");
        idle("txtSondaX", " posizione iniziale della sonda sull'asse X");
        idle("txtSondaY", " posizione iniziale della sonda sull'asse Y");
        idle("txtSondaVelX",
             QStringLiteral(" velocità della sonda in orizzontale (positiva per moto sx-dx, negativa per moto dx-sx)"));
        idle("txtSondaVelY", QStringLiteral(" velocità della sonda in verticale (positiva per moto basso-alto, "
                                            "negativa per moto alto-basso)"));
        idle("lblDist", " distanza istantanea sonda-pianeta");
        idle("lblModVel", QStringLiteral(" modulo istantaneo della velocità della sonda"));
        idle("lblGuadagno", QStringLiteral(" guadagno di velocità della sonda rispetto alla velocità iniziale"));
        idle("btnAvvia", " avvia l'animazione");
        idle("btnUscita", exitHint);
        // An empty hint here means the move must erase exitHint, not merely that nothing was
        // shown.
        idle("btnPausa", "");
        idle("window", "");
        idle("picParam", "");
        idle("picMonitor", "");
        idle("pbox", "");
        idle("planet", "");
        idle("sonda", "");
        // The sphere row further down expects exitHint from this same label once it is visible.
        idle("lblSfera", "");
        // From here to the last idle row the controls must leave the resting hint untouched.
        idle("Label1", exitHint);
        idle("Label14", exitHint);
        idle("cmbDataset", exitHint);
        idle("cmbVelox", exitHint);
        idle("Label15", exitHint);
        idle("lblMaxY", exitHint);
        idle("lbl0", exitHint);
        idle("lblMaxX", exitHint);
        idle("lblCrash", exitHint);
        idle("StatusBar", exitHint);

        QTest::addRow("running: btnPausa") << "running" << "btnPausa" << " interrompe l'animazione";
        // During a run the expectations shift: Label1 and cmbDataset, which keep the hint when
        // idle, must now clear it, while lblDist still shows its own.
        QTest::addRow("running: btnAvvia") << "running" << "btnAvvia" << "";
        QTest::addRow("running: txtPlanetMassa") << "running" << "txtPlanetMassa" << "";
        QTest::addRow("running: Label1") << "running" << "Label1" << "";
        QTest::addRow("running: cmbDataset") << "running" << "cmbDataset" << "";
        QTest::addRow("running: picParam") << "running" << "picParam" << "";
        QTest::addRow("running: lblDist") << "running" << "lblDist" << " distanza istantanea sonda-pianeta";
        QTest::addRow("running: planet") << "running" << "planet" << "";
        QTest::addRow("in the sphere: lblSfera") << "in the sphere" << "lblSfera" << exitHint;
        QTest::addRow("paused: btnPausa") << "paused" << "btnPausa" << " riprende l'animazione";
        QTest::addRow("paused: btnAvvia") << "paused" << "btnAvvia" << " avvia l'animazione";
        QTest::addRow("paused: txtSondaX") << "paused" << "txtSondaX" << " posizione iniziale della sonda sull'asse X";
    }
    void hintUnderThePointer()
    {
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(QString, hint);

        if (state == QLatin1String("running")) {
            startSlowRun();
        } else if (state == QLatin1String("paused")) {
            runAndPause(*w, 5);
        } else if (state == QLatin1String("in the sphere")) {
            startSlowRun();
            // Ticks are made by calling the handler directly instead of waiting for the slow
            // clock. The loop stops at the first tick that shows the label; the limit of 400 turns
            // a run that never gets there into a failure, not a hang.
            for (int tick = 0; tick < 400 && !w->lblSfera->isVisible(); ++tick)
                w->clock_Timer();
            QVERIFY(w->lblSfera->isVisible());
        }

        // btnUscita cannot be its own resting place, as the hint would already be there before the
        // move under test.
        const bool onExit = control == QLatin1String("btnUscita");
        moveTo(spotNamed(*w, onExit ? QStringLiteral("lblDist") : QStringLiteral("btnUscita")));
        QCOMPARE(w->statusBar->hint(), onExit ? QStringLiteral(" distanza istantanea sonda-pianeta") : exitHint);

        // Looked up after the state is set, since a run moves the markers and may show lblSfera.
        const QPoint spot = spotNamed(*w, control);
        QVERIFY(!spot.isNull());
        moveTo(spot);
        QCOMPARE(w->statusBar->hint(), hint);
    }

    void pauseClickLeavesTheHintUntilTheNextMove()
    {
        startSlowRun();
        const QPoint onPausa = spotNamed(*w, QStringLiteral("btnPausa"));
        moveTo(onPausa);
        QCOMPARE(w->statusBar->hint(), QStringLiteral(" interrompe l'animazione"));

        // Clicks at the very point the pointer already occupies, so the button's state changes
        // without a move to refresh the hint.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, onPausa);
        QCOMPARE(w->btnPausa->text(), QStringLiteral("R&iprendi"));
        QVERIFY(!w->clock->isActive());
        QCOMPARE(w->statusBar->hint(), QStringLiteral(" interrompe l'animazione"));

        // The small offset makes this a real move while staying close to the button's centre.
        moveTo(onPausa + QPoint(2, 1));
        QCOMPARE(w->statusBar->hint(), QStringLiteral(" riprende l'animazione"));
    }

    void fromABoxOverItsLabelToThePanel()
    {
        moveTo(spotNamed(*w, QStringLiteral("txtPlanetMassa")));
        moveTo(spotNamed(*w, QStringLiteral("Label1")));
        // The label must keep the box's hint, so what shows over it depends on where the pointer
        // came from; the panel then clears it.
        QCOMPARE(w->statusBar->hint(), QStringLiteral(" massa del pianeta"));
        moveTo(spotNamed(*w, QStringLiteral("picParam")));
        QCOMPARE(w->statusBar->hint(), QString());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(HintTest)
#include "test_hint_status_bar.moc"
