// SPDX-License-Identifier: GPL-3.0-or-later

// The sphere-of-influence preview: a dotted light-magenta circle while the sphere box holds the
// focus, erased exactly when it leaves.

#include "window_fixture.h"

#include "combo_box.h"
#include "label.h"
#include "panel.h"
#include "text_box.h"

#include <QApplication>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// How far a pixel of an aliased one-pixel outline may lie from the ideal circle.
constexpr double ringTolerance = 1.5;

QPointF surfaceCentre(const PlotView& view, double x, double y)
{
    return view.toPixel(x, y) - QPointF(PlotView::borderWidth, PlotView::borderWidth);
}

double distance(QPoint pixel, QPointF centre)
{
    return std::hypot(pixel.x() + 0.5 - centre.x(), pixel.y() + 0.5 - centre.y());
}

// The pixels of a view, sorted against a circle.
struct Ring {
    int onRing = 0;       // magenta within the tolerance of the circle
    int magentaAway = 0;  // magenta anywhere else
    int otherColour = 0;  // neither magenta nor background
    int octants = 0;      // bit per eighth of the circle that holds magenta
};

Ring inspect(const QImage& s, QPointF centre, double radius)
{
    Ring ring;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const QRgb rgb = rgbAt(s, x, y);
            if (rgb == viewBackground.rgb())
                continue;
            if (rgb != lightMagenta.rgb()) {
                ++ring.otherColour;
                continue;
            }
            const QPoint p(x, y);
            if (std::fabs(distance(p, centre) - radius) > ringTolerance) {
                ++ring.magentaAway;
                continue;
            }
            ++ring.onRing;
            const double angle = std::atan2(p.y() + 0.5 - centre.y(), p.x() + 0.5 - centre.x());
            ring.octants |= 1 << (int(std::floor((angle + M_PI) / (M_PI / 4))) & 7);
        }
    return ring;
}

// The pixels of a plain one-pixel circle, as a measure for the dotted one.
int solidCirclePixels(const PlotView& like, float x, float y, float radius)
{
    PlotView view(viewBackground);
    view.resize(like.size());
    view.setScale(worldScale);
    view.setFillStyle(PlotView::FillStyle::Transparent);
    view.clear();
    view.drawCircle(x, y, radius, lightMagenta);
    return pixelsNotOf(view, viewBackground);
}

// Pixels that differ between two images of one size.
QList<QPoint> changedPixels(const QImage& before, const QImage& after)
{
    QList<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (rgbAt(before, x, y) != rgbAt(after, x, y))
                changed << QPoint(x, y);
    return changed;
}

} // namespace

class SpherePreviewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Zavrelo> w;

    void focusSphereBox() { w->txtSferaInfluenza->setFocus(Qt::TabFocusReason); }
    void leaveSphereBox() { w->txtSondaX->setFocus(Qt::TabFocusReason); }

