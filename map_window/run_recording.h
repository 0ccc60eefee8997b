// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run of a map cell, recorded on a thread of its own for its chart.

#include "run_record.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdint>

namespace zavrelo {

// Records one run at a time away from the window's thread, so that a run of many ticks never holds
// the window up. A new request replaces the one asked before: a run that is no longer wanted is
// dropped when it ends, and one not yet begun is never run.
class RunRecording : public QObject {
    Q_OBJECT
public:
    explicit RunRecording(QObject* parent = nullptr);
    // Waits for the run under way, if any.
    ~RunRecording() override;

    void request(const RunState& state, int ticks);
    // Drops what was asked: no recorded() follows.
    void clear();
    // A run has been asked and has not arrived yet.
    bool busy() const { return m_busy; }

signals:
    // On the window's thread, for the latest request only.
    void recorded(const RunRecord& run);

private:
    QThreadPool m_pool;
    std::atomic<std::uint64_t> m_wanted{0}; // the number of the latest request
    bool m_busy = false;
};

} // namespace zavrelo
