#pragma once

// Helpers shared by the tests that drive the main window through its runs.

#include "palette.h"
#include "panel.h"
#include "plot_view.h"
#include "run_state.h"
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

#include <cmath>
#include <functional>
#include <string>

namespace zavrelo::test {

inline const QColor viewBackground(0, 0, 128);

inline QColor rgb(PaletteColour colour)
{
    const Rgb c = rgbOf(colour);
    return QColor(c.r, c.g, c.b);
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

inline bool surfaceIsBlank(const QImage& surface)
{
    const QRgb blank = viewBackground.rgb();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.pixel(x, y) != blank)
                return false;
    return true;
}

// The texts the parameter boxes start with, in the order a run reads them.
inline const ParameterTexts startUpTexts{"100", "600\r\n", "-1", "150", "400", "100", "0", "1"};

inline QList<TextBox*> parameterBoxes(const Zavrelo& w)
{
    return {w.txtPlanetMassa, w.txtPlanetX, w.txtPlanetVel, w.txtSferaInfluenza,
            w.txtSondaX,      w.txtSondaY,  w.txtSondaVelX, w.txtSondaVelY};
}

inline ParameterTexts parameterTextsOf(const Zavrelo& w)
{
    ParameterTexts texts;
    const QList<TextBox*> boxes = parameterBoxes(w);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        texts[std::size_t(i)] = boxes[i]->text().toStdString();
    return texts;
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

// Compares every member: the run state is behaviour down to the last bit.
inline bool sameState(const RunState& a, const RunState& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.raggio_planet == b.raggio_planet && a.planet_massa == b.planet_massa
        && a.planet_x == b.planet_x && a.planet_vel == b.planet_vel && a.sfera_influenza == b.sfera_influenza
        && a.sonda_x == b.sonda_x && a.sonda_y == b.sonda_y && a.sonda_vel_x == b.sonda_vel_x
        && a.sonda_vel_y == b.sonda_vel_y && a.mod_vel == b.mod_vel && a.mod_vel_iniz == b.mod_vel_iniz
        && a.msec == b.msec && a.flagPrimoStep == b.flagPrimoStep;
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
