// SPDX-License-Identifier: GPL-3.0-or-later

// The plot view at the screen's device pixel ratio (the test runs at QT_SCALE_FACTOR 1, 1.5 and 2):
// circles drawn crisp at the device's resolution, the sphere preview erased exactly, sizes in the
// view's own scale.

#include "window_fixture.h"

#include "design_size.h"
#include "text_box.h"
#include "twips.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

const QColor ringColour = lightMagenta;

// The view as the screen shows it, one image pixel a device pixel.
QImage shown(PlotView& view)
{
    QImage image = view.grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
}

bool isRing(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && rgbAt(image, x, y) == ringColour.rgb();
}

// How many outline pixels in a row pass through (x, y) along (dx, dy).
int runThrough(const QImage& image, int x, int y, int dx, int dy)
{
    int run = 1;
    for (int i = 1; isRing(image, x + i * dx, y + i * dy); ++i)
        ++run;
    for (int i = 1; isRing(image, x - i * dx, y - i * dy); ++i)
        ++run;
    return run;
}

} // namespace

class TestPlotView : public QObject {
    Q_OBJECT

    std::unique_ptr<PlotView> view;
    qreal ratio = 1;

    // A world point in device pixels of the shown view.
    QPointF device(double x, double y) const { return view->toPixel(x, y) * ratio; }

private slots:
    void init()
    {
        view = std::make_unique<PlotView>(viewBackground);
        view->resize(twipsRect(viewTwips).size());
        view->setScale(worldScale);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        ratio = view->devicePixelRatioF();
        view->clear();
    }
    void cleanup() { view.reset(); }

