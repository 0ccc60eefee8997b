#include "combo_box.h"

#include "access_keys.h"

#include <QLineEdit>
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

} // namespace zavrelo
