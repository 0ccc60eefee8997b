// SPDX-License-Identifier: GPL-3.0-or-later

// How the map and the chart share the window's width: each by what it shows, or the chart alone.

#include "map_window.h"

#include "map_chart_view.h"
#include "map_view.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>

#include <algorithm>

namespace zavrelo {
namespace {

// The chart's width in a presentation, in its font's size: its hint "Diagramma delle velocità:
// doppio clic qui." and its legend whole.
constexpr double chartPresentingEms = 21.0;

} // namespace

void MapWindow::addSharingActions()
{
    m_splitter->installEventFilter(this);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_userShare = true; });
    connect(m_chartView, &MapChartView::doubleClicked, this, [this] { setChartLarge(!m_chartLarge); });
    connect(m_chartView, &MapChartView::runChanged, this, &MapWindow::shareWidth);
    connect(m_closeChartButton, &QPushButton::clicked, this, [this] { showChart(false); });
    auto* large = new QAction(this);
    m_texts.add([large] { large->setText(tr("Grafico grande")); });
    large->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    large->setShortcutContext(Qt::WindowShortcut);
    connect(large, &QAction::triggered, this, [this] { setChartLarge(!m_chartLarge); });
    addAction(large);
}

void MapWindow::setChartLarge(bool large)
{
    m_chartLarge = large && chartShown();
    m_mapView->setVisible(!m_chartLarge);
    shareWidth();
}

bool MapWindow::chartShown() const { return !m_chartColumn->isHidden(); }

void MapWindow::showChart(bool shown)
{
    if (shown == chartShown())
        return;
    if (!shown && m_chartLarge)
        setChartLarge(false);
    m_chartColumn->setVisible(shown);
    if (shown)
        m_userShare = false;
    shareWidth();
}

bool MapWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_splitter && event->type() == QEvent::Resize)
        shareWidth();
    return QMainWindow::eventFilter(watched, event);
}

// The map takes all the room the chart's pane does not: none while it is hidden; once shown, a
// width of 4 : 3 to the chart's height, at most two fifths of the room,
// and at least its smallest width; less in a presentation. A divider moved by hand keeps its place.
void MapWindow::shareWidth()
{
    if (m_userShare || m_chartLarge || !chartShown())
        return;
    const int room = m_splitter->width() - m_splitter->handleWidth();
    const int mapSmallest = m_mapView->minimumSizeHint().width();
    const int chartSmallest = m_chartColumn->minimumSizeHint().width();
    if (room < mapSmallest + chartSmallest)
        return;
    // The chart's height from the splitter's: on a resize the splitter has not laid out its panes yet.
    const int chartHeight = m_splitter->height() - m_selectionLabel->sizeHint().height();
    double chartWants = std::min(4.0 / 3.0 * chartHeight, 0.4 * room);
    // On a screen given to the class, as wide as its longest line needs and no wider: the map's
    // texts take much of its height there, and the width left to the cells makes up for it.
    if (m_presenting)
        chartWants = std::min(chartWants, chartPresentingEms * m_chartView->textSize().minimum);
    const int mapWidth = std::clamp(int(room - chartWants), mapSmallest, room - chartSmallest);
    if (std::abs(mapWidth - m_mapView->width()) > 2)
        m_splitter->setSizes({mapWidth, room - mapWidth});
}

} // namespace zavrelo