    void scaleOfTheRun() { QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble()); }

    // A one-pixel outline is as thick as a pixel of the layout, in whole device pixels, all round:
    // a view image kept at the layout's size and stretched would leave it thinner in places.
    void outlineIsEvenAtDeviceResolution()
    {
        view->setFillStyle(PlotView::FillStyle::Transparent);
        view->drawCircle(600.0f, 400.0f, 144.0f, ringColour);
        const QImage image = shown(*view);
        const QPointF centre = device(600, 400);
        const double radius = 144.0 * view->innerSize().width() / scaleWidth * ratio;
        const int thickness = std::max(1, int(std::lround(ratio)));

        // Each outline pixel lies in a run of that many across or down the image.
        int thinnest = 1 << 20;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isRing(image, x, y))
                    thinnest = std::min(thinnest, std::max(runThrough(image, x, y, 1, 0), runThrough(image, x, y, 0, 1)));
        QCOMPARE(thinnest, thickness);

        // Every outline pixel lies on the circle, measured in device pixels.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isRing(image, x, y)) {
                    const double off = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) - radius;
                    QVERIFY2(std::fabs(off) <= thickness / 2.0 + 1.0, qPrintable(QString::number(off)));
                }

        // Drawn at the device's resolution, not in blocks of layout pixels.
        if (ratio == 2.0) {
            bool finer = false;
            for (int y = 0; y + 1 < image.height() && !finer; y += 2)
                for (int x = 0; x + 1 < image.width() && !finer; x += 2) {
                    const bool a = isRing(image, x, y);
                    finer = a != isRing(image, x + 1, y) || a != isRing(image, x, y + 1)
                            || a != isRing(image, x + 1, y + 1);
                }
            QVERIFY(finer);
        }
    }

    // Sizes on the view are in its own scale, whichever it is given: a marker's or a label's width
    // and height in world units span its pixels on the view.
    void sizesInTheViewsScale_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("right");
        QTest::addColumn<float>("bottom");
        QTest::addRow("the world") << worldScale.left << worldScale.top << worldScale.right << worldScale.bottom;
        QTest::addRow("y downward") << 0.0f << 0.0f << 640.0f << 480.0f;
        QTest::addRow("offset and narrow") << -50.0f << 30.0f << 50.0f << -10.0f;
    }
    void sizesInTheViewsScale()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, right);
        QFETCH(float, bottom);
        view->setScale({left, top, right, bottom});
        Marker look;
        look.size = QSize(25, 9);
        const Marker* marker = view->addMarker(look);
        QWidget child(view.get());
        child.resize(40, 17);

        // From a corner along the scale's own directions.
        const auto span = [&](float width, float height) {
            const float dx = right > left ? width : -width;
            const float dy = bottom > top ? height : -height;
            return view->toPixel(left + dx, top + dy) - view->toPixel(left, top);
        };
        const QPointF markerSpan = span(view->markerWidth(marker), view->markerHeight(marker));
        QVERIFY2(std::fabs(markerSpan.x() - 25) < 1e-3 && std::fabs(markerSpan.y() - 9) < 1e-3,
                 qPrintable(QStringLiteral("%1 x %2").arg(markerSpan.x()).arg(markerSpan.y())));
        const QPointF childSpan = span(view->childWidth(&child), view->childHeight(&child));
        QVERIFY2(std::fabs(childSpan.x() - 40) < 1e-3 && std::fabs(childSpan.y() - 17) < 1e-3,
                 qPrintable(QStringLiteral("%1 x %2").arg(childSpan.x()).arg(childSpan.y())));
    }

    // A marker's hatching scales with everything else: its lines lie as many layout pixels apart
    // and are as many layout pixels thick at every device pixel ratio, not thin lines packed twice
    // as close.
    void hatchingScalesAsAWhole()
    {
        Marker look;
        look.size = QSize(25, 25);
        look.back = QColor(192, 0, 0);
        look.border = QColor(128, 0, 0);
        look.pattern = QColor(255, 192, 128);
        view->placeMarker(view->addMarker(look), 500.0f, 500.0f);
        const QImage image = shown(*view);
        const QRectF box = QRectF(view->toPixel(500.0f, 500.0f), QSizeF(look.size)).adjusted(-1, -1, 1, 1);
        const int x = int(std::lround((box.left() + box.width() / 2.0) * ratio));

        QList<int> starts;
        QList<int> thicknesses;
        const int bottom = int(std::lround(box.bottom() * ratio));
        for (int y = int(std::lround(box.top() * ratio)); y <= bottom; ++y) {
            if (rgbAt(image, x, y) != look.pattern.rgb())
                continue;
            if (!starts.isEmpty() && starts.last() + thicknesses.last() == y) {
                ++thicknesses.last();
            } else {
                starts << y;
                thicknesses << 1;
            }
        }
        QVERIFY2(starts.size() >= 2, qPrintable(QStringLiteral("%1 lines").arg(starts.size())));
        for (int thickness : thicknesses)
            QVERIFY2(thickness >= std::floor(ratio) && thickness <= std::ceil(ratio), qPrintable(QString::number(thickness)));
        for (qsizetype i = 1; i < starts.size(); ++i)
            QVERIFY2(std::fabs(starts[i] - starts[i - 1] - 8 * ratio) <= 1.0,
                     qPrintable(QStringLiteral("lines %1 device pixels apart").arg(starts[i] - starts[i - 1])));
    }

    // The preview's erase covers exactly what its draw set, on a trail and on the bare view.
    void previewEraseCoversItsDraw_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addRow("bare view") << 0;
        QTest::addRow("over a paused trail") << 425;
    }
    void previewEraseCoversItsDraw()
    {
        QFETCH(int, ticks);

        view.reset();
        const std::unique_ptr<Zavrelo> w = openWindow();
        QVERIFY(w);
        if (ticks > 0)
            runAndPause(*w, ticks);
        const QImage before = shown(*w->pbox);

        w->txtSferaInfluenza->setFocus(Qt::TabFocusReason);
        const QImage withPreview = shown(*w->pbox);
        QVERIFY(withPreview != before);
        w->txtSondaX->setFocus(Qt::TabFocusReason);
        const QImage after = shown(*w->pbox);

        // Only pixels the preview set have changed, and they show the background.
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (rgbAt(after, x, y) == rgbAt(before, x, y))
                    continue;
                ++changed;
                QCOMPARE(rgbAt(after, x, y), viewBackground.rgb());
                QCOMPARE(rgbAt(withPreview, x, y), lightMagenta.rgb());
            }
        QCOMPARE(changed > 0, ticks > 0);
    }
};

QTEST_MAIN(TestPlotView)
#include "test_toolkit_plot_view.moc"
