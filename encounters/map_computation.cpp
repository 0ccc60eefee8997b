// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_computation.h"

#include <algorithm>
#include <stdexcept>

namespace zavrelo {

int defaultMapThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

MapComputation::MapComputation(MapRequest request, int threads, Callbacks callbacks)
    : map_(std::move(request))
    , callbacks_(std::move(callbacks))
{
    const int count = std::clamp(threads, 1, map_.rows());
    running_ = count;
    threads_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        threads_.emplace_back([this] { work(); });
}

MapComputation::~MapComputation()
{
    stop_.request_stop();
    for (std::jthread& thread : threads_)
        thread.join();
}

void MapComputation::work()
{
    const MapRequest& request = map_.request();
    const EncounterOptions options{request.ticks, true, stop_.get_token()};
    std::vector<Encounter> row(static_cast<std::size_t>(map_.columns()));
    for (int y = nextRow_++; y < map_.rows() && !stop_.stop_requested(); y = nextRow_++) {
        std::uint64_t ticks = 0;
        bool whole = true;
        for (int x = 0; x < map_.columns() && whole; ++x) {
            const Encounter cell = runEncounter(map_.cellState(x, y), options);
            // A cell stopped on the way is not a result: the row is dropped.
            whole = !stop_.stop_requested();
            row[static_cast<std::size_t>(x)] = cell;
            ticks += static_cast<std::uint64_t>(cell.ticksRun);
            cellsDone_.fetch_add(1, std::memory_order_relaxed);
        }
        ticksRun_.fetch_add(ticks, std::memory_order_relaxed);
        if (!whole)
            break;
        map_.setRow(y, row); // each row is written by one thread; result() waits for them all
        if (callbacks_.rowDone)
            callbacks_.rowDone(y, row);
    }

    bool last = false;
    {
        std::lock_guard lock(mutex_);
        last = --running_ == 0;
    }
    if (last) {
        // Notified before the callback, so that a waiter does not depend on it.
        ended_.notify_all();
        if (callbacks_.finished)
            callbacks_.finished();
    }
}

void MapComputation::cancel() { stop_.request_stop(); }

bool MapComputation::cancelled() const { return stop_.stop_requested(); }

bool MapComputation::finished() const
{
    std::lock_guard lock(mutex_);
    return running_ == 0;
}

void MapComputation::wait() const
{
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return running_ == 0; });
}

bool MapComputation::waitFor(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

const EncounterMap& MapComputation::result() const
{
    if (!finished())
        throw std::logic_error("MapComputation::result: still computing");
    return map_;
}

EncounterMap computeMap(const MapRequest& request, int threads)
{
    MapComputation computation(request, threads);
    computation.wait();
    return computation.result();
}

} // namespace zavrelo
