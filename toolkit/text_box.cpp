// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box.h"

#include "access_keys.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>

namespace zavrelo {
namespace {

// Focus that goes with the window's deactivation or a popup stays with the box.
bool keepsFocus(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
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
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TextBox::endScrollAtLastLine);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextBox::endScrollAtLastLine);
    // A click in an inactive window moves its focus without focus events; the widget that has it
    // gets the focus when the window is activated again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && now->window() == window())
            leaveFocus();
    });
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
    showFromStart();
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

// Qt counts a line as fitting only with a pixel to spare below the document's margin, which a
// 19-pixel box never has: its scroll range would reach one line past the text, where it shows
// nothing. The top line is never beyond the last line.
void TextBox::endScrollAtLastLine()
{
    QScrollBar* bar = verticalScrollBar();
    const int lastLine = std::max(0, document()->lineCount() - 1);
    if (bar->maximum() > lastLine)
        bar->setMaximum(lastLine);
}

void TextBox::showFromStart()
{
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    takeFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (!keepsFocus(event))
        leaveFocus();
}

void TextBox::takeFocus()
{
    if (m_holdsFocus)
        return;
    m_holdsFocus = true;
    emit gotFocus();
}

void TextBox::leaveFocus()
{
    if (!m_holdsFocus)
        return;
    m_holdsFocus = false;
    showFromStart();
    emit lostFocus();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (isAccessKeyChord(event)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The box shows the caret's line; the wheel does not scroll another one into view.
void TextBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

} // namespace zavrelo
