// SPDX-License-Identifier: GPL-3.0-or-later

#include "option_values.h"

#include "command_line.h"
#include "quoted_text.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <limits>

namespace zavrelo {

std::optional<long> wholeNumberOption(const CommandLine& commandLine, const QString& name, long least, long most,
                                      const char* what, std::string& error)
{
    const std::string text = commandLine.value(name);
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size() && n >= least && n <= most)
        return n;
    const bool everyWholeNumber = least == 0 && most == std::numeric_limits<long>::max();
    error = "--" + name.toStdString() + " wants a whole number of " + what
        + (everyWholeNumber ? std::string() : " from " + std::to_string(least) + " to " + std::to_string(most))
        + ", not " + quotedValue(text);
    return std::nullopt;
}

std::optional<std::string> fileOption(const CommandLine& commandLine, const QString& name, std::string& error)
{
    if (!commandLine.isSet(name))
        return std::string();
    std::string file = commandLine.value(name);
    if (file.empty()) {
        error = "--" + name.toStdString() + " needs a file name";
        return std::nullopt;
    }
    return file;
}

namespace {

// The file a name will reach: its folder resolved, links and "." and ".." followed, and the last
// part as given; the name itself where the folder does not exist.
std::string resolvedName(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash == 0 ? 1 : slash);
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (resolved == nullptr)
        return name;
    std::string path = resolved;
    std::free(resolved);
    return path + "/" + last;
}

// One file under two names: the same device and inode for files that exist ("out.png" and a link
// to it), the same resolved name for those still to be made ("out.png" and "./out.png"). "-" is
// standard output, the same only as itself.
bool sameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    if (a == "-" || b == "-")
        return false;
    struct stat first {};
    struct stat second {};
    const bool firstExists = ::stat(a.c_str(), &first) == 0;
    const bool secondExists = ::stat(b.c_str(), &second) == 0;
    if (firstExists || secondExists)
        return firstExists && secondExists && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return resolvedName(a) == resolvedName(b);
}

} // namespace

std::string sameFileProblem(const std::vector<std::pair<QString, std::string>>& files)
{
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (!files[i].second.empty() && !files[j].second.empty() && sameFile(files[i].second, files[j].second))
                return "--" + files[i].first.toStdString() + " and --" + files[j].first.toStdString()
                    + " name the same file";
    return {};
}

} // namespace zavrelo
