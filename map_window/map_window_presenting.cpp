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
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace zavrelo {

void MapWindow::addPresentingActions()
{
    const auto add = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    QAction* zoomIn = add({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { setZoomStep(m_zoomStep + 1); });
    QAction* zoomOut = add({QKeySequence::ZoomOut}, [this] { setZoomStep(m_zoomStep - 1); });
    QAction* zoomReset = add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoomStep(0); });
    m_presentAction = add({QKeySequence(Qt::Key_F11)}, [this] { setPresenting(!m_presenting); });
    m_presentAction->setCheckable(true);
    m_leavePresentation = add({QKeySequence(Qt::Key_Escape)}, [this] { setPresenting(false); });
    m_leavePresentation->setEnabled(false);
    m_texts.add([this, zoomIn, zoomOut, zoomReset] {
        zoomIn->setText(tr("Ingrandisci"));
        zoomOut->setText(tr("Riduci"));
        zoomReset->setText(tr("Grandezza normale"));
        m_presentAction->setText(tr("Presentazione"));
        m_leavePresentation->setText(tr("Esci dalla presentazione"));
    });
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
    // The class reads the map, the chart and the selected cell's line: the toolbar and the status
    // bar give them their room. The toolbar's commands keep their keys (Esc or F11 to leave, F1,
    // Alt+arrows, Home); the colours and the hovered cell's line wait for the window's view.
    findChild<QToolBar*>()->setVisible(!presenting);
    statusBar()->setVisible(!presenting);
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

// The map, the chart and the selected cell's line drawn at the desktop's font times the zoom, at
// least as large as the room needs on a screen given to the class. The form keeps the desktop's
// font and its width, so that the window keeps its size.
void MapWindow::applyTextSize()
{
    const double zoom = zoomFactors[std::size_t(m_zoomStep)];
    const QFont desktop = QApplication::font();
    TextSize size{desktopFontPixels(desktop) * zoom, zoom};
    // The form's column, 270 pixels at the classic 11-pixel font, grows with the desktop's text.
    m_leftScroll->setFixedWidth(int(std::lround(270.0 / 11.0 * desktopFontPixels(desktop))));
    placeForm();
    const double presentation = m_presenting && screen() != nullptr ? presentationFontPixels(*screen()) : 0.0;
    size.minimum = std::max(size.minimum, presentation);
    m_mapView->setTextSize(size);
    m_chartView->setTextSize(size);
    QFont selection = desktop;
    selection.setPixelSize(std::max(1, int(std::lround(std::max(presentation, desktopFontPixels(desktop) * zoom)))));
    selection.setBold(true);
    m_selectionLabel->setFont(selection);
    const QRect room = screen() != nullptr ? screen()->availableGeometry() : QRect(QPoint(0, 0), smallestSize);
    setMinimumSize(smallestSize.boundedTo(room.size()));
}

std::optional<double> MapWindow::animationScale() const
{
    if ((!m_presenting && m_zoomStep == 0) || screen() == nullptr)
        return std::nullopt;
    const QRect room = screen()->availableGeometry();
    return animationScaleFitting(room.width(), room.height());
}

} // namespace zavrelo
