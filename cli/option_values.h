// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The values of the tools' options, read one way: whole numbers in a range, file names, files named twice.

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zavrelo {

class CommandLine;

// The values of a tool's options read the one way all our tools read them. Each gives the value,
// or none and in `error` the sentence for bad usage.

// An option that counts `what` ("ticks"): a whole number from `least` to `most`. The sentence
// names the range, unless it is every whole number from 0 up.
std::optional<long> wholeNumberOption(const CommandLine& commandLine, const QString& name, long least, long most,
                                      const char* what, std::string& error);

// The file an option names ("-" among them, for the tools that take it as standard output):
// empty when the option is not given; given with an empty name, it needs a file name.
std::optional<std::string> fileOption(const CommandLine& commandLine, const QString& name, std::string& error);

// "--png and --chart name the same file" for the first two options, in this order, that name the
// same file, however named (a link, "./", a folder's full path); empty when none do. A file that
// is empty is no file.
std::string sameFileProblem(const std::vector<std::pair<QString, std::string>>& files);

} // namespace zavrelo
