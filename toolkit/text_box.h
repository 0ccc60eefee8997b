// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TextBox: the old toolkit's one-line, right-aligned, multi-line text box.

#include <QPlainTextEdit>

namespace zavrelo {

// A one-line, right-aligned, multi-line text box: Enter adds a line break, Tab moves on.
// The box keeps its text exactly as written (Qt's document would turn "\r\n" into "\n") and raises
// changed() only when the text really changes, at once, before a program write returns.
// It always shows one line of its text: the caret's while it has the focus, the first after a
// program write and once the focus has left.
// gotFocus() / lostFocus() follow the window's focus, not its activation, and come in pairs: a
// focus moved by a click while another window is active is reported when the window comes back.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

signals:
    void changed();
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void takeTypedText();
    void endScrollAtLastLine();
    void showFromStart();
    void takeFocus();
    void leaveFocus();

    QString m_text;
    bool m_holdsFocus = false;
};

} // namespace zavrelo
