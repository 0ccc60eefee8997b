// SPDX-License-Identifier: GPL-3.0-or-later

// The crash alarm: what it shows while it holds the window, and the idle window it leaves behind.

#include "window_fixture.h"

#include "label.h"
#include "panel.h"
#include "text_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

const QString banner = QStringLiteral("CRASH !!!");
const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);
const QColor lightRed(255, 0, 0);
const QColor planetBack(192, 0, 0);
const QColor planetBorder(128, 0, 0);

QList<QColor> expectedFlashes()
{
    QList<QColor> colours;
    for (int cycle = 0; cycle < 20; ++cycle)
        colours << yellow << white << lightMagenta;
    return colours;
}

// Watches the paints made while the banner reads "CRASH !!!": the banner's own, with the colours
// then set, and those of the plot view over the planet marker.
class AlarmWatcher : public QObject {
public:
    explicit AlarmWatcher(Zavrelo& w) : m_w(w)
    {
        w.lblCrash->installEventFilter(this);
        w.pbox->installEventFilter(this);
    }

    struct PlanetPaint {
        int flashesBefore;
        QColor back;
        QColor border;
    };

    QList<QColor> bannerColours;
    bool sphereNoticeShown = false;
    // The fewest yellow pixels seen on the screen in the notice's box at a flash.
    int fewestNoticePixels = -1;
    QList<QColor> planetBackAtFlash;
    QList<QColor> planetBorderAtFlash;
    QList<PlanetPaint> planetPaints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_w.lblCrash->caption() != banner)
            return false;
        if (watched == m_w.lblCrash) {
            bannerColours << m_w.lblCrash->textColour();
            sphereNoticeShown = sphereNoticeShown || m_w.lblSfera->isVisible();
            const int notice = noticePixelsOnScreen();
            fewestNoticePixels = fewestNoticePixels < 0 ? notice : std::min(fewestNoticePixels, notice);
            planetBackAtFlash << m_w.planet->back;
            planetBorderAtFlash << m_w.planet->border;
        } else if (static_cast<QPaintEvent*>(event)->rect().intersects(planetBox())) {
            planetPaints << PlanetPaint{int(bannerColours.size()), m_w.planet->back, m_w.planet->border};
        }
        return false;
    }

private:
    // What the window's screen shows, not what a fresh rendering would.
    int noticePixelsOnScreen() const
    {
        const QRect box(m_w.lblSfera->mapTo(&m_w, QPoint()), m_w.lblSfera->size());
        const QImage shown = m_w.screen()->grabWindow(m_w.winId(), box.x(), box.y(), box.width(), box.height()).toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += rgbAt(shown, x, y) == yellow.rgb();
        return count;
    }

    QRect planetBox() const
    {
        const QPointF topLeft = m_w.pbox->toPixel(m_w.planet->left, m_w.planet->top);
        return QRect(topLeft.toPoint(), m_w.planet->size);
    }

    Zavrelo& m_w;
};

// The relative luminance of a colour on the screen, 0 for black to 1 for white.
double luminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The times, in ms from the banner's first colour, at which the banner turns lighter or darker,
// each colour `pause` long on the view's background: a change of at least a tenth of white's
// luminance with the darker side below 0.8, as the rules against flashing pictures count them;
// changes in the same direction one after the other are one.
QList<double> luminanceTurns(const QList<QColor>& colours, double pause)
{
    QList<double> turns;
    QList<QColor> shown = colours;
    shown.prepend(viewBackground);
    shown.append(viewBackground);
    int direction = 0;
    for (qsizetype i = 1; i < shown.size(); ++i) {
        const double before = luminance(shown[i - 1]), after = luminance(shown[i]);
        if (std::fabs(after - before) < 0.1 || std::min(before, after) >= 0.8)
            continue;
        const int turn = after > before ? 1 : -1;
        if (turn != direction)
            turns << double(i - 1) * pause;
        direction = turn;
    }
    return turns;
}

// The most flashes, pairs of opposite turns, that any one second holds.
double mostFlashesInASecond(const QList<double>& turns)
{
    qsizetype most = 0;
    for (qsizetype i = 0; i < turns.size(); ++i)
        most = std::max(most, qsizetype(std::count_if(turns.begin() + i, turns.end(),
                                                      [&](double t) { return t < turns[i] + 1000.0; })));
    return most / 2.0;
}

