#include "text_box.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>

namespace zavrelo {
namespace {

// Focus that comes and goes with the window's activation or a popup is no move of the focus.
bool isFocusMove(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    document()->setDocumentMargin(1);
    // A block format's alignment is dropped on setPlainText; the default option is kept.
    document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::takeTypedText);
}

void TextBox::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    {
        const QSignalBlocker quiet(this);
        setPlainText(text);
    }
    emit changed();
}

void TextBox::takeTypedText()
{
    const QString typed = toPlainText();
    if (typed == m_text)
        return;
    m_text = typed;
    emit changed();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (isFocusMove(event))
        emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (isFocusMove(event))
        emit lostFocus();
}

} // namespace zavrelo
