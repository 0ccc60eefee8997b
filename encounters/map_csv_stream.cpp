// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_csv_stream.h"

namespace zavrelo {

// Puts rows that arrive in any order back into table order. Computing threads format their rows in
// add() and store the texts under the mutex, while writeAll() waits for each row in turn. finish()
// must come after the last add(), or the writer may pass over a row still to come.
MapCsvStream::MapCsvStream(const MapRequest& request)
    : m_rows(request)
    , m_texts(static_cast<std::size_t>(request.y.steps))
    , m_ready(static_cast<std::size_t>(request.y.steps), 0)
{
}

void MapCsvStream::add(int row, std::span<const Encounter> cells)
{
    // Formatted before the lock is taken, so threads do not wait for each other's formatting.
    std::string text;
    m_rows.format(row, cells, text);
    {
        std::lock_guard lock(m_mutex);
        m_texts[static_cast<std::size_t>(row)] = std::move(text);
        m_ready[static_cast<std::size_t>(row)] = 1;
    }
    m_added.notify_all();
}

void MapCsvStream::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_added.notify_all();
}

bool MapCsvStream::writeAll(const std::function<bool(std::string_view)>& write)
{
    if (!write(mapCsvHeader))
        return false;
    for (std::size_t row = 0; row < m_ready.size(); ++row) {
        std::string text;
        {
            std::unique_lock lock(m_mutex);
            // After finish() a row that is ready is still written; only a missing one is skipped.
            m_added.wait(lock, [&] { return m_ready[row] != 0 || m_finished; });
            if (m_ready[row] == 0)
                continue;
            // Moved out so that the slow write runs without the lock.
            text = std::move(m_texts[row]);
        }
        if (!write(text))
            return false;
    }
    return true;
}

} // namespace zavrelo
