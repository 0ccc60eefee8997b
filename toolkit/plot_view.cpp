// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_view.h"

#include "run_state.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

// Pixel coordinates are kept well inside int range; anything this far out is off the view anyway.
constexpr double pixelLimit = 1 << 20;

int toPixelInt(double v)
{
    if (!(v > -pixelLimit))
        return static_cast<int>(-pixelLimit);
    if (v > pixelLimit)
        return static_cast<int>(pixelLimit);
    return static_cast<int>(std::floor(v + 0.5));
}

// Circles larger than this are treated as lines that leave the view: their outline is not drawn.
constexpr double largestDrawnRadius = 1e6;

} // namespace

PlotView::PlotView(const QColor& background, QWidget* parent)
    : QWidget(parent), m_background(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    // Takes the focus by Tab and by a click, also one on a label it holds.
    setFocusPolicy(Qt::StrongFocus);
}

QSize PlotView::innerSize() const
{
    return QSize(std::max(0, width() - 2 * borderWidth), std::max(0, height() - 2 * borderWidth));
}

void PlotView::setScale(const WorldScale& scale)
{
    m_scale = scale;
    update();
}

QPointF PlotView::toPixel(double x, double y) const
{
    const QSize inner = innerSize();
    return QPointF(borderWidth + (x - m_scale.left) * inner.width() / m_scale.width(),
                   borderWidth + (y - m_scale.top) * inner.height() / m_scale.height());
}

void PlotView::clear()
{
    fitSurface();
    m_surface.fill(m_background);
    update();
}

