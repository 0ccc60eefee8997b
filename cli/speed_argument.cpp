// SPDX-License-Identifier: GPL-3.0-or-later

#include "speed_argument.h"

#include "command_line.h"
#include "speeds.h"

namespace zavrelo {
namespace {

// Registers the speed option and looks its value up among the tokens of the speed list. An absent
// option gives neither speed nor error; an unknown token gives an error that names the accepted
// ones, taken from speedTable so that the message follows the table.
const QString speedName = QStringLiteral("speed");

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
    if (const std::optional<Speed> speed = speedWithToken(value))
        return {speed, {}};
    std::string tokens;
    const std::span<const SpeedInfo> all = speedTable();
    // Commas go before the middle tokens and "or" before the last: a, b and c become "a, b or c".
    for (std::size_t i = 0; i < all.size(); ++i)
        tokens += (i == 0 ? "" : i + 1 < all.size() ? ", " : " or ") + std::string(all[i].token);
    return {std::nullopt, "--speed takes " + tokens + ", not '" + value + "'"};
}

} // namespace zavrelo
