// SPDX-License-Identifier: GPL-3.0-or-later

#include "elided_label.h"

#include <QPainter>

namespace zavrelo {

// Lets a layout squeeze the label to about four average characters, and at each paint cuts the
// text to the width it got.
QSize ElidedLabel::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    // The empty string clears a tooltip left from a narrower paint.
    setToolTip(shown == text() ? QString() : text());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace zavrelo
