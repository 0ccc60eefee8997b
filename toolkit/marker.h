// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marker: a shape on the plot view, in world units.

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

} // namespace zavrelo
