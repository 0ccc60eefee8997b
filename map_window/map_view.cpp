// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_view.h"

#include "picture_style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zavrelo {
namespace {

// A cell a few pixels wide still gets an outline one can see.
constexpr double minimumOutline = 9.0;

} // namespace

// Mouse tracking brings moves with no button pressed, which the hover needs. The opaque attribute
// means that Qt does not clear the background, so paintEvent() must cover the whole widget, with
// the picture or with white.
MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mapView"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The map is borrowed: it must stay alive until another one or null is set. The signal goes out
// last, when the view already holds the new map and no selection.
void MapView::setMap(const EncounterMap* map)
{
    m_map = map;
    m_picture = QImage();
    m_hover.reset();
    const bool hadSelection = m_selection.has_value();
    m_selection.reset();
    update();
    if (hadSelection)
        emit selectionChanged();
}

// For a map whose cells have changed; hover and selection stay. A null picture means out of date,
// and drawing waits for the next paint or hit test, so several calls in a row cost one drawing.
void MapView::refresh()
{
    m_picture = QImage();
    update();
}

void MapView::setSelection(std::optional<MapCell> cell)
{
    if (cell == m_selection)
        return;
    m_selection = cell;
    update();
    emit selectionChanged();
}

void MapView::render()
{
    m_layout = {};
    m_picture = QImage();
    if (!m_map)
        return;
    MapPictureOptions options;
    options.locale = QLocale();
    options.fontPixels = pictureFontPixels(size(), m_textSize);
    // Worked out once, for the drawing and for the hit tests until the next one.
    m_layout = layoutMap(QRectF(rect()), *m_map, options);
    m_picture = pictureImage(size(), devicePixelRatioF(),
        [this](QPainter& painter, const QRectF&) { drawMap(painter, m_layout, *m_map, QLocale()); });
}

void MapView::setTextSize(const TextSize& size)
{
    m_textSize = size;
    m_picture = QImage();
    update();
}

const MapLayout& MapView::pictureLayout()
{
    // The pixel ratio can change without a resize, as when the window moves to another screen.
    if (m_picture.isNull() || m_picture.devicePixelRatio() != devicePixelRatioF())
        render();
    return m_layout;
}

std::optional<MapCell> MapView::cellUnder(QPointF point)
{
    if (!m_map)
        return std::nullopt;
    return cellAt(pictureLayout(), *m_map, point);
}

// Widens a small cell evenly about its centre: one 3 wide and 12 high gets dx = (9 - 3) / 2 = 3
// and dy = 0, so an outline 9 by 12. It reads m_layout directly, so pictureLayout() has to be
// called first, as paintEvent() does.
QRectF MapView::outline(MapCell cell) const
{
    QRectF r = cellRect(m_layout, *m_map, cell);
    const double dx = std::max(0.0, (minimumOutline - r.width()) / 2);
    const double dy = std::max(0.0, (minimumOutline - r.height()) / 2);
    return r.adjusted(-dx, -dy, dx, dy);
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_map) {
        p.fillRect(rect(), Qt::white);
        const PictureStyle style(pictureFontPixels(size(), m_textSize));
        p.setFont(style.text);
        p.setPen(style.ink);
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Nessuna mappa: scegliere lo scenario e gli assi, poi premere «Calcola»."));
        return;
    }
    pictureLayout();
    p.drawImage(QPointF(0, 0), m_picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    if (m_hover && m_hover != m_selection) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
        p.drawRect(outline(*m_hover));
    }
    if (m_selection) {
        const QRectF r = outline(*m_selection);
        // A black line over a wider white one leaves a white edge of one pixel on both sides,
        // which shows on dark and light cells alike.
        p.setPen(QPen(Qt::white, 4.0));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 2.0));
        p.drawRect(r);
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0, Qt::DotLine));
        // Half a pixel inwards, so that the line falls inside the widget and is not cut at its
        // edges.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MapView::focusInEvent(QFocusEvent*) { update(); }

void MapView::focusOutEvent(QFocusEvent*) { update(); }

// Needs no update(), since Qt repaints the widget after a resize.
void MapView::resizeEvent(QResizeEvent*) { m_picture = QImage(); }

// Emits only when the cell changes, not for each mouse move inside it.
void MapView::setHover(std::optional<MapCell> cell)
{
    if (cell == m_hover)
        return;
    m_hover = cell;
    update();
    emit hovered(cell);
}

void MapView::mouseMoveEvent(QMouseEvent* event) { setHover(cellUnder(event->position())); }

void MapView::leaveEvent(QEvent*) { setHover(std::nullopt); }

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click outside the cells keeps the selection.
    if (const std::optional<MapCell> cell = cellUnder(event->position()))
        setSelection(cell);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<MapCell> cell = cellUnder(event->position());
    // The first click has already selected its cell; the second counts only if it falls on that
    // same cell.
    if (cell && cell == m_selection)
        emit activated();
}

// Needs a map, which keyPressEvent() has checked. Without a scenario point on a cell it gives
// column 0 of the bottom row.
MapCell MapView::startCell()
{
    const MapLayout& l = pictureLayout();
    if (l.hasScenarioPoint)
        if (const std::optional<MapCell> cell = cellAt(l, *m_map, l.scenarioPoint))
            return *cell;
    return {0, 0};
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    if (!m_map) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Without a selection, Enter goes on to the default case below and so to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_selection) {
        emit activated();
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = step; // row 0 is at the bottom
        break;
    case Qt::Key_Down:
        dy = -step;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The first arrow picks the scenario's own cell; the next ones move from there.
    if (!m_selection) {
        setSelection(startCell());
        return;
    }
    // Stops at the edges: with 100 columns, Shift and Right from column 95 gives 99 and not 105.
    // At the edge itself the cell stays the same, and setSelection() then emits nothing.
    setSelection(MapCell{std::clamp(m_selection->column + dx, 0, m_map->columns() - 1),
                         std::clamp(m_selection->row + dy, 0, m_map->rows() - 1)});
}

} // namespace zavrelo
