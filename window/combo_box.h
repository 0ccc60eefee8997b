#pragma once

#include <QComboBox>

namespace zavrelo {

// An editable drop-down. itemChosen() is raised only when an item of its list is chosen; typing,
// and Enter after typing, raise nothing.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(const QStringList& items, const QString& text, QWidget* parent = nullptr);

signals:
    void itemChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zavrelo
