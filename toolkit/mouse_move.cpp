// SPDX-License-Identifier: GPL-3.0-or-later

#include "mouse_move.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QWidget>

namespace zavrelo {
namespace {

// Runs the handler first on each move, then decides whether the event goes on to the watched
// object.
class MoveWatcher : public QObject {
public:
    MoveWatcher(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove)
            return false;
        m_handler();
        auto* move = static_cast<QMouseEvent*>(event);
        // A drag goes on to the widget, so its own handling, such as selecting text, keeps
        // working.
        if (move->buttons() != Qt::NoButton)
            return false;
        move->accept();
        return true;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onMouseMove(QWidget* widget, std::function<void()> handler)
{
    // One watcher serves both the widget and a scroll area's viewport; as the widget's child it is
    // deleted with it.
    auto* watcher = new MoveWatcher(widget, std::move(handler));
    // Without tracking, Qt sends moves only while a button is held.
    widget->setMouseTracking(true);
    widget->installEventFilter(watcher);
    // A scroll area gets the mouse over its contents through the viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(watcher);
    }
}

} // namespace zavrelo