void PlotView::drawCircle(float x, float y, float radius, const QColor& outline)
{
    fitSurface();
    if (m_surface.isNull())
        return;
    const QPointF centre = toPixel(x, y) - QPointF(borderWidth, borderWidth);
    const double r = std::fabs(double(radius) * innerSize().width() / m_scale.width());
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !std::isfinite(r))
        return;

    // Lines are whole device pixels wide, as many as the line width in layout pixels needs; flat
    // ends keep the dots of a dotted line as long as the line is wide at any device pixel ratio.
    const qreal ratio = m_surface.devicePixelRatio();
    QPen pen(outline, std::max(1.0, std::round(m_lineWidth * ratio)),
             m_lineStyle == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
    pen.setCosmetic(true);

    // What cannot be seen is not drawn: a circle whose box misses the view, or one so large that
    // the whole view lies inside it, which only a solid fill can show.
    const QRectF area(QPointF(), m_surface.deviceIndependentSize());
    const double reach = r + pen.widthF() / ratio + 1;
    if (centre.x() + reach < area.left() || centre.x() - reach > area.right() || centre.y() + reach < area.top()
        || centre.y() - reach > area.bottom())
        return;
    double farthest = 0;
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        farthest = std::max(farthest, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
    const bool solid = m_fillStyle == FillStyle::Solid;
    if (farthest < r - m_lineWidth || r > largestDrawnRadius) {
        if (solid && farthest < r - m_lineWidth) {
            m_surface.fill(m_fillColour);
            update();
        }
        return;
    }

    // In layout pixels: the painter draws at the surface's device resolution.
    QPainter painter(&m_surface);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(solid ? QBrush(m_fillColour) : Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    painter.end();

    const QRect dirty = QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
    update(dirty.translated(borderWidth, borderWidth).adjusted(-1, -1, 1, 1));
}

Marker* PlotView::addMarker(const Marker& look)
{
    m_markers.push_back(std::make_unique<Marker>(look));
    return m_markers.back().get();
}

QRect PlotView::markerRect(const Marker* marker) const
{
    const QPointF topLeft = toPixel(marker->left, marker->top);
    return QRect(QPoint(toPixelInt(topLeft.x()), toPixelInt(topLeft.y())), marker->size);
}

void PlotView::placeMarker(Marker* marker, float left, float top)
{
    if (marker->left == left && marker->top == top)
        return;
    const QRect before = markerRect(marker);
    marker->left = left;
    marker->top = top;
    if (marker->visible)
        update(before.united(markerRect(marker)));
}

void PlotView::setMarkerVisible(Marker* marker, bool visible)
{
    if (marker->visible == visible)
        return;
    marker->visible = visible;
    update(markerRect(marker));
}

void PlotView::setMarkerColours(Marker* marker, const QColor& back, const QColor& border)
{
    marker->back = back;
    marker->border = border;
    if (marker->visible)
        update(markerRect(marker));
}

void PlotView::repaintMarker(const Marker* marker) { repaint(markerRect(marker)); }

float PlotView::markerWidth(const Marker* marker) const
{
    return worldWidth(marker->size.width(), innerSize().width(), m_scale);
}

float PlotView::markerHeight(const Marker* marker) const
{
    return worldHeight(marker->size.height(), innerSize().height(), m_scale);
}

Line* PlotView::addLine(const QColor& colour, int width)
{
    auto line = std::make_unique<Line>();
    line->colour = colour;
    line->width = width;
    m_lines.push_back(std::move(line));
    return m_lines.back().get();
}

QRect PlotView::lineRect(const Line* line) const
{
    const QPointF a = toPixel(line->x1, line->y1);
    const QPointF b = toPixel(line->x2, line->y2);
    const QRect box(QPoint(toPixelInt(std::min(a.x(), b.x())), toPixelInt(std::min(a.y(), b.y()))),
                    QPoint(toPixelInt(std::max(a.x(), b.x())), toPixelInt(std::max(a.y(), b.y()))));
    return box.adjusted(-line->width, -line->width, line->width, line->width);
}

void PlotView::setLine(Line* line, float x1, float y1, float x2, float y2)
{
    const QRect before = lineRect(line);
    line->x1 = x1;
    line->y1 = y1;
    line->x2 = x2;
    line->y2 = y2;
    update(before.united(lineRect(line)));
}

void PlotView::placeChild(QWidget* child, float left, float top)
{
    const QPointF topLeft = toPixel(left, top);
    child->move(toPixelInt(topLeft.x()), toPixelInt(topLeft.y()));
}

float PlotView::childWidth(const QWidget* child) const
{
    return worldWidth(child->width(), innerSize().width(), m_scale);
}

float PlotView::childHeight(const QWidget* child) const
{
    return worldHeight(child->height(), innerSize().height(), m_scale);
}

void PlotView::resizeEvent(QResizeEvent*) { fitSurface(); }

void PlotView::fitSurface()
{
    // The surface has the screen's resolution, so that what is drawn is as sharp as the screen.
    // What is drawn is kept where it was; new area is background. A hidden view gets its resize
    // event only when shown, so drawing calls this too.
    const qreal ratio = devicePixelRatioF();
    const QSize inner = innerSize();
    const QSize size(int(std::ceil(inner.width() * ratio)), int(std::ceil(inner.height() * ratio)));
    if (size == m_surface.size() && ratio == m_surface.devicePixelRatio())
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(m_background);
    if (!m_surface.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_surface);
    }
    m_surface = std::move(grown);
}

void PlotView::paintMarker(QPainter& painter, const Marker* marker) const
{
    const QRect box = markerRect(marker);
    const int w = marker->borderWidth;
    // The outline lies inside the box, like the old toolkit's inside-solid borders.
    const QRectF inner = QRectF(box).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    QPen pen(marker->border, w, marker->borderStyle);
    pen.setJoinStyle(Qt::MiterJoin);
    const bool circle = marker->shape == Marker::Shape::Circle;
    const auto drawShape = [&painter, circle](const QRectF& r) {
        if (circle)
            painter.drawEllipse(r);
        else
            painter.drawRect(r);
    };
    const QRectF interior = circle ? inner : QRectF(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(marker->back);
    drawShape(interior);
    if (marker->pattern.isValid()) {
        // The pattern scales with the view, as one more thing drawn in layout pixels.
        painter.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
        painter.setBrush(QBrush(marker->pattern, Qt::HorPattern));
        drawShape(interior);
        painter.setRenderHint(QPainter::NonCosmeticBrushPatterns, false);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    drawShape(inner);
}

void PlotView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);

    // Single-line sunken border: a shadow on top and left, a light edge on the bottom and right.
    // Filled in whole layout pixels, it covers all its device pixels at any device pixel ratio.
    if (!inner.contains(event->rect())) {
        const int w = outer.width();
        const int h = outer.height();
        const auto shadow = [&](QPalette::ColorRole role, int inset) {
            painter.fillRect(inset, inset, w - 2 * inset, 1, palette().color(role));
            painter.fillRect(inset, inset, 1, h - 2 * inset, palette().color(role));
        };
        const auto light = [&](QPalette::ColorRole role, int inset) {
            painter.fillRect(inset, h - 1 - inset, w - 2 * inset, 1, palette().color(role));
            painter.fillRect(w - 1 - inset, inset, 1, h - 2 * inset, palette().color(role));
        };
        shadow(QPalette::Dark, 0);
        shadow(QPalette::Shadow, 1);
        light(QPalette::Light, 0);
        light(QPalette::Midlight, 1);
    }

    const QRect dirty = event->rect() & inner;
    if (dirty.isEmpty())
        return;
    painter.setClipRect(dirty);
    // Whole, so that its pixels meet the screen's one to one at any device pixel ratio.
    painter.drawImage(QPointF(borderWidth, borderWidth), m_surface);

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& line : m_lines) {
        if (!lineRect(line.get()).intersects(dirty))
            continue;
        painter.setPen(QPen(line->colour, line->width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(toPixel(line->x1, line->y1), toPixel(line->x2, line->y2));
    }
    for (const auto& marker : m_markers)
        if (marker->visible && markerRect(marker.get()).intersects(dirty))
            paintMarker(painter, marker.get());
}

} // namespace zavrelo
