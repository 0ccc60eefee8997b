// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_options.h"

#include "command_line.h"
#include "map_computation.h"
#include "parameters.h"
#include "scenario_arguments.h"

namespace zavrelo {
namespace {

QString qName(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }
const QString xName = qName(mapOption::x);
const QString yName = qName(mapOption::y);
const QString ticksName = qName(mapOption::ticks);
const QString threadsName = qName(mapOption::threads);
const QString csvName = qName(mapOption::csv);
const QString pngName = qName(mapOption::png);
const QString colourName = qName(mapOption::colour);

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
};

} // namespace

MapStart readMapCommandLine(int argc, const char* const* argv)
{
    MapCommandLine commandLine;
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, {}};
    std::string error;
    std::optional<MapOptions> options = readMapOptions(commandLine, defaultMapThreads(), error);
    if (!options)
        return {commandLine.badUsage(error), {}};
    return {std::nullopt, std::move(*options)};
}

} // namespace zavrelo
