// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the map window's benchmarks share: an axis typed into the form, the event loop run until
// something has happened, a count of a widget's paints and the longest gap between the loop's passes.

#include "map_entries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <algorithm>

#include <functional>

namespace zavrelo::bench {

inline AxisEntry axis(Parameter parameter, const char* from, const char* to, const char* steps)
{
    return {parameter, QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(steps)};
}

// Whether the event loop brought `done` about within `limit` ms.
inline bool waitFor(const std::function<bool()>& done, qint64 limit)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limit)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Counts the paints of the widget it filters.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The longest gap between the event loop's passes, stamped by a 1 ms timer, in ms.
class LoopStamps {
public:
    LoopStamps()
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_timer.start();
    }
    // From now on, as if the loop had just passed: what came before is no gap.
    void skip() { m_last = m_clock.nsecsElapsed(); }
    void restart()
    {
        skip();
        m_longest = 0;
    }
    double longestMs() const { return double(m_longest) / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace zavrelo::bench
