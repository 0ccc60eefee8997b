// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// drawFocusFrame: the frame that shows which of the window's pictures has the keyboard.

class QPainter;
class QWidget;

namespace zavrelo {

// A frame three pixels wide in the palette's highlight, lined with white inside so that it shows
// on dark cells too; nothing when the widget does not have the focus.
void drawFocusFrame(QPainter& painter, const QWidget& widget);

} // namespace zavrelo
