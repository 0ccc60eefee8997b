// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_computation.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace zavrelo {

int defaultMapThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

MapComputation::MapComputation(MapRequest request, int threads, Callbacks callbacks)
    : m_map(std::move(request))
    , m_callbacks(std::move(callbacks))
{
    const int count = std::clamp(threads, 1, m_map.rows());
    m_running = count;
    m_threads.reserve(static_cast<std::size_t>(count));
    try {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // No more threads to be had: those started stop at once, rather than compute the whole
        // map before the failure reaches the caller.
        m_stop.request_stop();
        m_threads.clear();
        throw;
    }
}

MapComputation::MapComputation(MapRequest request, int threads)
    : MapComputation(std::move(request), threads, Callbacks{})
{
}

MapComputation::~MapComputation()
{
    m_stop.request_stop();
    for (std::jthread& thread : m_threads)
        thread.join();
}

void MapComputation::work()
{
    const MapRequest& request = m_map.request();
    const EncounterOptions options{request.ticks, true, m_stop.get_token()};
    std::vector<Encounter> row(static_cast<std::size_t>(m_map.columns()));
    for (int y = m_nextRow++; y < m_map.rows() && !m_stop.stop_requested(); y = m_nextRow++) {
        std::uint64_t ticks = 0;
        bool whole = true;
        for (int x = 0; x < m_map.columns() && whole; ++x) {
            const Encounter cell = runEncounter(m_map.cellState(x, y), options);
            // A cell stopped on the way is not a result: the row is dropped.
            whole = !m_stop.stop_requested();
            row[static_cast<std::size_t>(x)] = cell;
            ticks += static_cast<std::uint64_t>(cell.ticksRun);
            m_cellsDone.fetch_add(1, std::memory_order_relaxed);
        }
        m_ticksRun.fetch_add(ticks, std::memory_order_relaxed);
        if (!whole)
            break;
        if (m_callbacks.keepRows) {
            // One row at a time: the first one stored makes room for all. result() waits for them all.
            std::lock_guard lock(m_storing);
            m_map.setRow(y, row);
        }
        if (m_callbacks.rowDone)
            m_callbacks.rowDone(y, row);
    }

    bool last = false;
    {
        std::lock_guard lock(m_mutex);
        last = --m_running == 0;
    }
    if (last) {
        // Notified before the callback, so that a waiter does not depend on it.
        m_ended.notify_all();
        if (m_callbacks.finished)
            m_callbacks.finished();
    }
}

void MapComputation::cancel() { m_stop.request_stop(); }

bool MapComputation::cancelled() const { return m_stop.stop_requested(); }

bool MapComputation::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_running == 0;
}

void MapComputation::wait() const
{
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_running == 0; });
}

bool MapComputation::waitFor(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_ended.wait_for(lock, timeout, [this] { return m_running == 0; });
}

const EncounterMap& MapComputation::result() const
{
    if (!finished())
        throw std::logic_error("MapComputation::result: still computing");
    return m_map;
}

EncounterMap computeMap(const MapRequest& request, int threads)
{
    MapComputation computation(request, threads);
    computation.wait();
    return computation.result();
}

} // namespace zavrelo
