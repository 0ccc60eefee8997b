// SPDX-License-Identifier: GPL-3.0-or-later

// The map window on a projector: the zoom of all its texts and lines, and the presentation that
// gives the whole screen to the map and the chart.

#include "map_window.h"

#include "map_chart_view.h"
#include "map_view.h"
#include "text_size.h"
#include "window_scale.h"

#include <QAction>
#include <QApplication>
#include <QScreen>

#include <cmath>

namespace zavrelo {

void MapWindow::addPresentingActions()
{
    const auto add = [this](const QString& name, const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(name, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    add(QStringLiteral("Ingrandisci"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { setZoomStep(m_zoomStep + 1); });
    add(QStringLiteral("Riduci"), {QKeySequence::ZoomOut}, [this] { setZoomStep(m_zoomStep - 1); });
    add(QStringLiteral("Grandezza normale"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoomStep(0); });
    m_presentAction = add(QStringLiteral("Presentazione"), {QKeySequence(Qt::Key_F11)}, [this] { setPresenting(!m_presenting); });
    m_presentAction->setCheckable(true);
    m_leavePresentation = add(QStringLiteral("Esci dalla presentazione"), {QKeySequence(Qt::Key_Escape)},
                              [this] { setPresenting(false); });
    m_leavePresentation->setEnabled(false);
}

void MapWindow::setZoomStep(int step)
{
    m_zoomStep = zoomStepWithin(step);
    applyTextSize();
}

void MapWindow::setPresenting(bool presenting)
{
    if (presenting == m_presenting)
        return;
    m_presenting = presenting;
    m_presentAction->setChecked(presenting);
    m_leavePresentation->setEnabled(presenting);
    m_leftColumn->setVisible(!presenting);
    if (presenting) {
        m_wasMaximized = isMaximized();
        showFullScreen();
    } else if (m_wasMaximized) {
        showMaximized();
    } else {
        showNormal();
    }
    applyTextSize();
}

// The desktop's font times the zoom for every widget of the window; the map and the chart draw
// theirs at least as large, and on a screen given to the class as large as the room needs.
void MapWindow::applyTextSize()
{
    const double zoom = zoomFactors[std::size_t(m_zoomStep)];
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else
        font.setPixelSize(int(std::lround(font.pixelSize() * zoom)));
    setFont(font);
    TextSize size{desktopFontPixels(font), zoom};
    // The form's column, 270 pixels at the classic 11-pixel font, grows with the text.
    m_leftColumn->setFixedWidth(int(std::lround(270.0 / 11.0 * size.minimum)));
    if (m_presenting && screen() != nullptr)
        size.minimum = std::max(size.minimum, presentationFontPixels(*screen()));
    m_mapView->setTextSize(size);
    m_chartView->setTextSize(size);
    // Larger texts need a larger form: the window grows to hold it rather than cut it. At the
    // desktop's size the smallest size holds everything, squeezing the map and the chart a little.
    setMinimumSize(m_zoomStep == 0 ? smallestSize : smallestSize.expandedTo(minimumSizeHint()));
}

std::optional<double> MapWindow::animationScale() const
{
    if ((!m_presenting && m_zoomStep == 0) || screen() == nullptr)
        return std::nullopt;
    const QRect room = screen()->availableGeometry();
    return animationScaleFitting(room.width(), room.height());
}

} // namespace zavrelo
