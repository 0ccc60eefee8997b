// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The time a map being computed has left, from the pace its cells have been computed at.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace zavrelo {

// Fed with how far the computation is at each look (a few a second), it measures the pace from
// the first rows on, not from the start (which the threads' start-up and the first rows slow),
// and gives a time left only once its last few estimates agree; from then on it keeps giving one.
class TimeLeft {
public:
    void add(std::uint64_t done, std::uint64_t total, std::chrono::milliseconds elapsed);
    // None before the estimate has settled, and once every cell is done.
    std::optional<std::chrono::milliseconds> estimate() const;

private:
    struct Look {
        std::uint64_t done;
        std::chrono::milliseconds elapsed;
    };
    std::optional<Look> m_first;           // the first look with rows done
    std::vector<double> m_ends;            // the last estimates of the time at the end, in ms from the start
    std::optional<double> m_left;          // ms, from the latest look
    bool m_settled = false;
};

} // namespace zavrelo
