// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_view.h"

#include "focus_frame.h"
#include "picture_style.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace zavrelo {
namespace {

// The least room the picture needs in its font's size: its legend's longest key across, and over
// and under its cells the title, the axis and the legend's rows.
const QSizeF mapEms(20.0, 27.0);

// A cell a few pixels wide still gets an outline one can see.
constexpr double minimumOutline = 9.0;

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mapView"));
    // Without tracking, moves would arrive only while a button is held, and hovering needs them
    // all the time.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background first, so each path through paintEvent() has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::changeEvent(QEvent* event)
{
    // The legend's and the axes' texts, and their numbers, in the new language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

void MapView::setMap(const EncounterMap* map)
{
    m_map = map;
    // The cached colours, the hover, the selection and any drag under way refer to the former
    // map's cells, so none may survive the change.
    m_colours = CellColours();
    m_dragStart.reset();
    m_dragging = false;
    m_picture = QImage();
    m_hover.reset();
    const bool hadSelection = m_selection.has_value();
    m_selection.reset();
    update();
    if (hadSelection)
        emit selectionChanged();
}

void MapView::refresh()
{
    // A null picture marks the drawing as outdated; the next pictureLayout() renders it, so
    // several changes before a paint cost one drawing.
    m_picture = QImage();
    update();
}

void MapView::setStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    // The veil is painted over the cached picture, which therefore stays valid.
    update();
}

void MapView::setPlaceholder(const QString& text)
{
    m_placeholder = text;
    update();
}

void MapView::setColouring(MapColouring colouring)
{
    m_colouring = colouring;
    refresh();
}

void MapView::setSelection(std::optional<MapCell> cell)
{
    // Setting the same cell again emits nothing, so a slot that writes the selection back does not
    // start a loop.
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
    options.colouring = m_colouring;
    options.locale = QLocale();
    options.fontPixels = pictureFontPixels(size(), m_textSize, mapEms);
    options.subtitle = m_subtitle;
    // Worked out once, for the drawing and for the hit tests until the next one.
    m_layout = layoutMap(QRectF(rect()), *m_map, options);
    m_layout.cellColours = &m_colours.update(m_layout, *m_map);
    m_picture = pictureImage(size(), devicePixelRatioF(),
        [this](QPainter& painter, const QRectF&) { drawMap(painter, m_layout, *m_map, QLocale()); });
}

void MapView::setSubtitleShown(bool shown)
{
    m_subtitle = shown;
    refresh();
}

void MapView::setTextSize(const TextSize& size)
{
    m_textSize = size;
    m_picture = QImage();
    update();
}

const MapLayout& MapView::pictureLayout()
{
    // The picture's state also vouches for the layout, since render() makes both together. A
    // changed pixel ratio, as on a move to another screen, counts as outdated too. Hit tests come
    // through here, so a mouse event between a resize and the next paint already gets the new
    // layout.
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

// Reads m_layout as it stands, so pictureLayout() must have run first, as it does in paintEvent().
QRectF MapView::outline(MapCell cell) const
{
    QRectF r = cellRect(m_layout, *m_map, cell);
    // A cell 3 pixels wide grows by (9 - 3) / 2 = 3 on each side to 9; one 20 pixels wide gives a
    // negative number, and the maximum keeps it as it is.
    const double dx = std::max(0.0, (minimumOutline - r.width()) / 2);
    const double dy = std::max(0.0, (minimumOutline - r.height()) / 2);
    return r.adjusted(-dx, -dy, dx, dy);
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_map) {
        p.fillRect(rect(), Qt::white);
        const PictureStyle style(pictureFontPixels(size(), m_textSize, mapEms));
        p.setFont(style.text);
        p.setPen(style.ink);
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   m_placeholder.isEmpty() ? tr("Nessuna mappa: scegliere lo scenario e gli assi, poi premere «Calcola».")
                                           : m_placeholder);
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
        // Black outside, white inside, each 3 pixels: one of them shows on every colour, the black
        // crash band's too.
        const QRectF r = outline(*m_selection);
        p.setPen(QPen(Qt::black, 3.0));
        p.drawRect(r.adjusted(-3.0, -3.0, 3.0, 3.0));
        p.setPen(QPen(Qt::white, 3.0));
        p.drawRect(r);
    }
    if (m_stale) {
        p.fillRect(rect(), QColor(255, 255, 255, 170));
        // Twice the map's text, smaller where the cells are narrower than that: inside them.
        const QString notice = tr("da ricalcolare");
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(std::max(16, int(m_layout.fontPixels * 2)));
        const QRectF room = m_layout.plot.adjusted(4, 4, -4, -4);
        const double wide = QFontMetricsF(font).horizontalAdvance(notice);
        // The tighter of the two ratios decides: a 30 pixel font whose notice is 200 wide in a
        // room of 100 drops to 15 if the height allows it. The size never goes below 6.
        if (wide > room.width() || QFontMetricsF(font).height() > room.height())
            font.setPixelSize(std::max(6, int(font.pixelSize() * std::min(room.width() / wide,
                                                                         room.height() / QFontMetricsF(font).height()))));
        p.setFont(font);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(room, Qt::AlignCenter, notice);
    }
    if (m_dragging) {
        // A white line under the black dashes keeps the rectangle visible on light and dark cells
        // alike.
        p.setPen(QPen(Qt::white, 3.0));
        p.drawRect(dragRect());
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawRect(dragRect());
    }
    drawFocusFrame(p, *this);
}

