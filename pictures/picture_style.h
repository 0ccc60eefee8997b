// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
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
};

// A picture on its own: a white image of `size` logical pixels at a device pixel ratio, drawn
// into its whole area; empty when the size is.
QImage pictureImage(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&, const QRectF&)>& draw);

} // namespace zavrelo
