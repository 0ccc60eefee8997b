// SPDX-License-Identifier: GPL-3.0-or-later

#include "scale_argument.h"

#include "command_line.h"
#include "quoted_text.h"
#include "window_scale.h"

#include <charconv>

namespace zavrelo {
namespace {

// Registers the scale option and turns its text into a WindowScale. An absent option gives neither
// scale nor error, a good value gives the scale, and a bad one gives only the error. The text is
// judged by readWindowScale, which needs no command line.
const QString scaleName = QStringLiteral("scale");

} // namespace

void addScaleOption(CommandLine& commandLine)
{
    commandLine.addOption(QCommandLineOption(
        scaleName,
        QStringLiteral("Shows the window F times larger than designed, everything drawn at that size: "
                       "F from 1 to 4 in steps of 0.25, or \"fit\" for the largest step at which the "
                       "whole window fits the screen."),
        QStringLiteral("F")));
}

std::optional<WindowScale> readWindowScale(std::string_view text)
{
    // The factor stays at its default here, so that any two "fit" results compare equal.
    if (text == "fit")
        return WindowScale{true, 1.0};
    // Plain decimal digits only: no sign, blanks, exponent or locale's comma.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    double factor = 0.0;
    // from_chars stops at the first character it cannot use, so the end is checked too: "1.2.5"
    // passes the test of its characters, reads as 1.2 and stops at the second dot, and is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !isWindowScaleStep(factor))
        return std::nullopt;
    return WindowScale{false, factor};
}

ScaleArgument scaleArgument(const CommandLine& commandLine)
{
    if (!commandLine.isSet(scaleName))
        return {};
    const std::string value = commandLine.value(scaleName);
    if (const std::optional<WindowScale> scale = readWindowScale(value))
        return {scale, {}};
    return {std::nullopt, "--scale takes 1 to 4 in steps of 0.25, or fit, not " + quotedValue(value)};
}

} // namespace zavrelo
