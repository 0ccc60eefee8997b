// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_driving.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace zavrelo::bench {

// Gives false if the window is not exposed in time; otherwise handles pending events before
// returning.
bool showAndWait(QWidget& widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QCoreApplication::processEvents();
    return true;
}

} // namespace zavrelo::bench
