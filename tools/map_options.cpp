// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_options.h"

#include "command_line.h"
#include "map_computation.h"
#include "option_values.h"
#include "parameters.h"
#include "scenario_arguments.h"

namespace zavrelo {
namespace {

const QString xName = QStringLiteral("x");
const QString yName = QStringLiteral("y");
const QString ticksName = QStringLiteral("ticks");
const QString threadsName = QStringLiteral("threads");
const QString csvName = QStringLiteral("csv");
const QString pngName = QStringLiteral("png");
const QString colourName = QStringLiteral("colour");

class MapCommandLine : public CommandLine {
public:
    MapCommandLine()
        : CommandLine(mapProgram,
                      QStringLiteral("Computes a map of encounters over two of a scenario's parameters: one run for "
                                     "each pair of values, with how it ends and what the probe gains."))
    {
        addScenario(*this, Presence::Required);
        const QString axis = QStringLiteral("NAME=FROM:TO:STEPS");
        QStringList names;
        for (const ParameterInfo& info : parameterTable())
            names << QString::fromUtf8(info.name.data(), qsizetype(info.name.size()));
        const QString values
            = QStringLiteral(" STEPS values (%1 to %2) from FROM to TO, both included; NAME is one of %3.")
                  .arg(minAxisSteps)
                  .arg(maxAxisSteps)
                  .arg(names.join(QStringLiteral(", ")));
        addOption(QCommandLineOption(xName, QStringLiteral("The parameter along the map's width:") + values, axis),
                  Presence::Required);
        addOption(QCommandLineOption(yName, QStringLiteral("The parameter along its height, likewise."), axis),
                  Presence::Required);
        addOption(QCommandLineOption(
            ticksName, QStringLiteral("Runs each encounter for N ticks at most (%1; 1 to %2).").arg(defaultEncounterTicks).arg(maxEncounterTicks),
            QStringLiteral("N")));
        addOption(QCommandLineOption(
            threadsName, QStringLiteral("Computes on N threads (one per core: %1).").arg(defaultMapThreads()),
            QStringLiteral("N")));
        addOption(QCommandLineOption(
            csvName, QStringLiteral("Writes one CSV row per cell into FILE (- for standard output)."),
            QStringLiteral("FILE")));
        addOption(QCommandLineOption(pngName, QStringLiteral("Draws the map as a PNG picture into FILE."),
                                     QStringLiteral("FILE")));
        addOption(QCommandLineOption(colourName,
            QStringLiteral("What the picture's colours show: gain (the default), closest (the closest approach, in "
                           "units), time (the ticks in the sphere) or turn (a fly-by's turn, in degrees)."),
            QStringLiteral("WHAT")));
    }

    std::optional<Axis> axis(const QString& name, std::string& error) const
    {
        if (!isSet(name)) {
            error = "--" + name.toStdString() + " is missing: a map needs --x and --y";
            return std::nullopt;
        }
        const AxisParse parse = parseAxis(value(name));
        if (!parse.axis)
            error = "--" + name.toStdString() + ": " + parse.error;
        return parse.axis;
    }
};

} // namespace

MapStart readMapCommandLine(int argc, const char* const* argv)
{
    MapCommandLine commandLine;
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, {}};
    const auto bad = [&commandLine](const std::string& problem) { return MapStart{commandLine.badUsage(problem), {}}; };

    const ScenarioArguments scenario = scenarioArguments(commandLine, true);
    if (!scenario.texts)
        return bad(scenario.error);
    MapOptions options;
    options.request.title = scenario.presetTitle;
    options.request.texts = *scenario.texts;

    std::string error;
    const std::optional<Axis> x = commandLine.axis(xName, error);
    if (!x)
        return bad(error);
    const std::optional<Axis> y = commandLine.axis(yName, error);
    if (!y)
        return bad(error);
    if (std::string problem = gridProblem(*x, *y); !problem.empty())
        return bad(problem);
    options.request.x = *x;
    options.request.y = *y;

    options.request.ticks = defaultEncounterTicks;
    if (commandLine.isSet(ticksName)) {
        const std::optional<long> ticks = wholeNumberOption(commandLine, ticksName, 1, maxEncounterTicks, "ticks", error);
        if (!ticks)
            return bad(error);
        options.request.ticks = int(*ticks);
    }
    options.threads = defaultMapThreads();
    if (commandLine.isSet(threadsName)) {
        const std::optional<long> threads = wholeNumberOption(commandLine, threadsName, 1, maxMapThreads, "threads", error);
        if (!threads)
            return bad(error);
        options.threads = int(*threads);
    }

    for (const auto& [name, file] : {std::pair{csvName, &options.csvFile}, std::pair{pngName, &options.pngFile}}) {
        std::optional<std::string> given = fileOption(commandLine, name, error);
        if (!given)
            return bad(error);
        *file = std::move(*given);
    }
    if (commandLine.isSet(colourName)) {
        const std::string what = commandLine.value(colourName);
        const std::optional<MapColouring> colouring = colouringNamed(what);
        if (!colouring)
            return bad("--colour wants gain, closest, time or turn, not '" + what + "'");
        options.colouring = *colouring;
    }
    if (std::string problem = sameFileProblem({{csvName, options.csvFile}, {pngName, options.pngFile}});
        !problem.empty())
        return bad(problem);
    return {std::nullopt, options};
}

} // namespace zavrelo
