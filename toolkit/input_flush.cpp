// SPDX-License-Identifier: GPL-3.0-or-later

#include "input_flush.h"

#include <QCoreApplication>
#include <QEvent>

namespace zavrelo {
namespace {

// Swallows input events through a filter on the application object, installed only for the length
// of one dropPendingInput call. Returning true ends an event before its receiver sees it; paints,
// timers and the rest pass through.
class InputDropper : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void dropPendingInput()
{
    InputDropper dropper;
    QCoreApplication::instance()->installEventFilter(&dropper);
    // Both calls run with the filter in place: first events already posted, then those still
    // waiting in the event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&dropper);
}

} // namespace zavrelo
