// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The animation's speeds: the items of its speed list and the interval between ticks each gives.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zavrelo {

enum class Speed { Media, Min, Max };

struct SpeedInfo {
    Speed speed;
    std::string_view token; // what --speed and the web page's links take
    std::string_view text;  // the item of the speed list, as the list shows it
    std::int16_t interval;  // ms from one tick to the next
};

// The three, in the order of the speed list.
std::span<const SpeedInfo> speedTable();

const SpeedInfo& speedInfo(Speed speed);

// The speed a command line names, compared exactly.
std::optional<Speed> speedWithToken(std::string_view token);

} // namespace zavrelo
