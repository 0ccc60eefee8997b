// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// PlotView: the plot in world coordinates, its trail kept in an image, markers and lines on top.

#include "design_size.h"
#include "line.h"
#include "marker.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

namespace zavrelo {

// The plot: a surface in world coordinates inside a sunken border. What is drawn goes into
// the view's own image, so the trail survives covering, resizing and label changes; markers and
// lines are composed over it, child labels over those.
class PlotView : public QWidget {
    Q_OBJECT
public:
    enum class FillStyle { Solid = 0, Transparent = 1 };
    enum class LineStyle { Solid = 0, Dotted = 2 };

    PlotView(const QColor& background, QWidget* parent = nullptr);

    static constexpr int borderWidth = viewBorderPixels;

    // The user scale, in which every place and size on the view is given.
    void setScale(const WorldScale& scale);
    float scaleWidth() const { return m_scale.width(); }
    float scaleHeight() const { return m_scale.height(); }
    QSize innerSize() const;

    // Paints the whole surface in the background colour.
    void clear();
    // A full circle in the current settings; the radius is measured along x, so it is round on screen.
    void drawCircle(float x, float y, float radius, const QColor& outline);

    void setFillColour(const QColor& colour) { m_fillColour = colour; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    void setLineWidth(int pixels) { m_lineWidth = pixels; }
    void setLineStyle(LineStyle style) { m_lineStyle = style; }
    QColor fillColour() const { return m_fillColour; }
    FillStyle fillStyle() const { return m_fillStyle; }
    int lineWidth() const { return m_lineWidth; }
    LineStyle lineStyle() const { return m_lineStyle; }

    Marker* addMarker(const Marker& look);
    void placeMarker(Marker* marker, float left, float top);
    void setMarkerVisible(Marker* marker, bool visible);
    void setMarkerColours(Marker* marker, const QColor& back, const QColor& border);
    // Paints the marker's box now, from inside a handler that holds the event loop.
    void repaintMarker(const Marker* marker);
    float markerWidth(const Marker* marker) const;
    float markerHeight(const Marker* marker) const;

    Line* addLine(const QColor& colour, int width);
    void setLine(Line* line, float x1, float y1, float x2, float y2);

    // Child controls of the view (its labels) are placed in world units too.
    void placeChild(QWidget* child, float left, float top);
    float childWidth(const QWidget* child) const;
    float childHeight(const QWidget* child) const;

    // Where a world point falls, in the view's pixels (border included).
    QPointF toPixel(double x, double y) const;
    // The drawn surface, without markers, lines or labels, at the screen's device pixel ratio.
    const QImage& surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSurface();
    QRect markerRect(const Marker* marker) const;
    QRect lineRect(const Line* line) const;
    void paintMarker(class QPainter& painter, const Marker* marker) const;

    QColor m_background;
    QImage m_surface;
    WorldScale m_scale{0.0f, 0.0f, 1.0f, 1.0f};
    QColor m_fillColour = Qt::black;
    FillStyle m_fillStyle = FillStyle::Transparent;
    int m_lineWidth = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
    std::vector<std::unique_ptr<Marker>> m_markers;
    std::vector<std::unique_ptr<Line>> m_lines;
};

} // namespace zavrelo
