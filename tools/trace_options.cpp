// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace_options.h"

#include "command_line.h"
#include "language.h"
#include "option_values.h"
#include "presets.h"
#include "scenario_arguments.h"

#include <limits>

namespace zavrelo {
namespace {

// Reads the trace program's command line into a TraceStart: an exit status when the program is
// already done, else the options and the language of a run. The constants below name the options
// both where TraceCommandLine declares them and where readTraceCommandLine looks them up. The
// checks go from the language through the ticks and the output files to the scenario, and the
// first problem ends the reading with the status badUsage returns.
const QString ticksName = QStringLiteral("ticks");
const QString armedName = QStringLiteral("armed");
const QString pngName = QStringLiteral("png");
const QString windowName = QStringLiteral("window");
const QString chartName = QStringLiteral("chart");
const QString vectorsName = QStringLiteral("vectors");
const QString worksheetName = QStringLiteral("worksheet");

// Construction alone declares the options, so reading the arguments and printing the usage work
// from the same set.
class TraceCommandLine : public CommandLine {
public:
    TraceCommandLine()
        : CommandLine(traceProgram,
                      QStringLiteral("Runs a Zavrelo encounter without a window and prints one CSV row per tick."))
    {
        addScenario(*this, Presence::Required);
        // The default shown is taken from a fresh TraceOptions, so the help follows a change of
        // that default.
        addOption(QCommandLineOption(ticksName, QStringLiteral("Runs N ticks at most (%1).").arg(TraceOptions().ticks),
                                     QStringLiteral("N")));
        addOption(QCommandLineOption(armedName, QStringLiteral("Prints the armed run state instead.")));
        addOption(QCommandLineOption(
            pngName, QStringLiteral("Plays the run in the window, offscreen, and saves its plot view as a PNG instead (- for standard output)."),
            QStringLiteral("FILE")));
        addOption(QCommandLineOption(
            windowName,
            QStringLiteral("Plays the run in the window, offscreen, and saves the whole window above its status bar "
                           "(whose clock would date the picture) as a PNG instead."),
            QStringLiteral("FILE")));
        addOption(QCommandLineOption(
            chartName,
            QStringLiteral("Draws the run's speeds and distance to the planet, tick by tick, as a PNG chart instead "
                           "(1 to %1 ticks).")
                .arg(maxChartTicks),
            QStringLiteral("FILE")));
        addOption(QCommandLineOption(
            vectorsName,
            QStringLiteral("Draws the encounter's velocity diagram as a PNG instead: the planet's velocity, the probe's "
                           "before the entry and after the exit, and both relative to the planet (1 to %1 ticks).")
                .arg(maxChartTicks),
            QStringLiteral("FILE")));
        addOption(QCommandLineOption(
            worksheetName,
            QStringLiteral("Writes a worksheet for a class as a two-page A4 PDF instead: the run's picture and chart, "
                           "its eight numbers and its questions, with the answers, worked out by the program, on the "
                           "second page. The picture shows the encounter to its end, whatever --ticks says."),
            QStringLiteral("FILE")));
        addLanguageOption(*this);
    }
};

} // namespace

// Later checks depend on values stored by earlier ones, so the order of the steps matters: the
// ticks and armedOnly must be set before the files are checked against them.
TraceStart readTraceCommandLine(int argc, const char* const* argv)
{
    TraceCommandLine commandLine;
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, {}};

    const LanguageArgument language = languageArgument(commandLine);
    if (!language.error.empty())
        return {commandLine.badUsage(language.error), {}};
    TraceOptions options;
    std::string error;
    if (commandLine.isSet(ticksName)) {
        // Zero is accepted here, since only the chart and the velocity diagram need at least one
        // tick; they are checked further down.
        const std::optional<long> ticks
            = wholeNumberOption(commandLine, ticksName, 0, std::numeric_limits<long>::max(), "ticks", error);
        if (!ticks)
            return {commandLine.badUsage(error), {}};
        options.ticks = *ticks;
    }
    options.armedOnly = commandLine.isSet(armedName);
    // Each pair ties an option's name to the member that receives its file name. An empty member
    // afterwards means that this output was not asked for.
    for (const auto& [name, file] : {std::pair{pngName, &options.pngFile}, std::pair{windowName, &options.windowFile},
                                     std::pair{chartName, &options.chartFile},
                                     std::pair{vectorsName, &options.vectorsFile},
                                     std::pair{worksheetName, &options.worksheetFile}}) {
        std::optional<std::string> given = fileOption(commandLine, name, error);
        if (!given)
            return {commandLine.badUsage(error), {}};
        *file = std::move(*given);
        // With --armed --png run.png, pngFile has just become "run.png" and armedOnly is true, so
        // the reading stops here and names --png.
        if (!file->empty() && options.armedOnly)
            return {commandLine.badUsage("give either --armed or --" + name.toStdString() + ", not both"), {}};
    }
    // Compares the outputs with one another, so it has to wait until the loop has filled in all
    // five names.
    if (std::string problem = sameFileProblem(
            {{pngName.toStdString(), options.pngFile}, {windowName.toStdString(), options.windowFile},
             {chartName.toStdString(), options.chartFile}, {vectorsName.toStdString(), options.vectorsFile},
             {worksheetName.toStdString(), options.worksheetFile}});
        !problem.empty())
        return {commandLine.badUsage(problem), {}};
    // Tests the ticks in force, given or default. For example, --ticks 0 --chart run.png passes
    // the range check above and is refused here, while --ticks 0 --png run.png goes on.
    for (const auto& [name, file] : {std::pair{chartName, &options.chartFile}, std::pair{vectorsName, &options.vectorsFile}})
        if (!file->empty() && (options.ticks < 1 || options.ticks > maxChartTicks))
            return {commandLine.badUsage("--" + name.toStdString() + " draws from 1 to " + std::to_string(maxChartTicks)
                                         + " ticks"),
                    {}};

    const ScenarioArguments scenario = scenarioArguments(commandLine, true);
    if (!scenario.texts)
        return {commandLine.badUsage(scenario.error), {}};
    options.texts = *scenario.texts;
    // The preset pointer is null when the scenario did not come from a preset, and the title then
    // stays empty.
    options.presetTitle = scenario.preset ? std::string(scenario.preset->title) : std::string();
    // Only this return passes on the language that was read; the early ones leave that member at
    // its default.
    return {std::nullopt, options, language.language};
}

// Builds a command line of its own and reads no arguments, so it can be called without a prior
// readTraceCommandLine.
std::string traceUsage() { return TraceCommandLine().usage(); }

} // namespace zavrelo
