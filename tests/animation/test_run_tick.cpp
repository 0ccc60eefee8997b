// SPDX-License-Identifier: GPL-3.0-or-later

// One tick as the window shows it: readouts, notice, planet marker and trail.

#include "window_fixture.h"

#include "combo_box.h"
#include "label.h"
#include "marker.h"
#include "plot_view.h"
#include "presets.h"
#include "step.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(zavrelo::PaletteColour)

namespace {

// The outcomes of ticks 1..n of a run (index 0 is tick 1) and the state before each tick.
struct ModelRun {
    std::vector<TickOutcome> outcomes;
    std::vector<RunState> before;
};

ModelRun modelRun(RunState s, int n)
{
    ModelRun run;
    for (int i = 0; i < n; ++i) {
        run.before.push_back(s);
        run.outcomes.push_back(stepAnimation(s, "."));
    }
    return run;
}

// Keeps the rectangles of every paint event of a widget.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRect> rects;
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                rects.push_back(r);
        }
        return false;
    }
};

} // namespace

class TestRunTick : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tickAppliesModelToControls_data();
    void tickAppliesModelToControls();
    void startUpRunReadouts_data();
    void startUpRunReadouts();
    void trailColours_data();
    void trailColours();
    void trailSurvivesRepaints();
    void tickRepaintsOnlySmallAreas();

private:
    void start() { QTest::mouseClick(w->btnAvvia, Qt::LeftButton); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            w->clock_Timer();
    }

    std::unique_ptr<Zavrelo> w;
};

void TestRunTick::init()
{
    w = std::make_unique<Zavrelo>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestRunTick::cleanup() { w.reset(); }

void TestRunTick::tickAppliesModelToControls_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<bool>("inSphere");

    QTest::addRow("first tick") << 1 << false;
    QTest::addRow("tick 2") << 2 << false;
    QTest::addRow("last tick before the sphere") << 157 << false;
    QTest::addRow("entering the sphere") << 158 << true;
    QTest::addRow("closest approach") << 250 << true;
    QTest::addRow("last tick inside") << 349 << true;
    QTest::addRow("leaving the sphere") << 350 << false;
    QTest::addRow("well after") << 400 << false;
}

void TestRunTick::tickAppliesModelToControls()
{
    QFETCH(int, tick);
    QFETCH(bool, inSphere);

    QSignalSpy timerTicks(w->clock, &QTimer::timeout);
    start();
    const ModelRun model = modelRun(armedFromBoxes(*w, startUpTexts(), "max"), tick);
    ticks(tick);
    QCOMPARE(timerTicks.count(), 0);

    const TickOutcome& last = model.outcomes.back();
    QCOMPARE(w->lblDist->caption(), QString::fromStdString(last.dist));
    QCOMPARE(w->lblModVel->caption(), QString::fromStdString(last.speed));
    QCOMPARE(w->lblGuadagno->caption(), QString::fromStdString(last.gain));
    QCOMPARE(w->lblSfera->isVisible(), inSphere);
    QCOMPARE(last.inSphere, inSphere);

    // The marker shows where the planet was before this tick's motion.
    const MarkerPlace lagging = planetMarkerPlace(model.before.back());
    QCOMPARE(w->planet->left, lagging.left);
    QCOMPARE(w->planet->top, lagging.top);
    QVERIFY(w->planet->visible);
    QVERIFY(!w->sonda->visible);
    QCOMPARE(w->runState(), afterTicks(model.before.front(), tick));
}

void TestRunTick::startUpRunReadouts_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("dist");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("gain");

    QTest::addRow("first tick") << 1 << "360" << "1.00" << "0%";
    QTest::addRow("leaving the sphere") << 350 << "150" << "2.20" << "120%";
}

