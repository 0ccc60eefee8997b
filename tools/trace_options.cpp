#include "trace_options.h"

#include "command_line.h"
#include "scenario_arguments.h"

#include <charconv>

namespace zavrelo {
namespace {

const QString ticksName = QStringLiteral("ticks");
const QString armedName = QStringLiteral("armed");
const QString pngName = QStringLiteral("png");

class TraceCommandLine : public CommandLine {
public:
    TraceCommandLine()
        : CommandLine("zavrelo-trace",
                      QStringLiteral("Runs a Zavrelo encounter without a window and prints one CSV row per tick."))
    {
        addScenario(*this);
        addOption(QCommandLineOption(ticksName, QStringLiteral("Runs N ticks at most (1000)."), QStringLiteral("N")));
        addOption(QCommandLineOption(armedName, QStringLiteral("Prints the armed run state instead.")));
        addOption(QCommandLineOption(
            pngName, QStringLiteral("Plays the run in the window, offscreen, and saves its plot view as a PNG instead."),
            QStringLiteral("FILE")));
    }
};

} // namespace

TraceStart readTraceCommandLine(int argc, const char* const* argv)
{
    TraceCommandLine commandLine;
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return {answered, {}};

    TraceOptions options;
    if (commandLine.isSet(ticksName)) {
        const std::string value = commandLine.value(ticksName);
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.ticks);
        if (ec != std::errc() || end != value.data() + value.size() || options.ticks < 0)
            return {commandLine.badUsage("--ticks wants a whole number of ticks, not '" + value + "'"), {}};
    }
    options.armedOnly = commandLine.isSet(armedName);
    if (commandLine.isSet(pngName)) {
        options.pngFile = commandLine.value(pngName);
        if (options.pngFile.empty())
            return {commandLine.badUsage("--png needs a file name"), {}};
    }
    if (options.armedOnly && !options.pngFile.empty())
        return {commandLine.badUsage("give either --armed or --png, not both"), {}};

    const ScenarioArguments scenario = scenarioArguments(commandLine, true);
    if (!scenario.texts)
        return {commandLine.badUsage(scenario.error), {}};
    options.texts = *scenario.texts;
    return {std::nullopt, options};
}

std::string traceUsage() { return TraceCommandLine().usage(); }

} // namespace zavrelo
