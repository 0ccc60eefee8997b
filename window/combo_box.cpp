#include "combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zavrelo {

ComboBox::ComboBox(const QStringList& items, const QString& text, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    setEditText(text);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &ComboBox::itemChosen);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Qt would take Enter on a typed text that matches an item as a choice of that item.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace zavrelo
