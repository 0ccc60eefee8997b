#include "window_driving.h"

#include "combo_box.h"
#include "zavrelo.h"

#include <QCoreApplication>
#include <QTest>

namespace zavrelo::bench {

bool showAndWait(QWidget& widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QCoreApplication::processEvents();
    return true;
}

bool choosePreset(Zavrelo& window, const QString& title)
{
    const int index = window.cmbDataset->findText(title);
    if (index < 0)
        return false;
    window.cmbDataset->setCurrentIndex(index);
    emit window.cmbDataset->activated(index);
    return true;
}

} // namespace zavrelo::bench
