// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// FocusStyle: the desktop's style, with a focus frame one sees from the back of a room.

#include <QProxyStyle>

namespace zavrelo {

// The application's style for the widgets given it, but for the keyboard focus: a solid frame two
// pixels wide in the palette's highlight, where the classic style draws a faint dotted one.
class FocusStyle : public QProxyStyle {
public:
    explicit FocusStyle(QObject* parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace zavrelo
