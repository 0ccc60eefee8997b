// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the animation window's widget tests share: the window, its runs, views, controls and boxes.

#include "combo_box.h"
#include "marker.h"
#include "palette.h"
#include "panel.h"
#include "plot_view.h"
#include "run_driver.h"
#include "run_state.h"
#include "run_state_text.h"
#include "step.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace zavrelo::test {

inline const QColor viewBackground(0, 0, 128);
inline const QColor lightMagenta(255, 0, 255);

inline QColor rgb(PaletteColour colour)
{
    const Rgb c = rgbOf(colour);
    return QColor(c.r, c.g, c.b);
}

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

// Clicks a point of a control as the user would: through the window, so that Qt's hit-testing
// decides which widget gets it (a disabled control lets the click through to the window).
inline void clickThroughWindow(QWidget* control, QPoint at = QPoint())
{
    QWidget* top = control->window();
    const QPoint local = at.isNull() ? control->rect().center() : at;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(top, local));
}

// A point of the window's own teal background, right of the plot view, covered by no control.
inline QPoint bareWindowPoint(const Zavrelo& w)
{
    const QRect view = w.pbox->geometry();
    return QPoint((view.right() + w.width()) / 2, view.center().y());
}

// A choice from the list, as the platform makes it: the item becomes current and its text the
// box's. A text that is no item is put in the box as it stands, and the choice raised all the same.
inline void choose(ComboBox* box, const QString& text)
{
    if (box->chooseItem(text))
        return;
    box->setEditText(text);
    emit box->itemChosen();
}

// Starts a run of the boxes' texts, gives it the ticks and pauses it.
inline void runAndPause(Zavrelo& w, int ticks)
{
    RunDriver driver(w);
    driver.start();
    driver.tick(ticks);
    w.btnPausa->click();
}

// The pixel of the drawn surface under a world point.
inline QPoint surfacePixel(const PlotView& view, double x, double y)
{
    const QPointF p = view.toPixel(x, y) - QPointF(PlotView::borderWidth, PlotView::borderWidth);
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The pixel of the view itself (border included) under a world point.
inline QPoint viewPixel(const PlotView& view, double x, double y)
{
    const QPointF p = view.toPixel(x, y);
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

inline QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

// How many pixels of the image differ from the colour.
inline int pixelsNotOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += rgbAt(image, x, y) != colour.rgb();
    return count;
}

// How many pixels of the drawn surface differ from the colour.
inline int pixelsNotOf(const PlotView& view, const QColor& colour) { return pixelsNotOf(view.surface(), colour); }

inline bool surfaceIsBlank(const QImage& surface) { return pixelsNotOf(surface, viewBackground) == 0; }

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

// The run state the window arms from its boxes at Start, computed by the model.
inline RunState armedFromBoxes(const Zavrelo& w, const ParameterTexts& texts, const std::string& speed)
{
    RunState s = w.runState();
    armRun(s, speed, texts);
    return s;
}

// The state after n more ticks, as the model gives it.
inline RunState afterTicks(RunState s, int n)
{
    for (int i = 0; i < n; ++i)
        stepAnimation(s, ".");
    return s;
}

// The settings that make up the run state of the window: idle, running or paused.
struct Controls {
    bool clockOn;
    bool avvia;
    bool pausa;
    QString pausaCaption;
    bool panel;

    QString describe() const
    {
        auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
        return QStringLiteral("clock %1, Avvia %2, Pausa %3 \"%4\", panel %5")
            .arg(onOff(clockOn), onOff(avvia), onOff(pausa), pausaCaption, onOff(panel));
    }
};

inline const Controls idle{false, true, false, QStringLiteral("&Interrompi"), true};
inline const Controls running{true, false, true, QStringLiteral("&Interrompi"), false};
inline const Controls paused{false, true, true, QStringLiteral("R&iprendi"), true};
// Running again after Resume: Start stays available.
inline const Controls resumed{true, true, true, QStringLiteral("&Interrompi"), false};

inline QString controlsOf(const Zavrelo& w)
{
    return Controls{w.clock->isActive(), w.btnAvvia->isEnabled(), w.btnPausa->isEnabled(), w.btnPausa->text(),
                    w.picParam->isEnabled()}
        .describe();
}

// Watches for the next application-modal message box and answers it by the caption of one of its
// buttons ("&" marks the access key), or by a key pressed in the box. What the box showed is kept
// for the test to check; `whileOpen` runs before the answer. A box that should not have appeared,
// or that a key leaves open, is answered too, so a failing test never hangs on it.
class ModalAnswer {
public:
    explicit ModalAnswer(QString button, std::function<void()> whileOpen = {})
        : m_button(std::move(button)), m_whileOpen(std::move(whileOpen))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
        m_poll.start(5);
    }
    explicit ModalAnswer(QKeyCombination key) : ModalAnswer(QString()) { m_key = key; }

    bool seen = false;
    // A key left the box open, and it was closed for it.
    bool keyLeftItOpen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_poll.stop();
        seen = true;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        QPushButton* answer = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text();
            if (b->text() == m_button)
                answer = qobject_cast<QPushButton*>(b);
        }
        buttons.sort();
        if (m_whileOpen)
            m_whileOpen();
        if (m_key != QKeyCombination()) {
            // Given to the box's window as the user gives it: to its focused button first.
            QTest::keyClick(box->windowHandle(), m_key.key(), m_key.keyboardModifiers());
            QPointer<QMessageBox> open(box);
            QTimer::singleShot(1000, box, [this, open] {
                if (open && open->isVisible()) {
                    keyLeftItOpen = true;
                    open->reject();
                }
            });
        } else if (answer) {
            answer->click();
        } else {
            box->reject();
        }
    }

    QKeyCombination m_key;
    QString m_button;
    std::function<void()> m_whileOpen;
    QTimer m_poll;
};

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
