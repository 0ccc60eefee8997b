// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line of zavrelo-trace: the scenario, the ticks and the files.

#include "language.h"
#include "run_state.h"

#include <optional>
#include <string>

namespace zavrelo {

// The name the tool gives itself in its messages.
inline constexpr const char* traceProgram = "zavrelo-trace";

// A chart draws every tick it holds; more than this would only blur into the same pixels.
inline constexpr long maxChartTicks = 1'000'000;

struct TraceOptions {
    ParameterTexts texts;
    std::string presetTitle; // the preset the texts are from, empty for texts given one by one
    long ticks = 1000;
    bool armedOnly = false;
    // Pictures drawn instead of the CSV, when set: the window's plot view after the run, the whole
    // window after the run, the encounter's chart and its velocity diagram, and a worksheet with its
    // answers.
    std::string pngFile;
    std::string windowFile;
    std::string chartFile;
    std::string vectorsFile;
    std::string worksheetFile;

    bool drawsPictures() const
    {
        return !pngFile.empty() || !windowFile.empty() || !chartFile.empty() || !vectorsFile.empty()
            || !worksheetFile.empty();
    }
};

struct TraceStart {
    std::optional<int> exitStatus; // set: the command line has been answered, exit with this
    TraceOptions options;
    // The language of what the pictures show people; the CSV, the armed state and the messages
    // are the same in every language.
    Language language = Language::Italian;
};

// Reads "zavrelo-trace [--preset PRESET] [--ticks N] [--armed] [--png FILE] [--window FILE] [--chart FILE]
// [--vectors FILE] [--worksheet FILE] [--language L] [TEXT×8]".
TraceStart readTraceCommandLine(int argc, const char* const* argv);

// The usage line that bad usage prints after its error.
std::string traceUsage();

} // namespace zavrelo
