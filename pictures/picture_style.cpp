// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_style.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zavrelo {

// Derives fonts and spacing for pictures from one base text size, draws titles with them, and sets
// up the image a picture is painted on. Titles are placed from the area and panel rectangles and
// leave their pen and font set on the painter.
double PictureStyle::fontPixelsFor(double width, double height)
{
    // The tighter dimension decides: 1100 by 570 gives min(20, 15) = 15 pixels.
    return std::clamp(std::min(width / 55.0, height / 38.0), 8.0, 48.0);
}

PictureStyle::PictureStyle(double fontPixels)
    : title(pictureFont(1.45 * fontPixels, true))
    , text(pictureFont(fontPixels))
    , bold(pictureFont(fontPixels, true))
    , f(fontPixels)
    , line(1.3 * fontPixels)
{
}

int PictureStyle::tickCount(double length, double spacing) const
{
    // A 300-pixel axis with spacing 5 and 12-pixel text gives 300 / 60 = 5; very short axes still
    // get 2.
    return std::clamp(static_cast<int>(length / (spacing * f)), 2, 10);
}

void drawFittedText(QPainter& p, const QRectF& box, int flags, const QString& text)
{
    p.drawText(box, flags, QFontMetricsF(p.font()).elidedText(text, Qt::ElideRight, box.width()));
}

// Smaller, down to the text's size, where the box is narrow; shortened beyond that.
void drawTitle(QPainter& p, const QRectF& box, const QString& text, const PictureStyle& style)
{
    p.setPen(style.ink);
    QFont font = style.title;
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    // A 17-pixel title 340 wide in a 300 box shrinks to 15; rounding down keeps the estimate
    // within the box.
    if (wide > box.width())
        font.setPixelSize(std::max(int(style.f), int(std::floor(font.pixelSize() * box.width() / wide))));
    p.setFont(font);
    drawFittedText(p, box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void drawBottomTitle(QPainter& p, const QRectF& area, const QRectF& panel, const QString& text, const PictureStyle& style)
{
    p.setPen(style.ink);
    p.setFont(style.bold);
    // Centred under the panel, with room beyond its edges for a panel narrower than its title.
    const double half = std::min(panel.center().x() - area.left(), area.right() - panel.center().x());
    // Taking the nearer area edge for both sides keeps the box centred without leaving the area.
    p.drawText(QRectF(panel.center().x() - half, panel.bottom() + 0.5 * style.f + style.line, 2 * half, style.line),
        Qt::AlignHCenter | Qt::AlignTop, text);
}

void drawSideTitle(QPainter& p, const QRectF& area, const QRectF& panel, const QString& text, const PictureStyle& style)
{
    p.setPen(style.ink);
    p.setFont(style.bold);
    p.save();
    // After the quarter turn, x runs up the page, so the panel's height becomes the text's
    // available width.
    p.translate(area.left() + 0.8 * style.f, panel.center().y());
    p.rotate(-90);
    drawFittedText(p, QRectF(-panel.height() / 2, 0, panel.height(), style.line), Qt::AlignHCenter | Qt::AlignTop, text);
    p.restore();
}

QImage pictureImage(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    // Allocated in device pixels, while draw gets logical ones: 400 by 300 at ratio 2 allocates
    // 800 by 600. An empty size returns a null image without calling draw.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace zavrelo
