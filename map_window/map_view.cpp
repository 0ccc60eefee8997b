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

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mapView"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::setMap(const EncounterMap* map)
{
    map_ = map;
    picture_ = QImage();
    hover_.reset();
    const bool hadSelection = selection_.has_value();
    selection_.reset();
    update();
    if (hadSelection)
        emit selectionChanged();
}

void MapView::refresh()
{
    picture_ = QImage();
    update();
}

void MapView::setSelection(std::optional<MapCell> cell)
{
    if (cell == selection_)
        return;
    selection_ = cell;
    update();
    emit selectionChanged();
}

void MapView::render()
{
    layout_ = {};
    picture_ = QImage();
    if (!map_)
        return;
    MapPictureOptions options;
    options.locale = QLocale();
    layout_ = layoutMap(QRectF(rect()), *map_, options);
    options.scale = layout_.scale; // worked out once for the layout and the drawing
    picture_ = mapImage(*map_, size(), devicePixelRatioF(), options);
}

const MapLayout& MapView::pictureLayout()
{
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF())
        render();
    return layout_;
}

std::optional<MapCell> MapView::cellUnder(QPointF point)
{
    if (!map_)
        return std::nullopt;
    return cellAt(pictureLayout(), *map_, point);
}

QRectF MapView::outline(MapCell cell) const
{
    QRectF r = cellRect(layout_, *map_, cell);
    const double dx = std::max(0.0, (minimumOutline - r.width()) / 2);
    const double dy = std::max(0.0, (minimumOutline - r.height()) / 2);
    return r.adjusted(-dx, -dy, dx, dy);
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!map_) {
        p.fillRect(rect(), Qt::white);
        const PictureStyle style(PictureStyle::fontPixelsFor(width(), height()));
        p.setFont(style.text);
        p.setPen(style.ink);
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Nessuna mappa: scegliere lo scenario e gli assi, poi premere «Calcola»."));
        return;
    }
    pictureLayout();
    p.drawImage(QPointF(0, 0), picture_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    if (hover_ && hover_ != selection_) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
        p.drawRect(outline(*hover_));
    }
    if (selection_) {
        const QRectF r = outline(*selection_);
        p.setPen(QPen(Qt::white, 4.0));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 2.0));
        p.drawRect(r);
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0, Qt::DotLine));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MapView::focusInEvent(QFocusEvent*) { update(); }

void MapView::focusOutEvent(QFocusEvent*) { update(); }

void MapView::resizeEvent(QResizeEvent*) { picture_ = QImage(); }

void MapView::setHover(std::optional<MapCell> cell)
{
    if (cell == hover_)
        return;
    hover_ = cell;
    update();
    emit hovered(cell);
}

void MapView::mouseMoveEvent(QMouseEvent* event) { setHover(cellUnder(event->position())); }

void MapView::leaveEvent(QEvent*) { setHover(std::nullopt); }

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<MapCell> cell = cellUnder(event->position()))
        setSelection(cell);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<MapCell> cell = cellUnder(event->position());
    if (cell && cell == selection_)
        emit activated();
}

MapCell MapView::startCell()
{
    const MapLayout& l = pictureLayout();
    if (l.hasScenarioPoint)
        if (const std::optional<MapCell> cell = cellAt(l, *map_, l.scenarioPoint))
            return *cell;
    return {0, 0};
}

void MapView::keyPressEvent(QKeyEvent* event)
{
    if (!map_) {
        QWidget::keyPressEvent(event);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && selection_) {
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
    if (!selection_) {
        setSelection(startCell());
        return;
    }
    setSelection(MapCell{std::clamp(selection_->column + dx, 0, map_->columns() - 1),
                         std::clamp(selection_->row + dy, 0, map_->rows() - 1)});
}

} // namespace zavrelo
