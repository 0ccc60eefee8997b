#pragma once

#include "run_state.h"

#include <optional>
#include <string>

namespace zavrelo {

struct TraceOptions {
    ParameterTexts texts;
    long ticks = 1000;
    bool armedOnly = false;
    std::string pngFile; // when set, the plot view after the run is drawn into this file instead
};

struct TraceStart {
    std::optional<int> exitStatus; // set: the command line has been answered, exit with this
    TraceOptions options;
};

// Reads "zavrelo-trace [--preset TITLE] [--ticks N] [--armed] [--png FILE] [TEXT×8]".
TraceStart readTraceCommandLine(int argc, const char* const* argv);

// The usage line that bad usage prints after its error.
std::string traceUsage();

} // namespace zavrelo
