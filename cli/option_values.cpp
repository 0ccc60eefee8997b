// SPDX-License-Identifier: GPL-3.0-or-later

#include "option_values.h"

#include "command_line.h"

namespace zavrelo {

// Lets callers that hold option names as QString use the value readers that take std::string.
// Ranges, error texts and results pass through unchanged, so the checking stays in
// wholeNumberValue and fileValue.
std::optional<long> wholeNumberOption(const CommandLine& commandLine, const QString& name, long least, long most,
                                      const char* what, std::string& error)
{
    return wholeNumberValue(commandLine, name.toStdString(), least, most, what, error);
}

std::optional<std::string> fileOption(const CommandLine& commandLine, const QString& name, std::string& error)
{
    return fileValue(commandLine, name.toStdString(), error);
}

} // namespace zavrelo
