// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include "report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <iostream>

namespace zavrelo::bench {

FirstFrame::FirstFrame(QWidget& window) { window.installEventFilter(this); }

bool FirstFrame::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        // The window is painted before its children and the frame is flushed after them; a queued
        // call runs once all of that is done.
        QMetaObject::invokeMethod(
            this,
            [] {
                // The peak so far: what start-up needed, without what tearing down adds.
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                report("painted", double(usage.ru_maxrss));
                std::cout.flush();
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace zavrelo::bench
