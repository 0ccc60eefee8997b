// SPDX-License-Identifier: GPL-3.0-or-later

#include "speeds.h"

#include "translatable.h"

#include <array>

namespace zavrelo {
namespace {

// The texts are Italian; the Qt layers translate them under the context "Speed".
constexpr std::array<SpeedInfo, 3> table{{
    {Speed::Media, "media", QT_TRANSLATE_NOOP("Speed", "media"), 100},
    {Speed::Min, "min", QT_TRANSLATE_NOOP("Speed", "min"), 200},
    {Speed::Max, "max", QT_TRANSLATE_NOOP("Speed", "max"), 1},
}};

} // namespace

std::span<const SpeedInfo> speedTable() { return table; }

const SpeedInfo& speedInfo(Speed speed)
{
    for (const SpeedInfo& info : table)
        if (info.speed == speed)
            return info;
    return table.front();
}

std::optional<Speed> speedWithToken(std::string_view token)
{
    for (const SpeedInfo& info : table)
        if (info.token == token)
            return info.speed;
    return std::nullopt;
}

} // namespace zavrelo
