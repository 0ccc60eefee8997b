// SPDX-License-Identifier: GPL-3.0-or-later

#include "speed_argument.h"

#include "command_line.h"
#include "run_state.h"

#include <array>

namespace zavrelo {
namespace {

const QString speedName = QStringLiteral("speed");
// The speed list's items, in its order.
constexpr std::array speeds{speedMedia, speedMin, speedMax};

} // namespace

void addSpeedOption(CommandLine& commandLine)
{
    commandLine.addOption(QCommandLineOption(
        speedName,
        QStringLiteral("Opens the window on the animation speed S (Velocità animaz.): media, one tick every "
                       "100 ms, for a class; min, every 200 ms; max, every millisecond (what it opens on "
                       "without this option)."),
        QStringLiteral("S")));
}

SpeedArgument speedArgument(const CommandLine& commandLine)
{
    if (!commandLine.isSet(speedName))
        return {};
    const std::string value = commandLine.value(speedName);
    for (const std::string_view speed : speeds)
        if (value == speed)
            return {speed, {}};
    return {std::nullopt, "--speed takes media, min or max, not '" + value + "'"};
}

} // namespace zavrelo
