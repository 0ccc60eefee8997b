// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The values of the tools' options by their Qt names, read as command_values.h reads them.

#include "command_values.h"

#include <QString>

#include <optional>
#include <string>

namespace zavrelo {

class CommandLine;

// wholeNumberValue and fileValue for options named as the parser names them.
std::optional<long> wholeNumberOption(const CommandLine& commandLine, const QString& name, long least, long most,
                                      const char* what, std::string& error);
std::optional<std::string> fileOption(const CommandLine& commandLine, const QString& name, std::string& error);

} // namespace zavrelo
