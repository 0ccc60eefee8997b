// SPDX-License-Identifier: GPL-3.0-or-later

#include "mouse_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace zavrelo {
namespace {

// Turns a left press and the release after it into one handler call, with m_pressed carrying the
// press between the two events.
class ClickWatcher : public QObject {
public:
    ClickWatcher(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // A double click calls the handler once: its second press comes as MouseButtonDblClick and
        // passes through, so the second release finds m_pressed false.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (m_pressed) {
            m_pressed = false;
            // The widget that took the press also gets a release outside its box, which is no
            // click.
            if (static_cast<QWidget*>(object)->rect().contains(mouse->position().toPoint()))
                m_handler();
        }
        mouse->accept();
        return true;
    }

private:
    std::function<void()> m_handler;
    bool m_pressed = false;
};

} // namespace

void onClick(QWidget* widget, std::function<void()> handler)
{
    // The widget owns its watcher, so both go together.
    widget->installEventFilter(new ClickWatcher(widget, std::move(handler)));
}

} // namespace zavrelo
