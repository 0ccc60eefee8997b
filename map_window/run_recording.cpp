// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_recording.h"

namespace zavrelo {

// Records runs on a pool of one thread and delivers them through the event loop. request and clear
// both raise m_wanted; a task compares its own number with it before recording and again on
// delivery, so an outdated run is dropped at either point.
RunRecording::RunRecording(QObject* parent) : QObject(parent) { m_pool.setMaxThreadCount(1); }

RunRecording::~RunRecording()
{
    // First, so that tasks still queued return at once and only a run already begun is waited for.
    clear();
    m_pool.waitForDone();
}

void RunRecording::request(const RunState& state, int ticks)
{
    const std::uint64_t number = ++m_wanted;
    m_busy = true;
    m_pool.start([this, state, ticks, number] {
        if (m_wanted != number)
            return;
        RunRecord run = recordRun(state, ticks);
        // Delivered through the event loop; lost with this object if it goes first.
        QMetaObject::invokeMethod(
            this,
            [this, number, run = std::move(run)] {
                if (m_wanted != number)
                    return;
                m_busy = false;
                emit recorded(run);
            },
            Qt::QueuedConnection);
    });
}

void RunRecording::clear()
{
    ++m_wanted;
    m_busy = false;
}

} // namespace zavrelo
