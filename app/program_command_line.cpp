// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_command_line.h"

#include "command_line.h"
#include "language.h"
#include "scale_argument.h"
#include "scenario_arguments.h"
#include "speed_argument.h"

namespace zavrelo {

namespace {

// Reads the animation program's arguments into one ProgramStart, or into an exit status alone. The
// options are declared first, then parsed, then each value is checked in turn, and the first error
// ends the reading. Only when every value is good does the guide option decide which of the two
// kinds of start is returned.
const QString guideName = QStringLiteral("guide");

} // namespace

// Both programs end their help description with this text. ZAVRELO_GUIDE_PATH has to be a string
// literal, as it is joined to its neighbours at compile time.
QString guideHelp()
{
    return QStringLiteral("The classroom guide, in Italian: F1 in the window, or " ZAVRELO_GUIDE_PATH
                          " (guida.pdf beside it, for printing).");
}

ProgramStart readProgramCommandLine(int argc, const char* const* argv)
{
    CommandLine commandLine(programName,
                            QStringLiteral("Animates a probe's gravity-assist encounter with a planet.\n"
                                           "The window opens with the scenario's texts in its boxes, ready for Avvia.\n")
                                + guideHelp());
    commandLine.addOption(QCommandLineOption(guideName, QStringLiteral("Opens the classroom guide instead of the window.")));
    addScaleOption(commandLine);
    addSpeedOption(commandLine);
    addLanguageOption(commandLine);
    addScenario(commandLine);
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, std::nullopt, std::nullopt, std::nullopt};
    const LanguageArgument language = languageArgument(commandLine);
    if (!language.error.empty())
        return {commandLine.badUsage(language.error), std::nullopt, std::nullopt, std::nullopt};
    const ScaleArgument scale = scaleArgument(commandLine);
    if (!scale.error.empty())
        return {commandLine.badUsage(scale.error), std::nullopt, std::nullopt, std::nullopt};
    const SpeedArgument speed = speedArgument(commandLine);
    if (!speed.error.empty())
        return {commandLine.badUsage(speed.error), std::nullopt, std::nullopt, std::nullopt};
    // Not const, so that the texts can be moved into the result at the end.
    ScenarioArguments scenario = scenarioArguments(commandLine, false);
    if (!scenario.error.empty())
        return {commandLine.badUsage(scenario.error), std::nullopt, std::nullopt, std::nullopt};
    if (commandLine.isSet(guideName)) {
        // The language is left out of this test because the guide uses it too: --guide with
        // --language passes, --guide with a valid --speed is bad usage.
        if (scale.scale || speed.speed || scenario.texts)
            return {commandLine.badUsage("--guide opens the guide alone: give it no window option, preset or texts"),
                    std::nullopt, std::nullopt, std::nullopt};
        return {std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, language.language};
    }
    // The values follow the order of ProgramStart's fields, so a field added or moved there
    // changes what each one sets here.
    return {std::nullopt, std::move(scenario.texts), scale.scale, speed.speed, false, language.language};
}

} // namespace zavrelo
