// SPDX-License-Identifier: GPL-3.0-or-later

// How the map and the chart share the window's width: each by what it shows, or the chart alone.

#include "map_window.h"

#include "map_chart_view.h"
#include "map_view.h"

#include <QAction>
#include <QEvent>
#include <QSplitter>

#include <algorithm>

namespace zavrelo {

void MapWindow::addSharingActions()
{
    m_splitter->installEventFilter(this);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_userShare = true; });
    connect(m_chartView, &MapChartView::doubleClicked, this, [this] { setChartLarge(!m_chartLarge); });
    connect(m_chartView, &MapChartView::runChanged, this, &MapWindow::shareWidth);
    auto* large = new QAction(QStringLiteral("Grafico grande"), this);
    large->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    large->setShortcutContext(Qt::WindowShortcut);
    connect(large, &QAction::triggered, this, [this] { setChartLarge(!m_chartLarge); });
    addAction(large);
}

void MapWindow::setChartLarge(bool large)
{
    m_chartLarge = large;
    m_mapView->setVisible(!large);
    shareWidth();
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_splitter && event->type() == QEvent::Resize)
        shareWidth();
    return QMainWindow::eventFilter(watched, event);
}

// The map wants its plot as wide as it is tall beside its axis and legend; the chart, once it has
// one to show, a width of 4 : 3 to its height; the room is shared in that proportion, each at
// least its smallest width. A divider moved by hand keeps its place.
void MapWindow::shareWidth()
{
    if (m_userShare || m_chartLarge || !m_mapView->map())
        return;
    const int room = m_splitter->width() - m_splitter->handleWidth();
    const MapLayout& layout = m_mapView->pictureLayout();
    const double mapWants = m_mapView->width() - layout.plot.width() + layout.plot.height();
    const QWidget* chartColumn = m_splitter->widget(1);
    const double chartWants = m_chartView->run() ? 4.0 / 3.0 * m_chartView->height() : 0.0;
    const int mapSmallest = m_mapView->minimumSizeHint().width();
    const int chartSmallest = chartColumn->minimumSizeHint().width();
    if (room < mapSmallest + chartSmallest)
        return;
    const int mapWidth = std::clamp(int(room * mapWants / (mapWants + chartWants)), mapSmallest, room - chartSmallest);
    if (std::abs(mapWidth - m_mapView->width()) > 2)
        m_splitter->setSizes({mapWidth, room - mapWidth});
}

} // namespace zavrelo