private slots:
    void init()
    {
        w = openWindow();
        QVERIFY(w);
    }
    void cleanup() { w.reset(); }

    void tabbingInDrawsTheSphere()
    {
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
        // Something for the focus to set back.
        w->pbox->setLineWidth(3);

        w->txtPlanetVel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->txtPlanetVel, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->txtSferaInfluenza);

        QCOMPARE(w->pbox->lineWidth(), 1);
        QCOMPARE(w->pbox->lineStyle(), PlotView::LineStyle::Dotted);
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Transparent);

        // Radius 150 - 6 world units, measured along x.
        const double radius = 144.0 * w->pbox->surface().width() / scaleWidth;
        const Ring ring = inspect(w->pbox->surface(), surfaceCentre(*w->pbox, 600, 400), radius);
        QCOMPARE(ring.otherColour, 0);
        QCOMPARE(ring.magentaAway, 0);
        QCOMPARE(ring.octants, 0xff);
        // Dotted: a good part of a plain circle's pixels, far from all of them.
        const int plain = solidCirclePixels(*w->pbox, 600.0f, 400.0f, 144.0f);
        QVERIFY2(ring.onRing > plain / 5 && ring.onRing < plain * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(ring.onRing).arg(plain)));
    }

    void leavingErasesExactly()
    {
        const QImage empty = w->pbox->surface();
        focusSphereBox();
        QVERIFY(w->pbox->surface() != empty);
        leaveSphereBox();

        QVERIFY(w->pbox->surface() == empty);
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
        QCOMPARE(w->pbox->lineStyle(), PlotView::LineStyle::Dotted);
        QCOMPARE(w->pbox->lineWidth(), 1);
    }

    // radius: the circle's world radius; -1 where no part of it falls on the view.
    void oddSphereTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("radius");

        QTest::addRow("6") << "6" << 0.0;
        QTest::addRow("3") << "3" << 0.0;
        QTest::addRow("-20") << "-20" << 0.0;
        QTest::addRow("empty") << "" << 0.0;
        QTest::addRow("letters") << "abc" << 0.0;
        QTest::addRow("sign alone") << "-" << 0.0;
        QTest::addRow("-1e30") << "-1e30" << 0.0;
        QTest::addRow("&HFFFF is -1") << "&HFFFF" << 0.0;
        QTest::addRow("7") << "7" << 1.0;
        QTest::addRow("&HFF") << "&HFF" << 249.0;
        QTest::addRow("line break after the number") << "150\r\n" << 144.0;
        QTest::addRow("arc in the corners") << "700" << 694.0;
        QTest::addRow("view inside the circle") << "1e5" << -1.0;
        QTest::addRow("1e30") << "1e30" << -1.0;
        QTest::addRow("1e400") << "1e400" << -1.0;
        QTest::addRow("a thousand digits") << QString(1000, '9') << -1.0;
    }
    void oddSphereTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, radius);

        w->txtSferaInfluenza->setText(text);
        // A speed choice wipes what the unfocused change drew.
        choose(w->cmbVelox, QStringLiteral("max"));
        const QImage empty = w->pbox->surface();
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);

        focusSphereBox();
        const QPointF centre = surfaceCentre(*w->pbox, 600, 400);
        if (radius < 0) {
            QVERIFY(w->pbox->surface() == empty);
        } else {
            const Ring ring = inspect(w->pbox->surface(), centre, radius * w->pbox->surface().width() / scaleWidth);
            QCOMPARE(ring.otherColour, 0);
            QCOMPARE(ring.magentaAway, 0);
            if (radius > 0)
                QVERIFY(ring.onRing > 0);
        }

        leaveSphereBox();
        QVERIFY(w->pbox->surface() == empty);
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
    }

    void previewOverAPausedTrail()
    {
        // Far enough for the trail to cross the circle around the planet's running place.
        runAndPause(*w, 425);
        const QImage trail = w->pbox->surface();
        const double runningX = w->runState().planet_x;
        QCOMPARE(runningX, 175.0);
        const QPointF centre = surfaceCentre(*w->pbox, runningX, 400);
        const double radius = 144.0 * trail.width() / scaleWidth;

        focusSphereBox();
        const QImage withCircle = w->pbox->surface();
        const QList<QPoint> drawn = changedPixels(trail, withCircle);
        QVERIFY(!drawn.isEmpty());
        for (const QPoint p : drawn) {
            QCOMPARE(rgbAt(withCircle, p.x(), p.y()), lightMagenta.rgb());
            QVERIFY(std::fabs(distance(p, centre) - radius) <= ringTolerance);
        }

        leaveSphereBox();
        const QImage after = w->pbox->surface();
        int gaps = 0;
        for (const QPoint p : changedPixels(trail, after)) {
            QCOMPARE(rgbAt(after, p.x(), p.y()), viewBackground.rgb());
            QVERIFY(drawn.contains(p));
            ++gaps;
        }
        QVERIFY(gaps > 0);
        // Only what the circle covered is gone; the rest of the trail stays.
        QVERIFY(pixelsNotOf(*w->pbox, viewBackground) > 0);
        QCOMPARE(inspect(after, centre, radius).onRing, 0);
    }

    // A click moves the focus while another window is active, then the window comes back: the
    // preview is drawn and erased in pairs, and a run afterwards draws filled dots.
    void focusMovedWhileAway_data()
    {
        QTest::addColumn<bool>("intoTheSphereBox");
        QTest::addRow("into the sphere box, then Tab") << true;
        QTest::addRow("out of the sphere box") << false;
    }
    void focusMovedWhileAway()
    {
        QFETCH(bool, intoTheSphereBox);

        // A run leaves its last dot's colour as the fill colour, which a wrong erase would show.
        runAndPause(*w, 20);
        choose(w->cmbVelox, QStringLiteral("max"));
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
        if (!intoTheSphereBox)
            focusSphereBox();

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        (intoTheSphereBox ? static_cast<QWidget*>(w->txtSferaInfluenza) : w->txtSondaX)->setFocus(Qt::MouseFocusReason);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (intoTheSphereBox) {
            QCOMPARE(QApplication::focusWidget(), w->txtSferaInfluenza);
            QTest::keyClick(w->txtSferaInfluenza, Qt::Key_Tab);
        }

        QCOMPARE(QApplication::focusWidget(), w->txtSondaX);
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
    }

    // The panels take the focus on a click, as by Tab: on their bare area and on the labels they
    // draw. Leaving the sphere box that way erases its preview.
    void clickOnAPanelTakesTheFocus_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("focus");

        QTest::addRow("plot view") << "pbox" << QPoint(50, 50) << "pbox";
        QTest::addRow("parameter panel") << "picParam" << QPoint(100, 40) << "picParam";
        QTest::addRow("label massa") << "picParam" << QPoint(30, 74) << "picParam";
        QTest::addRow("monitor panel") << "picMonitor" << QPoint(20, 22) << "picMonitor";
        QTest::addRow("distance readout") << "lblDist" << QPoint() << "picMonitor";
    }
    void clickOnAPanelTakesTheFocus()
    {
        QFETCH(QString, clicked);
        QFETCH(QPoint, at);
        QFETCH(QString, focus);

        const QHash<QString, QWidget*> controls{
            {"pbox", w->pbox}, {"picParam", w->picParam}, {"picMonitor", w->picMonitor}, {"lblDist", w->lblDist}};
        focusSphereBox();
        QVERIFY(pixelsNotOf(*w->pbox, viewBackground) > 0);

        QWidget* const target = controls.value(clicked);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(w.get(), at.isNull() ? target->rect().center() : at));

        QCOMPARE(QApplication::focusWidget(), controls.value(focus));
        QCOMPARE(pixelsNotOf(*w->pbox, viewBackground), 0);
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
    }

    void runAfterThePreviewDrawsFilledDots()
    {
        focusSphereBox();
        leaveSphereBox();
        w->btnAvvia->click();
        w->clock_Timer();

        QCOMPARE(w->pbox->lineStyle(), PlotView::LineStyle::Dotted);
        QCOMPARE(w->pbox->fillStyle(), PlotView::FillStyle::Solid);
        const QPoint dot = surfacePixel(*w->pbox, w->runState().sonda_x, w->runState().sonda_y);
        QCOMPARE(rgbAt(w->pbox->surface(), dot.x(), dot.y()), QColor(255, 255, 255).rgb());
    }
};

QTEST_MAIN(SpherePreviewTest)
#include "test_edit_sphere_preview.moc"
