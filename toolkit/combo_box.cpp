// SPDX-License-Identifier: GPL-3.0-or-later

#include "combo_box.h"

#include "access_keys.h"

#include <QLineEdit>
#include <QStylePainter>
#include <QWheelEvent>

namespace zavrelo {

ComboBox::ComboBox(const QStringList& items, const QString& text, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Qt would give a list the focus, and then the choice, for a wheel turned over it in passing.
    setFocusPolicy(Qt::StrongFocus);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    // The list's current item is the one the text names, so the arrow keys move on from there.
    setCurrentIndex(static_cast<int>(items.indexOf(text)));
    setEditText(text);
    // Qt would take Enter, or the focus leaving, on a typed text that matches an item as a choice
    // of that item.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &ComboBox::itemChosen);
}

bool ComboBox::chooseItem(const QString& text)
{
    const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item < 0)
        return false;
    setCurrentIndex(item);
    emit activated(item);
    return true;
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (isAccessKeyChord(event)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// As QComboBox paints, with the enabled look: the style would grey the arrow of a list that its
// disabled panel keeps from the input.
void ComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    painter.setPen(option.palette.color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace zavrelo
