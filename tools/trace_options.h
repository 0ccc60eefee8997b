#pragma once

#include "run_state.h"

#include <optional>
#include <string>
#include <vector>

namespace zavrelo {

struct TraceOptions {
    ParameterTexts texts;
    long ticks = 1000;
    bool armedOnly = false;
    std::string pngFile; // when set, the plot view after the run is drawn into this file instead
};

struct TraceUsage {
    std::optional<TraceOptions> options; // empty on bad usage
    std::string error;                   // what was wrong, when options is empty
};

// Reads "[--preset TITLE] [--ticks N] [--armed] [--png FILE] [TEXT×8]"; "--" ends the options, so that a
// parameter text may itself begin with "--".
TraceUsage parseTraceArguments(const std::vector<std::string>& args);

inline constexpr const char* traceUsageText =
    "usage: zavrelo-trace [--preset TITLE] [--ticks N] [--armed] [--png FILE] [MASSA X VEL SFERA SONDA_X SONDA_Y VEL_X VEL_Y]";

} // namespace zavrelo
