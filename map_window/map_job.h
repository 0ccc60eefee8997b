// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapJob: one map computed in the background and handed row by row to the window.

#include "map_computation.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zavrelo {

// One map as the window shows it while it is computed in the background. The computation's
// threads hand each row over and keep none; the rows reach the window's thread through one queued
// call at a time, however fast they come, and are stored there once, in the map the window draws.
class MapJob : public QObject {
    Q_OBJECT
public:
    // Starts at once on `threads` threads.
    MapJob(MapRequest request, int threads, QObject* parent = nullptr);
    // Cancels and waits for the threads: a few milliseconds.
    ~MapJob() override;

    // The rows arrived so far.
    const EncounterMap& map() const { return *m_map; }
    // The same, to be shared once the job is done, when nothing writes it any more.
    std::shared_ptr<const EncounterMap> sharedMap() const { return m_map; }

    void cancel();
    bool wasCancelled() const { return m_computation->cancelled(); }
    // The computation stopped, as cancelled, for want of memory: in a row, or here as it arrived.
    bool outOfMemory() const { return m_outOfMemory || m_computation->outOfMemory(); }
    // True once done() has been emitted: every row has arrived, or the computation was cancelled.
    bool isDone() const { return m_done; }

    // Cells the threads have computed, also in rows that have not arrived yet.
    std::uint64_t cellsDone() const { return m_computation->cellsDone(); }
    std::uint64_t cellCount() const { return m_map->cellCount(); }
    // From the start to now, or to the end once done.
    std::chrono::milliseconds elapsed() const;

signals:
    void rowsArrived();
    void done();

private:
    void takeRows();

    using Clock = std::chrono::steady_clock;
    std::shared_ptr<EncounterMap> m_map;
    Clock::time_point m_start = Clock::now();
    Clock::time_point m_end;
    bool m_done = false;
    bool m_outOfMemory = false;

    std::mutex m_mutex;
    std::vector<std::pair<int, std::vector<Encounter>>> m_pending; // under m_mutex
    bool m_takePosted = false;                                     // under m_mutex

    std::unique_ptr<MapComputation> m_computation; // last: its threads end before the rest goes
};

} // namespace zavrelo
