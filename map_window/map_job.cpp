// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_job.h"

namespace zavrelo {

MapJob::MapJob(MapRequest request, int threads, QObject* parent) : QObject(parent), map_(request)
{
    MapComputation::Callbacks callbacks;
    callbacks.rowDone = [this](int row, std::span<const Encounter> cells) {
        std::lock_guard lock(mutex_);
        pending_.emplace_back(row, std::vector<Encounter>(cells.begin(), cells.end()));
        if (!takePosted_) {
            takePosted_ = true;
            QMetaObject::invokeMethod(this, &MapJob::takeRows, Qt::QueuedConnection);
        }
    };
    callbacks.finished = [this] {
        QMetaObject::invokeMethod(
            this,
            [this, end = Clock::now()] {
                takeRows();
                end_ = end;
                done_ = true;
                emit done();
            },
            Qt::QueuedConnection);
    };
    computation_ = std::make_unique<MapComputation>(std::move(request), threads, std::move(callbacks));
}

MapJob::~MapJob() { computation_.reset(); }

void MapJob::cancel() { computation_->cancel(); }

std::chrono::milliseconds MapJob::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>((done_ ? end_ : Clock::now()) - start_);
}

void MapJob::takeRows()
{
    std::vector<std::pair<int, std::vector<Encounter>>> rows;
    {
        std::lock_guard lock(mutex_);
        rows.swap(pending_);
        takePosted_ = false;
    }
    if (rows.empty())
        return;
    for (const auto& [row, cells] : rows)
        map_.setRow(row, cells);
    emit rowsArrived();
}

} // namespace zavrelo
