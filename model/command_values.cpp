// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_values.h"

#include "presets.h"

#include <charconv>
#include <limits>

namespace zavrelo {
namespace {

ScenarioArguments failure(std::string error) { return {std::nullopt, std::move(error), {}}; }

} // namespace

std::optional<long> wholeNumberValue(const CommandValues& values, std::string_view name, long least, long most,
                                     const char* what, std::string& error)
{
    const std::string text = values.valueOf(name);
    long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size() && n >= least && n <= most)
        return n;
    const bool everyWholeNumber = least == 0 && most == std::numeric_limits<long>::max();
    error = "--" + std::string(name) + " wants a whole number of " + what
        + (everyWholeNumber ? std::string() : " from " + std::to_string(least) + " to " + std::to_string(most))
        + ", not '" + text + "'";
    return std::nullopt;
}

std::optional<std::string> fileValue(const CommandValues& values, std::string_view name, std::string& error)
{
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
            if (!files[i].second.empty() && files[i].second == files[j].second)
                return "--" + files[i].first + " and --" + files[j].first + " name the same file";
    return {};
}

ScenarioArguments scenarioArguments(const CommandValues& values, bool required)
{
    const std::vector<std::string>& texts = values.texts();
    if (values.given(presetOption)) {
        if (!texts.empty())
            return failure("give either --preset or the eight parameter texts, not both");
        const std::string title = values.valueOf(presetOption);
        for (const Preset& preset : presets())
            if (preset.title == title)
                return {presetTexts(preset), {}, title};
        return failure("unknown preset '" + title + "'");
    }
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
