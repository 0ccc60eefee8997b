// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_command.h"

#include "presets.h"
#include "quoted_text.h"

namespace zavrelo {
namespace {

// Reads one required axis. An empty result always comes with `error` set, either here for an
// absent option or from parseAxis's own message prefixed with the option's name, so the caller
// only has to return.
std::optional<Axis> axisValue(const CommandValues& values, std::string_view name, std::string& error)
{
    if (!values.given(name)) {
        error = "--" + std::string(name) + " is missing: a map needs --x and --y";
        return std::nullopt;
    }
    const AxisParse parse = parseAxis(values.valueOf(name));
    if (!parse.axis)
        error = "--" + std::string(name) + ": " + parse.error;
    return parse.axis;
}

} // namespace

// Checks run in sequence and the first that fails sets `error` and ends the reading, so a command
// line with several mistakes reports one at a time. The options are returned only once every check
// has passed.
std::optional<MapOptions> readMapOptions(const CommandValues& values, int defaultThreads, std::string& error)
{
    const ScenarioArguments scenario = scenarioArguments(values, true);
    if (!scenario.texts) {
        error = scenario.error;
        return std::nullopt;
    }
    MapOptions options;
    // The preset pointer is null when the scenario names none; the request then carries an empty
    // id.
    options.request.preset = scenario.preset ? std::string(scenario.preset->id) : std::string();
    options.request.texts = *scenario.texts;

    const std::optional<Axis> x = axisValue(values, mapOption::x, error);
    if (!x)
        return std::nullopt;
    const std::optional<Axis> y = axisValue(values, mapOption::y, error);
    if (!y)
        return std::nullopt;
    // Needs both axes, since it judges the grid they form together; each has already parsed on its
    // own.
    if (std::string problem = gridProblem(*x, *y); !problem.empty()) {
        error = std::move(problem);
        return std::nullopt;
    }
    options.request.x = *x;
    options.request.y = *y;

    options.request.ticks = defaultEncounterTicks;
    if (values.given(mapOption::ticks)) {
        const std::optional<long> ticks = wholeNumberValue(values, mapOption::ticks, 1, maxEncounterTicks, "ticks", error);
        if (!ticks)
            return std::nullopt;
        // The narrowing from long relies on the bounds 1 to maxEncounterTicks passed above.
        options.request.ticks = int(*ticks);
    }
    options.threads = defaultThreads;
    if (values.given(mapOption::threads)) {
        const std::optional<long> threads = wholeNumberValue(values, mapOption::threads, 1, maxMapThreads, "threads", error);
        if (!threads)
            return std::nullopt;
        options.threads = int(*threads);
    }

    // Each option is paired with the address of the field it fills, so one loop reads both files.
    // It has to come before the --colour check, which looks at pngFile.
    for (const auto& [name, file] : {std::pair{mapOption::csv, &options.csvFile}, std::pair{mapOption::png, &options.pngFile}}) {
        std::optional<std::string> given = fileValue(values, name, error);
        if (!given)
            return std::nullopt;
        *file = std::move(*given);
    }
    if (values.given(mapOption::colour)) {
        const std::string what = values.valueOf(mapOption::colour);
        const std::optional<MapColouring> colouring = colouringNamed(what);
        if (!colouring) {
            error = "--colour wants gain, closest, time or turn, not " + quotedValue(what);
            return std::nullopt;
        }
        options.colouring = *colouring;
        // An empty pngFile means that no picture was asked for. Even "--colour gain", the table's
        // first entry, is then refused, and so is "--colour turn" given with --csv alone.
        if (options.pngFile.empty()) {
            error = "--colour chooses the picture's colours: it needs --png";
            return std::nullopt;
        }
    }
    if (values.given(mapOption::language)) {
        const std::string token = values.valueOf(mapOption::language);
        const std::optional<Language> language = languageFromToken(token);
        if (!language) {
            error = languageProblem(token);
            return std::nullopt;
        }
        options.language = *language;
    }
    // Compares the two output files once both are known, each passed with its option's name.
    if (std::string problem = sameFileProblem(
            {{std::string(mapOption::csv), options.csvFile}, {std::string(mapOption::png), options.pngFile}});
        !problem.empty()) {
        error = std::move(problem);
        return std::nullopt;
    }
    return options;
}

} // namespace zavrelo
