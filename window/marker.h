#pragma once

#include <QColor>
#include <QSize>

namespace zavrelo {

// A shape on the plot view, placed by its left and top edges in world units. It has no events of
// its own: the mouse over it is the mouse over the view.
struct Marker {
    enum class Shape { Circle, Square };

    Shape shape = Shape::Circle;
    QSize size;          // in pixels
    QColor back;         // opaque interior
    QColor border;
    int borderWidth = 1; // in pixels, drawn inside the box
    Qt::PenStyle borderStyle = Qt::SolidLine;
    QColor pattern;      // horizontal lines over the interior, when valid
    float left = 0.0f;
    float top = 0.0f;
    bool visible = true;
};

// A straight line between two points in world units.
struct Line {
    QColor colour;
    int width = 1;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

} // namespace zavrelo
