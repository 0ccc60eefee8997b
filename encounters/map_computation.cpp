// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_computation.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>

namespace zavrelo {

int defaultMapThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

MapComputation::MapComputation(MapRequest request, int threads, Callbacks callbacks)
    // Rows handed on are not kept: the map then has no room for them at all.
    : m_map(callbacks.keepRows ? EncounterMap(std::move(request)) : EncounterMap::withoutCells(std::move(request)))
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
        m_cancel.store(true, std::memory_order_relaxed);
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
    m_cancel.store(true, std::memory_order_relaxed);
    for (std::jthread& thread : m_threads)
        thread.join();
}

void MapComputation::work()
{
    try {
        computeRows();
    } catch (const std::bad_alloc&) {
        // A row, or what a callback makes of it, did not fit in memory: the computation ends as
        // cancelled, and says why.
        m_outOfMemory.store(true, std::memory_order_relaxed);
        m_cancel.store(true, std::memory_order_relaxed);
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

void MapComputation::computeRows()
{
    const MapRequest& request = m_map.request();
    const EncounterOptions options{request.ticks, true, &m_cancel};
    std::vector<RunState> states(static_cast<std::size_t>(m_map.columns()));
    std::vector<Encounter> passed(m_callbacks.keepRows ? 0 : states.size()); // a row handed on, not kept
    for (int y = m_nextRow++; y < m_map.rows() && !cancelRequested(&m_cancel); y = m_nextRow++) {
        for (int x = 0; x < m_map.columns(); ++x)
            states[static_cast<std::size_t>(x)] = m_map.cellState(x, y);
        // Each row is written by one thread, in the map's own storage unless the rows go elsewhere;
        // result() waits for them all.
        const std::span<Encounter> row = m_callbacks.keepRows ? m_map.rowStorage(y) : std::span<Encounter>(passed);
        // A row stopped on the way is not a result: it is dropped.
        const bool whole = runEncounters(states, row, options, chosenLanes(), m_callbacks.work) && !cancelRequested(&m_cancel);
        std::uint64_t ticks = 0;
        for (const Encounter& cell : row)
            ticks += static_cast<std::uint64_t>(cell.ticksRun);
        m_ticksRun.fetch_add(ticks, std::memory_order_relaxed);
        if (!whole)
            break;
        m_cellsDone.fetch_add(row.size(), std::memory_order_relaxed);
        if (m_callbacks.keepRows)
            m_map.rowFilled(y);
        if (m_callbacks.rowDone)
            m_callbacks.rowDone(y, row);
    }
}

void MapComputation::cancel() { m_cancel.store(true, std::memory_order_relaxed); }

bool MapComputation::cancelled() const { return cancelRequested(&m_cancel); }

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

EncounterMap MapComputation::takeResult()
{
    if (!finished())
        throw std::logic_error("MapComputation::takeResult: still computing");
    return std::move(m_map);
}

EncounterMap computeMap(const MapRequest& request, int threads)
{
    MapComputation computation(request, threads);
    computation.wait();
    if (computation.outOfMemory())
        throw std::bad_alloc();
    return computation.takeResult();
}

} // namespace zavrelo
