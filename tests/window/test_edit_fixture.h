#pragma once

// What the editing, preset, crash and hint tests share: a window as the user gets it, and ways to
// read its plot view and its markers.

#include "combo_box.h"
#include "marker.h"
#include "plot_view.h"
#include "run_state.h"
#include "zavrelo.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <memory>

namespace zavrelo::test {

inline const QColor viewBackground(0, 0, 128);
inline const QColor lightMagenta(255, 0, 255);

// Shown and active, so that focus moves raise their events; the crash flashes are kept short.
inline std::unique_ptr<Zavrelo> openWindow()
{
    auto window = std::make_unique<Zavrelo>();
    window->setFlashPause(std::chrono::milliseconds(1));
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

inline QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

// How many pixels of the drawn surface differ from the colour.
inline int pixelsNotOf(const PlotView& view, const QColor& colour)
{
    const QImage& s = view.surface();
    int count = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            count += rgbAt(s, x, y) != colour.rgb();
    return count;
}

// The surface pixel a world point falls in.
inline QPoint surfacePoint(const PlotView& view, double x, double y)
{
    const QPointF p = view.toPixel(x, y) - QPointF(PlotView::borderWidth, PlotView::borderWidth);
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// A choice from the list, as the platform makes it: the item becomes current and its text the
// box's. A text that is no item is put in the box as it stands.
inline void choose(ComboBox* box, const QString& text)
{
    const int item = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        box->setCurrentIndex(item);
    else
        box->setEditText(text);
    emit box->itemChosen();
}

inline void runAndPause(Zavrelo& w, int ticks)
{
    w.btnAvvia->click();
    for (int i = 0; i < ticks; ++i)
        w.clock_Timer();
    w.btnPausa->click();
}

struct MarkerSpot {
    float left = 0.0f;
    float top = 0.0f;
    bool visible = false;
    friend bool operator==(const MarkerSpot&, const MarkerSpot&) = default;
};

inline MarkerSpot spotOf(const Marker* m) { return {m->left, m->top, m->visible}; }

// Where the window's placement rule puts a shown marker for these start positions.
inline MarkerSpot planetSpotAt(const Zavrelo& w, double x)
{
    RunState s = w.runState();
    s.planet_x = x;
    const MarkerPlace place = planetMarkerPlace(s);
    return {place.left, place.top, true};
}

inline MarkerSpot probeSpotAt(const Zavrelo& w, double x, double y)
{
    RunState s = w.runState();
    s.sonda_x = x;
    s.sonda_y = y;
    const MarkerPlace place = probeMarkerPlace(s, w.pbox->markerWidth(w.sonda), w.pbox->markerHeight(w.sonda));
    return {place.left, place.top, true};
}

} // namespace zavrelo::test

namespace QTest {

template <>
inline char* toString(const zavrelo::test::MarkerSpot& spot)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)")
                               .arg(double(spot.left), 0, 'g', 9)
                               .arg(double(spot.top), 0, 'g', 9)
                               .arg(spot.visible ? "shown" : "hidden"));
}

} // namespace QTest
