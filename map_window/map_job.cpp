// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_job.h"

#include <new>

namespace zavrelo {

// Gathers the rows of a background computation and hands them to the thread this object lives in.
// Each finished row is copied into m_pending under the mutex, and one queued takeRows() stores all
// that has gathered by then, so a burst of rows costs a single event. When the computation ends, a
// last queued call stores the remaining rows before done() is emitted.
MapJob::MapJob(MapRequest request, int threads, QObject* parent) : QObject(parent), m_map(std::make_shared<EncounterMap>(request))
{
    MapComputation::Callbacks callbacks;
    callbacks.rowDone = [this](int row, std::span<const Encounter> cells) {
        std::lock_guard lock(m_mutex);
        m_pending.emplace_back(row, std::vector<Encounter>(cells.begin(), cells.end()));
        if (!m_takePosted) {
            m_takePosted = true;
            QMetaObject::invokeMethod(this, &MapJob::takeRows, Qt::QueuedConnection);
        }
    };
    callbacks.keepRows = false;
    callbacks.finished = [this] {
        QMetaObject::invokeMethod(
            this,
            [this, end = Clock::now()] {
                takeRows();
                // The end time was captured on the finishing thread, so elapsed() leaves out the
                // wait in the event queue.
                m_end = end;
                m_done = true;
                emit done();
            },
            Qt::QueuedConnection);
    };
    m_computation = std::make_unique<MapComputation>(std::move(request), threads, std::move(callbacks));
}

MapJob::~MapJob() { m_computation.reset(); }

void MapJob::cancel() { m_computation->cancel(); }

std::chrono::milliseconds MapJob::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>((m_done ? m_end : Clock::now()) - m_start);
}

void MapJob::takeRows()
{
    std::vector<std::pair<int, std::vector<Encounter>>> rows;
    {
        // Emptying the queue and clearing the flag under one lock means a row added later posts a
        // new call.
        std::lock_guard lock(m_mutex);
        rows.swap(m_pending);
        m_takePosted = false;
    }
    if (rows.empty())
        return;
    try {
        for (const auto& [row, cells] : rows)
            m_map->setRow(row, cells);
    } catch (const std::bad_alloc&) {
        // A row's counts did not fit: the rows that arrived stay, the computation stops.
        m_outOfMemory = true;
        m_computation->cancel();
    }
    emit rowsArrived();
}

} // namespace zavrelo
