// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_values.h"

#include "presets.h"
#include "quoted_text.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <limits>

namespace zavrelo {
namespace {

// Turns the option values of a command line into checked numbers, file names and a scenario. The
// readers don't print or exit: a refusal comes back as a sentence, in `error` or in the result,
// for the caller to report. The file check works on names already read and asks the file system
// whether two of them meet. The scenario comes either from a preset or from the texts after the
// options, and mixing the two is refused.
ScenarioArguments failure(std::string error) { return {std::nullopt, std::move(error), {}}; }

// The file a name will reach: its folder resolved, links and "." and ".." followed, and the last
// part as given; the name itself where the folder does not exist.
std::string resolvedName(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    // A slash at position 0 keeps "/" as the folder, since an empty path would not resolve; a name
    // with no slash is looked up in ".".
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash == 0 ? 1 : slash);
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (resolved == nullptr)
        return name;
    std::string path = resolved;
    // With a null buffer realpath allocates its answer, so it is freed here once the string holds
    // a copy.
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
    // If just one of the two exists they count as different; names are compared only when stat
    // fails for both.
    if (firstExists || secondExists)
        return firstExists && secondExists && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return resolvedName(a) == resolvedName(b);
}

} // namespace

std::optional<long> wholeNumberValue(const CommandValues& values, std::string_view name, long least, long most,
                                     const char* what, std::string& error)
{
    const std::string text = values.valueOf(name);
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // All of the text must be used up: "12x" stops at the x and is refused, as are an empty text,
    // a leading blank or "+", and a number too large for long.
    if (ec == std::errc() && end == text.data() + text.size() && n >= least && n <= most)
        return n;
    const bool everyWholeNumber = least == 0 && most == std::numeric_limits<long>::max();
    error = "--" + std::string(name) + " wants a whole number of " + what
        + (everyWholeNumber ? std::string() : " from " + std::to_string(least) + " to " + std::to_string(most))
        + ", not " + quotedValue(text);
    return std::nullopt;
}

std::optional<std::string> fileValue(const CommandValues& values, std::string_view name, std::string& error)
{
    // An empty string means the option was left out, while nullopt means an error, so callers must
    // tell the two apart.
    if (!values.given(name))
        return std::string();
    std::string file = values.valueOf(name);
    if (file.empty()) {
        error = "--" + std::string(name) + " needs a file name";
        return std::nullopt;
    }
    return file;
}

std::string sameFileProblem(const std::vector<std::pair<std::string, std::string>>& files)
{
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (!files[i].second.empty() && !files[j].second.empty() && sameFile(files[i].second, files[j].second))
                return "--" + files[i].first + " and --" + files[j].first + " name the same file";
    return {};
}

ScenarioArguments scenarioArguments(const CommandValues& values, bool required)
{
    const std::vector<std::string>& texts = values.texts();
    if (values.given(presetOption)) {
        if (!texts.empty())
            return failure("give either --preset or the eight parameter texts, not both");
        const std::string name = values.valueOf(presetOption);
        if (const Preset* preset = presetNamed(name))
            return {presetTexts(*preset), {}, preset};
        return failure("unknown preset " + quotedValue(name) + ": the presets are " + presetIdList()
                       + " (or their titles)");
    }
    // Neither texts nor error is set here, so absent texts alone do not signal a failure. When a
    // scenario is required, the count check below reports "got 0".
    if (texts.empty() && !required)
        return {};
    if (texts.size() != parameterCount)
        return failure("expected 8 parameter texts, got " + std::to_string(texts.size()));
    ParameterTexts given;
    for (std::size_t i = 0; i < parameterCount; ++i)
        given[i] = texts[i];
    return {given, {}, {}};
}

} // namespace zavrelo
