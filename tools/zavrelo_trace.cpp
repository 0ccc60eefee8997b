// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the simulation headless and prints one CSV row per tick, or the armed run state; --png,
// --window, --chart, --vectors and --worksheet hand the run to zavrelo-trace-picture.

#include "design_size.h"
#include "output_signals.h"
#include "parameters.h"
#include "picture_helper.h"
#include "standard_output.h"
#include "trace_csv.h"
#include "trace_options.h"

#include <charconv>
#include <string>

namespace {

using namespace zavrelo;

// Every number with 17 significant digits, which read back exactly.
std::string armedText(const RunState& s)
{
    std::string out;
    const auto line = [&out](std::string_view name, double value) {
        // The longest number takes 24 characters: a sign, 17 digits, a point and an exponent such
        // as e-308. The conversion therefore fits and its error code needs no test.
        char buf[32];
        const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
        out += name;
        out += '=';
        // to_chars writes no terminating null, so the end of the text comes from result.ptr.
        out.append(buf, result.ptr);
        out += '\n';
    };
    for (const ParameterInfo& info : parameterTable())
        line(info.name, parameterValue(s, info.parameter));
    line("msec", s.msec);
    line("raggio_planet", s.raggio_planet);
    return out;
}

int printTrace(RunState& state, long ticks)
{
    StandardOutput out(traceProgram);
    TraceCsv csv;
    for (long tick = 1; tick <= ticks; ++tick) {
        const PhysicsTick physics = advancePhysics(state);
        csv.add(tick, physics, state);
        // Rows gather in csv and go out a batch at a time. The clear after a write keeps a batch
        // from being printed twice.
        if (csv.full()) {
            if (!out.write(csv.text()))
                break;
            csv.clear();
        }
        // Tested after the row is added, so the tick that crashed or left the finite numbers is
        // the last row of the table.
        if (physics.crashed || !physics.stateFinite)
            break;
    }
    // Writes the rows gathered since the last full batch, also when the run ended early.
    out.write(csv.text());
    return out.finish();
}

} // namespace

int main(int argc, char** argv)
{
    zavrelo::handleOutputSignals();
    const TraceStart start = readTraceCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    const TraceOptions& options = start.options;
    // The helper gets argv unchanged and reads the same options again. This test precedes the one
    // for armedOnly, so no run is armed here for a picture.
    if (options.drawsPictures())
        return runPictureHelper(traceProgram, ZAVRELO_PICTURE_HELPER, argv);

    RunState state = designedArmedRun(options.texts);
    if (options.armedOnly) {
        StandardOutput out(traceProgram);
        out.write(armedText(state));
        return out.finish();
    }
    return printTrace(state, options.ticks);
}