struct RunToCrash {
    int crashTick = 0;        // 0: no crash within the limit
    int firstInSphere = 0;    // first tick after which the in-sphere notice showed
    QStringList lastReadouts; // as the tick before the crash left them
};

QStringList readouts(const Zavrelo& w)
{
    return {w.lblDist->caption(), w.lblModVel->caption(), w.lblGuadagno->caption()};
}

RunToCrash tickUntilCrash(Zavrelo& w, int limit)
{
    RunToCrash run;
    run.lastReadouts = readouts(w);
    for (int tick = 1; tick <= limit; ++tick) {
        w.clock_Timer();
        if (!w.clock->isActive()) {
            run.crashTick = tick;
            return run;
        }
        if (run.firstInSphere == 0 && w.lblSfera->isVisible())
            run.firstInSphere = tick;
        run.lastReadouts = readouts(w);
    }
    return run;
}

void postAltA(QWidget* window)
{
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, "a"));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier, "a"));
}

void postClick(QWidget* button)
{
    const QPointF local = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(local);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

} // namespace

class CrashSequenceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

    void startCrashPreset()
    {
        choose(w->cmbDataset, QStringLiteral("Crash"));
        w->btnAvvia->click();
    }

private slots:
    void init()
    {
        w = openWindow();
        QVERIFY(w);
    }
    void cleanup() { w.reset(); }

    // texts: typed over the preset's, in box order (empty: the preset as it is).
    void alarmAndIdleAfterwards_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("crashTick");
        QTest::addColumn<int>("firstInSphere");
        QTest::addColumn<double>("planetX");
        QTest::addColumn<double>("probeX");
        QTest::addColumn<double>("probeY");

        QTest::addRow("Crash preset") << "Crash" << QStringList{} << 221 << 141 << 700.0 << 350.0 << 650.0;
        // The planet's first move takes it onto the probe.
        QTest::addRow("probe where the planet moves first")
            << "Zavrelo 1" << QStringList{"100", "600", "-1", "150", "599", "400", "0", "1"} << 1 << 0 << 600.0
            << 599.0 << 400.0;
    }
    void alarmAndIdleAfterwards()
    {
        QFETCH(QString, preset);
        QFETCH(QStringList, texts);
        QFETCH(int, crashTick);
        QFETCH(int, firstInSphere);
        QFETCH(double, planetX);
        QFETCH(double, probeX);
        QFETCH(double, probeY);

        choose(w->cmbDataset, preset);
        TextBox* const boxes[] = {w->txtPlanetMassa, w->txtPlanetX,   w->txtPlanetVel, w->txtSferaInfluenza,
                                  w->txtSondaX,      w->txtSondaY,    w->txtSondaVelX, w->txtSondaVelY};
        for (qsizetype i = 0; i < texts.size(); ++i)
            boxes[i]->setText(texts[i]);
        w->btnAvvia->click();
        QVERIFY(w->clock->isActive());

        AlarmWatcher alarm(*w);
        const RunToCrash run = tickUntilCrash(*w, 400);
        QCOMPARE(run.crashTick, crashTick);
        QCOMPARE(run.firstInSphere, firstInSphere);

        QCOMPARE(alarm.bannerColours, expectedFlashes());
        QCOMPARE(alarm.planetBackAtFlash, QList<QColor>(60, yellow));
        QCOMPARE(alarm.planetBorderAtFlash, QList<QColor>(60, lightRed));
        // The alarm colours reach the screen with the first flash and stay there.
        QVERIFY(!alarm.planetPaints.isEmpty());
        QVERIFY(alarm.planetPaints.first().flashesBefore <= 1);
        for (const AlarmWatcher::PlanetPaint& paint : alarm.planetPaints) {
            QCOMPARE(paint.back, yellow);
            QCOMPARE(paint.border, lightRed);
        }

        QVERIFY(!w->clock->isActive());
        QVERIFY(w->btnAvvia->isEnabled());
        QVERIFY(!w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), QStringLiteral("&Interrompi"));
        QVERIFY(w->picParam->isEnabled());
        // Both probes crash inside the sphere of influence: the notice is on screen for the whole
        // alarm, and hidden after it.
        QVERIFY(alarm.sphereNoticeShown);
        QVERIFY2(alarm.fewestNoticePixels > 100, qPrintable(QString::number(alarm.fewestNoticePixels)));
        QVERIFY(w->lblSfera->isHidden());
        QCOMPARE(w->lblCrash->caption(), QString());
        QCOMPARE(w->lblCrash->textColour(), lightMagenta);
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
        QCOMPARE(spotOf(w->planet), planetSpotAt(*w, planetX));
        QCOMPARE(spotOf(w->sonda), probeSpotAt(*w, probeX, probeY));
        QCOMPARE(w->planet->back, planetBack);
        QCOMPARE(w->planet->border, planetBorder);
        QCOMPARE(readouts(*w), run.lastReadouts);
    }

    // A click or an access key given while the banner flashes must not start a run afterwards;
    // the same input given to the idle window does.
    void inputDuringTheAlarm_data()
    {
        QTest::addColumn<bool>("accessKey");
        QTest::addColumn<bool>("duringAlarm");

        QTest::addRow("click on Avvia during the alarm") << false << true;
        QTest::addRow("Alt+A during the alarm") << true << true;
        QTest::addRow("click on Avvia after the alarm") << false << false;
        QTest::addRow("Alt+A after the alarm") << true << false;
    }
    void inputDuringTheAlarm()
    {
        QFETCH(bool, accessKey);
        QFETCH(bool, duringAlarm);

        // A slow speed, so that the run the input may start cannot reach its own crash meanwhile.
        choose(w->cmbVelox, QStringLiteral("min"));
        startCrashPreset();
        QCOMPARE(tickUntilCrash(*w, 220).crashTick, 0);
        const auto give = [&] { accessKey ? postAltA(w.get()) : postClick(w->btnAvvia); };
        if (duringAlarm)
            give();
        w->clock_Timer();
        QVERIFY(!w->clock->isActive());
        if (!duringAlarm)
            give();
        // Long enough for the button's animated click that an access key sets off.
        QTest::qWait(300);

        QCOMPARE(w->clock->isActive(), !duringAlarm);
        QCOMPARE(w->btnAvvia->isEnabled(), duringAlarm);
    }

    // The banner the class sees flashes at most three times in any second: the colours as painted,
    // each up for the pause a window gets by default.
    void flashesSafeToProject()
    {
        const Zavrelo fresh;
        const double pause = double(fresh.flashPause().count());
        startCrashPreset();
        AlarmWatcher alarm(*w);
        QCOMPARE(tickUntilCrash(*w, 400).crashTick, 221);
        QCOMPARE(alarm.bannerColours, expectedFlashes());
        const QList<double> turns = luminanceTurns(alarm.bannerColours, pause);
        // Every cycle of yellow, white and magenta is one light-dark-light flash.
        QCOMPARE(turns.size(), 2 * 20);
        const double flashes = mostFlashesInASecond(turns);
        QVERIFY2(flashes <= 3.0, qPrintable(QStringLiteral("%1 flashes in one second at %2 ms a colour").arg(flashes).arg(pause)));
    }

    void startAfterACrashRunsAgain()
    {
        startCrashPreset();
        QCOMPARE(tickUntilCrash(*w, 400).crashTick, 221);

        w->btnAvvia->click();
        QVERIFY(w->clock->isActive());
        QVERIFY(!w->btnAvvia->isEnabled());
        QVERIFY(w->btnPausa->isEnabled());
        QCOMPARE(w->btnPausa->text(), QStringLiteral("&Interrompi"));
        QVERIFY(!w->picParam->isEnabled());
        QVERIFY(!w->sonda->visible);
        QCOMPARE(w->runState().planet_x, 700.0);
        QVERIFY(w->runState().flagPrimoStep);

        AlarmWatcher alarm(*w);
        QCOMPARE(tickUntilCrash(*w, 400).crashTick, 221);
        QCOMPARE(alarm.bannerColours, expectedFlashes());
    }
};

QTEST_MAIN(CrashSequenceTest)
#include "test_crash_sequence.moc"
