// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapComputation: a map computed in the background on several threads.

#include "encounter_lanes.h"
#include "encounter_map.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace zavrelo {

// The number of threads a map uses by default: one per core.
int defaultMapThreads();

// Computes a map in the background on several threads, several cells at a time in each
// (runEncounters); the results are the same whatever their number. Rows are handed out in order,
// one at a time, and each thread writes its rows' cells and summaries into the map; a cancel
// takes effect within a few thousand ticks. Destroying the computation cancels it and waits.
class MapComputation {
public:
    struct Callbacks {
        // After each row is computed, on the thread that computed it, possibly on several threads
        // at once: the row and its cells (valid during the call only). A std::bad_alloc from it ends
        // the computation as outOfMemory.
        std::function<void(int row, std::span<const Encounter> cells)> rowDone;
        // Once, on the last thread to end, when the computation has finished or been cancelled:
        // finished() and result() already hold, while wait() may return before this has run.
        // Neither callback may destroy the computation.
        std::function<void()> finished;
        // False when rowDone stores the rows itself: the computation keeps none of them, so that a
        // large map is held once, and result() holds no row nor room for one.
        bool keepRows = true;
        // What each cell works out: LaneWork::Summary where no one reads a cell's closest approach
        // nor its turn, which are then left out where the lanes can leave them out.
        LaneWork work = LaneWork::Everything;
    };

    // Starts at once on `threads` threads (at least 1, at most one per row).
    MapComputation(MapRequest request, int threads, Callbacks callbacks);
    MapComputation(MapRequest request, int threads);
    ~MapComputation();
    MapComputation(const MapComputation&) = delete;
    MapComputation& operator=(const MapComputation&) = delete;

    void cancel();
    bool cancelled() const;
    // The computation ended, as cancelled, for want of memory in a row or in rowDone.
    bool outOfMemory() const { return m_outOfMemory.load(std::memory_order_relaxed); }
    bool finished() const;
    void wait() const;
    // Waits at most `timeout`; true when the computation has finished.
    bool waitFor(std::chrono::milliseconds timeout) const;

    std::uint64_t cellCount() const { return m_map.cellCount(); }
    std::uint64_t cellsDone() const { return m_cellsDone.load(std::memory_order_relaxed); }
    std::uint64_t ticksRun() const { return m_ticksRun.load(std::memory_order_relaxed); }

    // After finished(): the map, every row computed unless the computation was cancelled or kept
    // no rows.
    const EncounterMap& result() const;
    // After finished(): the map moved out, leaving the computation without one.
    EncounterMap takeResult();

private:
    void work();
    void computeRows();

    EncounterMap m_map;
    Callbacks m_callbacks;
    CancelFlag m_cancel{false};
    std::atomic<int> m_nextRow{0};
    std::atomic<std::uint64_t> m_cellsDone{0};
    std::atomic<std::uint64_t> m_ticksRun{0};
    std::atomic<bool> m_outOfMemory{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_ended;
    int m_running = 0;                   // threads still working, under m_mutex
    std::vector<std::jthread> m_threads; // last, so that they are joined before the rest goes
};

// Computes a whole map on `threads` threads and returns it; std::bad_alloc when memory ran out.
EncounterMap computeMap(const MapRequest& request, int threads = defaultMapThreads());

} // namespace zavrelo
