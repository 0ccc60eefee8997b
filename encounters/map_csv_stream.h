// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapCsvStream: a map's CSV table written in order while threads compute its rows.

#include "map_report.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zavrelo {

// A map's CSV table written while the map is computed: each row is formatted on the thread that
// computed it, and one writer emits the rows in order as they are ready.
class MapCsvStream {
public:
    explicit MapCsvStream(const MapRequest& request);

    // A computed row, from any thread; each row at most once.
    void add(int row, std::span<const Encounter> cells);
    // No more rows will be added.
    void finish();
    // Hands the header and then each row, in order, to `write` as it is added, until finish();
    // a row never added is left out. Stops and returns false as soon as `write` does.
    bool writeAll(const std::function<bool(std::string_view)>& write);

private:
    MapCsvRows m_rows;
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::vector<std::string> m_texts; // under m_mutex, with m_ready
    std::vector<unsigned char> m_ready;
    bool m_finished = false;
};

} // namespace zavrelo
