#include "combo_box.h"

#include <QLineEdit>

namespace zavrelo {

ComboBox::ComboBox(const QStringList& items, const QString& text, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    setEditText(text);
    // Qt would take Enter, or the focus leaving, on a typed text that matches an item as a choice
    // of that item.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &ComboBox::itemChosen);
}

} // namespace zavrelo
