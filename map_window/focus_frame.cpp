// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace zavrelo {

// Draws two nested rectangles along the widget's edge and gives the painter back as it was.
void drawFocusFrame(QPainter& p, const QWidget& widget)
{
    if (!widget.hasFocus())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A 3-pixel pen reaches 1.5 to each side of its line, so this inset makes it cover pixels 0 to
    // 3.
    const QRectF r = QRectF(widget.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(widget.palette().color(QPalette::Active, QPalette::Highlight), 3.0));
    p.drawRect(r);
    p.setPen(QPen(Qt::white, 1.0));
    // Its line lies at 1.5 + 2 = 3.5, covering 3 to 4, right against the highlight.
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.restore();
}

} // namespace zavrelo
