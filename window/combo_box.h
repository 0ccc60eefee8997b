#pragma once

#include <QComboBox>

namespace zavrelo {

// An editable drop-down. itemChosen() is raised only when an item of its list is chosen; typing,
// Enter after typing and the focus leaving raise nothing.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(const QStringList& items, const QString& text, QWidget* parent = nullptr);

signals:
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zavrelo
