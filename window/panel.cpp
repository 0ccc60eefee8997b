#include "panel.h"

namespace zavrelo {

Panel::Panel(const QColor& background, QWidget* parent) : QWidget(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NoMousePropagation);
    // Takes the focus by Tab and by a click, also one on a label it holds.
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace zavrelo
