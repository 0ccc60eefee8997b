// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// ComboBox: the old toolkit's editable drop-down.

#include <QComboBox>

namespace zavrelo {

// An editable drop-down. itemChosen() is raised only when an item of its list is chosen (by the
// mouse, the keys or the wheel); typing, Enter after typing and the focus leaving raise nothing.
// The wheel acts on the list only while it has the focus, and does not give it the focus. In a
// disabled panel the list looks as it does enabled.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(const QStringList& items, const QString& text, QWidget* parent = nullptr);

    // Chooses the item with exactly this text as the user does from the list: it becomes current,
    // and itemChosen() is raised. False, and nothing done, for a text that is no item.
    bool chooseItem(const QString& text);

signals:
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zavrelo
