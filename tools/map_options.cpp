// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_options.h"

#include "command_line.h"
#include "language.h"
#include "map_computation.h"
#include "parameters.h"
#include "scenario_arguments.h"

namespace zavrelo {
namespace {

// Turns the arguments of the map program into a MapStart, which holds either an exit status or the
// options of a run. MapCommandLine's constructor declares the options by pairing the rows of
// mapOptionForms with the descriptions written here, so names, value names and required flags come
// from that table and only the wording is local. readMapCommandLine reads the arguments through
// it, then lets readMapOptions turn them into values.
QString qName(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

class MapCommandLine : public CommandLine {
public:
    MapCommandLine()
        : CommandLine(mapProgram,
                      QStringLiteral("Computes a map of encounters over two of a scenario's parameters: one run for "
                                     "each pair of values, with how it ends and what the probe gains."))
    {
        addScenario(*this, Presence::Required);
        QStringList names;
        for (const ParameterInfo& info : parameterTable())
            names << qName(info.name);
        // Appended to the text for x only; the text for y refers back to it with "likewise".
        const QString values
            = QStringLiteral(" STEPS values (%1 to %2) from FROM to TO, both included; NAME is one of %3.")
                  .arg(minAxisSteps)
                  .arg(maxAxisSteps)
                  .arg(names.join(QStringLiteral(", ")));
        const std::pair<std::string_view, QString> descriptions[] = {
            {mapOption::x, QStringLiteral("The parameter along the map's width:") + values},
            {mapOption::y, QStringLiteral("The parameter along its height, likewise.")},
            {mapOption::ticks, QStringLiteral("Runs each encounter for N ticks at most (%1; 1 to %2).")
                                   .arg(defaultEncounterTicks)
                                   .arg(maxEncounterTicks)},
            {mapOption::threads, QStringLiteral("Computes on N threads (one per core: %1).").arg(defaultMapThreads())},
            {mapOption::csv, QStringLiteral("Writes one CSV row per cell into FILE (- for standard output).")},
            {mapOption::png, QStringLiteral("Draws the map as a PNG picture into FILE (- for standard output).")},
            {mapOption::colour,
             QStringLiteral("What the picture's colours show: gain (the default), closest (the closest approach, in "
                            "units), time (the ticks in the sphere) or turn (a fly-by's turn in degrees, "
                             "counter-clockwise positive).")},
        };
        // The language is every program's option, described as everywhere.
        static_assert(std::size(descriptions) + 1 == std::size(mapOptionForms));
        // Options are declared in the table's order, whatever the order of the descriptions. Rows
        // are matched by name, so a renamed option needs the same name on both sides: the assert
        // above compares only the counts.
        for (const MapOptionForm& form : mapOptionForms) {
            if (form.name == mapOption::language) {
                addLanguageOption(*this);
                continue;
            }
            for (const auto& [name, description] : descriptions)
                if (name == form.name)
                    addOption(QCommandLineOption(qName(form.name), description, qName(form.valueName)),
                              form.required ? Presence::Required : Presence::Optional);
        }
    }
};

} // namespace

// A set exit status comes with default-made options, which are not to be run.
MapStart readMapCommandLine(int argc, const char* const* argv)
{
    MapCommandLine commandLine;
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, {}};
    std::string error;
    // The thread count passed here is the same default that the help text prints.
    std::optional<MapOptions> options = readMapOptions(commandLine, defaultMapThreads(), error);
    if (!options)
        return {commandLine.badUsage(error), {}};
    return {std::nullopt, std::move(*options)};
}

} // namespace zavrelo