// The readouts of the run the window opens with, as the user reads them.
void TestRunTick::startUpRunReadouts()
{
    QFETCH(int, tick);
    QFETCH(QString, dist);
    QFETCH(QString, speed);
    QFETCH(QString, gain);

    start();
    ticks(tick);
    QCOMPARE(w->lblDist->caption(), dist);
    QCOMPARE(w->lblModVel->caption(), speed);
    QCOMPARE(w->lblGuadagno->caption(), gain);
    if (tick == 1)
        QCOMPARE(w->planet->left, 600.0f - w->runState().raggio_planet);
}

void TestRunTick::trailColours_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<QColor>("colour");

    QTest::addRow("before the encounter") << 100 << QColor(255, 255, 255);
    QTest::addRow("inside the sphere") << 200 << QColor(255, 0, 0);
    QTest::addRow("after the gain") << 400 << QColor(255, 255, 0);
}

void TestRunTick::trailColours()
{
    QFETCH(int, tick);
    QFETCH(QColor, colour);

    start();
    const ModelRun model = modelRun(armedFromBoxes(*w, startUpTexts(), "max"), 400);
    ticks(400);

    const TickOutcome& dot = model.outcomes[std::size_t(tick - 1)];
    const QImage& surface = w->pbox->surface();
    QCOMPARE(surface.pixelColor(surfacePixel(*w->pbox, dot.dotX, dot.dotY)), colour);
    QCOMPARE(w->pbox->fillColour(), rgb(model.outcomes.back().dotColour));
    // The dots are small: 10 world units to the side of one there is only the view.
    QCOMPARE(surface.pixelColor(surfacePixel(*w->pbox, dot.dotX + 10, dot.dotY)), viewBackground);
    QCOMPARE(surface.pixelColor(surfacePixel(*w->pbox, dot.dotX - 10, dot.dotY)), viewBackground);
}

void TestRunTick::trailSurvivesRepaints()
{
    // A probe drifting right under the crash banner's box, far from the planet.
    w->txtSondaY->setText(QStringLiteral("650"));
    w->txtSondaVelX->setText(QStringLiteral("1"));
    w->txtSondaVelY->setText(QStringLiteral("0"));
    start();
    ticks(40);
    // Paused, so that no tick from the timer adds to the trail while the window is away.
    QTest::mouseClick(w->btnPausa, Qt::LeftButton);
    const QImage trail = w->pbox->surface();
    const QPoint dot = viewPixel(*w->pbox, 420, 650);
    const QColor white(255, 255, 255);
    QVERIFY(w->lblCrash->geometry().contains(dot));
    QCOMPARE(w->pbox->grab().toImage().pixelColor(dot), white);

    w->hide();
    QTest::qWait(10);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->pbox->surface(), trail);
    QCOMPARE(w->pbox->grab().toImage().pixelColor(dot), white);

    // The banner covers the trail while it carries its caption and gives it back when emptied.
    w->lblCrash->setCaption(QStringLiteral("CRASH !!!"));
    QTest::qWait(10);
    QVERIFY(w->pbox->grab().toImage().pixelColor(dot) != white);
    w->lblCrash->setCaption(QString());
    QTest::qWait(10);
    QCOMPARE(w->pbox->surface(), trail);
    QCOMPARE(w->pbox->grab().toImage().pixelColor(dot), white);
}

void TestRunTick::tickRepaintsOnlySmallAreas()
{
    w->cmbVelox->setEditText(QStringLiteral("min"));
    start();
    ticks(150);
    QTest::qWait(50);
    PaintRecorder paints(w->pbox);

    // Ticks 151 to 170, across the entry into the sphere at 158, each painted before the next.
    for (int i = 0; i < 20; ++i) {
        const int before = paints.events;
        w->clock_Timer();
        QVERIFY(QTest::qWaitFor([&] { return paints.events > before; }, 1000));
    }

    const int viewArea = w->pbox->width() * w->pbox->height();
    QVERIFY(!paints.rects.empty());
    for (const QRect& r : paints.rects)
        QVERIFY2(r.width() * r.height() * 20 < viewArea,
                 qPrintable(QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y())));
}

QTEST_MAIN(TestRunTick)
#include "test_run_tick.moc"
