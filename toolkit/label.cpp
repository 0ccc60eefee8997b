// SPDX-License-Identifier: GPL-3.0-or-later

#include "label.h"

#include <QPainter>
#include <QStyle>

namespace zavrelo {

// Shows a plain-text caption whose background is filled always, never, or only while there is a
// caption. The fill setters choose the mode, and setCaption reapplies it after changing the text.
// Painting is left to QLabel until the label is disabled, when the text is drawn here in its
// enabled colours.
Label::Label(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    setText(caption);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    updateFill();
}

void Label::setTextColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor Label::textColour() const { return palette().color(QPalette::WindowText); }

void Label::setOpaque(const QColor& background)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    m_opaqueOnlyWithCaption = false;
    setAutoFillBackground(true);
}

void Label::setTransparent()
{
    m_opaqueOnlyWithCaption = false;
    setAutoFillBackground(false);
}

void Label::setOpaqueOnlyWithCaption(const QColor& background)
{
    setOpaque(background);
    // Must follow setOpaque, which clears this flag and turns the fill on; updateFill then turns
    // it off again if the caption is empty.
    m_opaqueOnlyWithCaption = true;
    updateFill();
}

void Label::updateFill()
{
    if (m_opaqueOnlyWithCaption)
        setAutoFillBackground(!text().isEmpty());
}

// A label takes no input, so being disabled with its panel changes nothing it shows; the style
// would etch disabled text.
void Label::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QPalette colours = palette();
    colours.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
    // The true argument asks the style for enabled text, whatever the label's own state.
    style()->drawItemText(&painter, contentsRect(), flags, colours, true, text(), foregroundRole());
}

} // namespace zavrelo