void MapView::focusInEvent(QFocusEvent*) { update(); }

void MapView::focusOutEvent(QFocusEvent*) { update(); }

// Qt sends a paint event after a resize, so dropping the picture is enough.
void MapView::resizeEvent(QResizeEvent*) { m_picture = QImage(); }

void MapView::setHover(std::optional<MapCell> cell)
{
    // hovered() is thus emitted once per cell entered, not for each mouse move.
    if (cell == m_hover)
        return;
    m_hover = cell;
    update();
    emit hovered(cell);
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    setHover(cellUnder(event->position()));
    if (!m_dragStart)
        return;
    m_dragEnd = event->position();
    // Once set, the flag holds until the release, so coming back near the start does not turn a
    // drag into a click.
    m_dragging = m_dragging || (m_dragEnd - *m_dragStart).manhattanLength() >= QApplication::startDragDistance();
    if (m_dragging)
        update();
}

// Needs m_dragStart to be set. Normalizing allows a drag in any direction, and the intersection
// cuts off what lies beyond the cells.
QRectF MapView::dragRect() const { return QRectF(*m_dragStart, m_dragEnd).normalized().intersected(m_layout.plot); }

QPointF MapView::valuesAt(QPointF point)
{
    const MapLayout& l = pictureLayout();
    const Axis& x = m_map->request().x;
    const Axis& y = m_map->request().y;
    // The half column puts an axis value at the centre of its cell. With 11 columns and 11 steps
    // from 0 to 10 on a plot 110 pixels wide, 5 pixels from the left gives column 0 and value 0,
    // while the left edge itself gives -0.5.
    const double column = (point.x() - l.plot.left()) / l.plot.width() * m_map->columns() - 0.5;
    // Measured from the bottom edge upwards, because row 0 is the lowest.
    const double row = (l.plot.bottom() - point.y()) / l.plot.height() * m_map->rows() - 0.5;
    return {x.from + column * (x.to - x.from) / (x.steps - 1), y.from + row * (y.to - y.from) / (y.steps - 1)};
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    // m_dragStart is set only by a press on a cell and cleared by setMap(), so past this test
    // there is a map.
    if (event->button() != Qt::LeftButton || !m_dragStart)
        return;
    const bool dragged = m_dragging;
    // Taken before the reset below, since dragRect() reads m_dragStart.
    const QRectF r = dragged ? dragRect() : QRectF();
    const QPointF start = *m_dragStart;
    m_dragStart.reset();
    m_dragging = false;
    update();
    if (!dragged) {
        setSelection(cellUnder(start));
        return;
    }
    // A rectangle this thin would ask for an almost empty range, so it is dropped without a zoom
    // or a selection.
    if (r.width() < 2 || r.height() < 2)
        return;
    // Going from bottom left to top right follows the axes as drawn, so an axis that runs from
    // high to low keeps its direction in the request.
    const QPointF low = valuesAt(r.bottomLeft());
    const QPointF high = valuesAt(r.topRight());
    emit zoomRequested({low.x(), high.x()}, {low.y(), high.y()});
}

void MapView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (!m_map || !(event->modifiers() & Qt::ControlModifier) || delta == 0 || !cellUnder(event->position())) {
        // An ignored event goes on to the parent widget, which leaves plain scrolling to it.
        event->ignore();
        return;
    }
    const QPointF centre = valuesAt(event->position());
    const double factor = wheelFactor(delta);
    const Axis& x = m_map->request().x;
    const Axis& y = m_map->request().y;
    emit zoomRequested(scaledRange({x.from, x.to}, centre.x(), factor), scaledRange({y.from, y.to}, centre.y(), factor));
}

// No more moves arrive once the pointer has left, so the hover has to be cleared here.
void MapView::leaveEvent(QEvent*) { setHover(std::nullopt); }

void MapView::mousePressEvent(QMouseEvent* event)
{
    // The back and forward buttons are the window's.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A click selects where it went down; a drag draws a rectangle instead.
    if (cellUnder(event->position())) {
        m_dragStart = event->position();
        // Starts the rectangle empty, so no corner of an earlier drag is left in it.
        m_dragEnd = event->position();
    }
}

// The first click has selected the cell under it, and may have opened the chart's pane beside the
// map: the second one opens that cell, wherever the new layout has moved it.
void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_selection)
        emit activated();
}

std::optional<MapCell> MapView::scenarioCell()
{
    if (!m_map)
        return std::nullopt;
    const MapLayout& l = pictureLayout();
    return l.hasScenarioPoint ? cellAt(l, *m_map, l.scenarioPoint) : std::nullopt;
}

// Falls back to the bottom left cell when the scenario's point is not on the map.
MapCell MapView::startCell() { return scenarioCell().value_or(MapCell{0, 0}); }

void MapView::keyPressEvent(QKeyEvent* event)
{
    if (!m_map) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter without a selection falls through to the default case below, which leaves the key to
    // QWidget.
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
    // Steps stop at the edge: Shift and Left from column 3 gives -7, clamped to 0. At the edge
    // itself the cell stays equal, and setSelection() emits nothing.
    setSelection(MapCell{std::clamp(m_selection->column + dx, 0, m_map->columns() - 1),
                         std::clamp(m_selection->row + dy, 0, m_map->rows() - 1)});
}

} // namespace zavrelo
