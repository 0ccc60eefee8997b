// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_window_command_line.h"

#include "command_line.h"
#include "program_command_line.h"
#include "quoted_text.h"

namespace zavrelo {

// Turns the map program's arguments into either an exit status or a start-up language. Each check
// returns at once, so the first problem found is the one reported, and a stray text is reported
// before a bad language.
MapWindowStart readMapWindowCommandLine(int argc, const char* const* argv)
{
    CommandLine commandLine(mapWindowProgramName,
                            QStringLiteral("Opens the map of encounters, \"Zavrelo — mappa degli incontri\": for which "
                                           "starts the probe gains speed, where it crashes, where it misses the planet.\n")
                                + guideHelp());
    addLanguageOption(commandLine);
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, std::nullopt};
    if (!commandLine.texts().empty())
        return {commandLine.badUsage("unexpected argument " + quotedValue(commandLine.texts().front())), std::nullopt};
    const LanguageArgument language = languageArgument(commandLine);
    if (!language.error.empty())
        return {commandLine.badUsage(language.error), std::nullopt};
    // An empty language differs from Italian: the caller sets the application up in Italian but
    // hands the window the empty value, so that its last choice applies.
    return {std::nullopt, language.given ? std::optional(language.language) : std::nullopt};
}

} // namespace zavrelo
