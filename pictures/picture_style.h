// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// PictureStyle: the look shared by the encounter pictures, with their shared drawing helpers.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;

namespace zavrelo {

// The look shared by the pictures of encounters: dark grey text and frames on white, sizes in
// units of one font size f that follows the picture's size.
struct PictureStyle {
    QColor ink{0x20, 0x20, 0x20};   // texts
    QColor frame{0x40, 0x40, 0x40}; // frames, axes, tick marks
    QFont title, text, bold;
    double f = 12.0;    // the text's pixel size
    double line = 15.6; // one line of text

    // f for an area: about 1/55 of its width or 1/38 of its height, within 8 to 48 pixels.
    static double fontPixelsFor(double width, double height);
    explicit PictureStyle(double fontPixels);

    // The pens' widths follow f: frames, axes and tick marks; grid lines and the edges of swatches.
    QPen framePen() const { return QPen(frame, 0.08 * f); }
    QPen finePen(const QColor& colour) const { return QPen(colour, 0.06 * f); }
    // How many round values an axis of this length asks for: about one every `spacing` f, 2 to 10.
    int tickCount(double length, double spacing) const;
};

// A text in the painter's font, shortened with "…" where it is wider than its box.
void drawFittedText(QPainter& painter, const QRectF& box, int flags, const QString& text);

// A picture's title line, in the title font; smaller, down to the text's size, and then shortened
// where the box is narrow.
void drawTitle(QPainter& painter, const QRectF& box, const QString& text, const PictureStyle& style);
// An axis's name in bold: centred under a panel, below its tick labels, reaching beyond the panel's
// edges within the picture's area when it is wider than the panel.
void drawBottomTitle(QPainter& painter, const QRectF& area, const QRectF& panel, const QString& text, const PictureStyle& style);
// The same turned up along the panel's left side, at the left edge of the picture's area.
void drawSideTitle(
    QPainter& painter, const QRectF& area, const QRectF& panel, const QString& text, const PictureStyle& style);

// A picture on its own: a white image of `size` logical pixels at a device pixel ratio, drawn
// into its whole area; empty when the size is.
QImage pictureImage(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&, const QRectF&)>& draw);

} // namespace zavrelo
