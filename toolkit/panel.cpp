// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel.h"

namespace zavrelo {

Panel::Panel(const QColor& background, QWidget* parent) : QWidget(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    // A disabled panel takes the input from its controls and leaves their colours alone: their
    // disabled colours are their normal ones.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        p.setBrush(QPalette::Disabled, r, p.brush(QPalette::Active, r));
    }
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NoMousePropagation);
    // Takes the focus by Tab and by a click, also one on a label it holds.
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace zavrelo
