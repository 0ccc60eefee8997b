// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_facts.h"

#include "axis.h"
#include "chart_colours.h"
#include "command_values.h"
#include "encounter_map.h"
#include "map_command.h"
#include "encounter.h"
#include "map_colouring.h"
#include "map_colours.h"
#include "map_report.h"
#include "number_text.h"
#include "palette.h"
#include "parameter_ranges.h"
#include "parameters.h"
#include "presets.h"
#include "version.h"

#include <cstdio>
#include <string_view>

namespace zavrelo {
namespace {

// A JSON string: the text's bytes (UTF-8), with quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text)
{
    // Builds the text with its opening quote in place; the closing quote is added only on return,
    // so an empty text gives a pair of quotes.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string number(double value) { return roundTripText(value); }

// Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so (1, 2, 3) gives 65536 + 512
// + 3 = 66051. JSON has no hexadecimal numbers, so callers write the result in decimal.
unsigned packed(Rgb rgb) { return unsigned(rgb.r) << 16 | unsigned(rgb.g) << 8 | unsigned(rgb.b); }

// A JSON array of the items in their own order. What write returns goes in unescaped, so it must
// already be valid JSON; no items give [].
template <typename Range, typename Write> std::string list(const Range& items, Write write)
{
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ',';
        first = false;
        out += write(item);
    }
    return out + ']';
}

std::string texts(const ParameterTexts& all) { return list(all, [](const std::string& t) { return quoted(t); }); }

// Whether a parameter is stored in single precision: as a box's read stores a value that single
// cannot hold.
bool single(Parameter parameter)
{
    RunState state;
    // 0.1 has no exact binary form, and its nearest float differs from its nearest double, so a
    // trip through single precision comes back as about 0.1000000015. A value such as 0.5 would
    // survive both and tell nothing, and the comparison must stay exact. The state is a local one,
    // so the probe changes nothing else.
    setParameter(state, parameter, 0.1);
    return parameterValue(state, parameter) != 0.1;
}

// One member of an object, not an object: the caller supplies the braces and the commas.
std::string colour(std::string_view name, Rgb rgb) { return quoted(name) + ":" + std::to_string(packed(rgb)); }

} // namespace

std::string engineFactsJson()
{
    // The object opened here is closed only by the last return. Each later section begins with its
    // own comma, so this member must stay first.
    std::string json = "{\"version\":" + quoted(programVersion);
    json += ",\"parameters\":" + list(parameterTable(), [](const ParameterInfo& info) {
        const ParameterRange& range = defaultRange(info.parameter);
        return "{\"name\":" + quoted(info.name) + ",\"body\":" + quoted(bodyInfo(info.body).id) + ",\"group\":" + quoted(bodyInfo(info.body).name) + ",\"label\":"
            + quoted(info.label) + ",\"index\":" + std::to_string(static_cast<int>(info.parameter))
            + ",\"single\":" + (single(info.parameter) ? "true" : "false")
            + ",\"defaultRange\":{\"from\":" + number(range.from) + ",\"to\":" + number(range.to)
            + ",\"steps\":" + std::to_string(range.steps) + "}}";
    });
    json += ",\"presets\":" + list(presets(), [](const Preset& preset) {
        return "{\"id\":" + quoted(preset.id) + ",\"title\":" + quoted(preset.title) + ",\"texts\":" + texts(presetTexts(preset)) + "}";
    });
    json += ",\"startUpTexts\":" + texts(startUpTexts());
    std::vector<Outcome> outcomes;
    // Casting the counter relies on the outcomes being numbered from 0 without gaps; an outcome's
    // place in the array is then its enum value.
    for (int o = 0; o < outcomeCount; ++o)
        outcomes.push_back(static_cast<Outcome>(o));
    json += ",\"outcomes\":" + list(outcomes, [](Outcome o) {
        return "{\"id\":" + quoted(outcomeName(o)) + ",\"colour\":" + std::to_string(packed(outcomeRgb(o))) + "}";
    });
    json += ",\"colourings\":" + list(mapColourings, [](MapColouring c) { return quoted(colouringName(c)); });
    // A default-constructed scale carries the default limits, so they are not repeated here.
    const GainScale gain;
    json += ",\"gainScaleDefault\":{\"low\":" + number(gain.low) + ",\"high\":" + number(gain.high) + "}";
    json += ",\"valueRamp\":" + list(valueRamp, [](Rgb rgb) { return std::to_string(packed(rgb)); });
    // Picked by hand, so a further palette colour reaches the JSON only when it is added here.
    const PaletteColour palette[] = {PaletteColour::DarkBlue, PaletteColour::LightRed, PaletteColour::LightMagenta,
                                     PaletteColour::Yellow, PaletteColour::BrightWhite};
    json += ",\"palette\":" + list(palette, [](PaletteColour c) {
        return "{\"number\":" + std::to_string(paletteNumber(c)) + ",\"colour\":" + std::to_string(packed(rgbOf(c))) + "}";
    });
    json += ",\"worldScale\":{\"left\":" + number(worldScale.left) + ",\"right\":" + number(worldScale.right)
        + ",\"bottom\":" + number(worldScale.bottom) + ",\"top\":" + number(worldScale.top) + "}";
    json += ",\"limits\":{\"minSteps\":" + std::to_string(minAxisSteps) + ",\"maxSteps\":" + std::to_string(maxAxisSteps)
        + ",\"defaultTicks\":" + std::to_string(defaultEncounterTicks) + ",\"maxTicks\":" + std::to_string(maxEncounterTicks)
        + ",\"maxWindowTicks\":" + std::to_string(maxWindowTicks) + ",\"maxWindowCells\":" + std::to_string(maxWindowCells)
        + "}";
    json += ",\"chartColours\":{" + colour("speed", chartSpeedRgb) + "," + colour("relativeSpeed", chartRelativeSpeedRgb)
        + "," + colour("distance", chartDistanceRgb) + "," + colour("inside", chartInsideRgb) + ","
        + colour("grid", chartGridRgb) + "," + colour("event", chartEventRgb) + "}";
    json += ",\"csvHeader\":" + quoted(mapCsvHeader);
    json += ",\"mapCommand\":{\"program\":" + quoted(mapProgram) + ",\"preset\":{\"name\":" + quoted(presetOption)
        + ",\"valueName\":" + quoted(presetValueName) + "},\"texts\":"
        + list(scenarioTextNames, [](std::string_view t) { return quoted(t); }) + ",\"options\":"
        + list(mapOptionForms, [](const MapOptionForm& f) {
              // The parentheses around the choice are needed, since + binds tighter than ?:. The
              // result is a bare JSON true or false, not a string.
              return "{\"name\":" + quoted(f.name) + ",\"valueName\":" + quoted(f.valueName)
                  + ",\"required\":" + (f.required ? "true" : "false") + "}";
          })
        + "}";
    return json + "}";
}

} // namespace zavrelo
