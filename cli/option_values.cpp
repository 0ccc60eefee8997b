// SPDX-License-Identifier: GPL-3.0-or-later

#include "option_values.h"

#include "command_line.h"

#include <charconv>
#include <limits>

namespace zavrelo {

// Reads option values out of a parsed CommandLine and words what is wrong with bad ones. Both
// readers return no value and fill `error` on failure, and leave `error` untouched on success. The
// comparison of file names works on texts already read and never looks at the disk.
std::optional<long> wholeNumberOption(const CommandLine& commandLine, const QString& name, long least, long most,
                                      const char* what, std::string& error)
{
    const std::string text = commandLine.value(name);
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use: "12x" gives 12 without an error, and
    // only `end` shows the rest.
    if (ec == std::errc() && end == text.data() + text.size() && n >= least && n <= most)
        return n;
    const bool everyWholeNumber = least == 0 && most == std::numeric_limits<long>::max();
    error = "--" + name.toStdString() + " wants a whole number of " + what
        + (everyWholeNumber ? std::string() : " from " + std::to_string(least) + " to " + std::to_string(most))
        + ", not '" + text + "'";
    return std::nullopt;
}

std::optional<std::string> fileOption(const CommandLine& commandLine, const QString& name, std::string& error)
{
    // An empty name stands for an option left out; nullopt is kept for one given without a name.
    if (!commandLine.isSet(name))
        return std::string();
    std::string file = commandLine.value(name);
    if (file.empty()) {
        error = "--" + name.toStdString() + " needs a file name";
        return std::nullopt;
    }
    return file;
}

std::string sameFileProblem(const std::vector<std::pair<QString, std::string>>& files)
{
    // j starts after i, so no entry meets itself and the earlier option is named first.
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (!files[i].second.empty() && files[i].second == files[j].second)
                return "--" + files[i].first.toStdString() + " and --" + files[j].first.toStdString()
                    + " name the same file";
    return {};
}

} // namespace zavrelo
