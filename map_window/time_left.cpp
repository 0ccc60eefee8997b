// SPDX-License-Identifier: GPL-3.0-or-later

#include "time_left.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

// The pace is measured over at least this long, and the estimates compared over this many looks.
constexpr std::chrono::milliseconds measuredFor(500);
constexpr std::size_t compared = 4;
// Agreeing: the ends they foresee lie within this share of the time left, or within a second.
constexpr double agreement = 0.15;

} // namespace

void TimeLeft::add(std::uint64_t done, std::uint64_t total, std::chrono::milliseconds elapsed)
{
    m_left.reset();
    if (done >= total) {
        m_ends.clear();
        return;
    }
    if (!m_first) {
        if (done > 0)
            m_first = Look{done, elapsed};
        return;
    }
    const double time = double((elapsed - m_first->elapsed).count());
    if (elapsed - m_first->elapsed < measuredFor || done <= m_first->done)
        return;
    const double left = double(total - done) * time / double(done - m_first->done);
    m_left = left;
    m_ends.push_back(double(elapsed.count()) + left);
    if (m_ends.size() > compared)
        m_ends.erase(m_ends.begin());
    if (m_ends.size() == compared) {
        const auto [lo, hi] = std::minmax_element(m_ends.begin(), m_ends.end());
        if (*hi - *lo <= std::max(1000.0, agreement * left))
            m_settled = true;
    }
}

std::optional<std::chrono::milliseconds> TimeLeft::estimate() const
{
    if (!m_settled || !m_left)
        return std::nullopt;
    return std::chrono::milliseconds(std::llround(*m_left));
}

} // namespace zavrelo
