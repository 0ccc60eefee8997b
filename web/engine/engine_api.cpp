// SPDX-License-Identifier: GPL-3.0-or-later

// The web engine's C functions: one armed map per instance (a page's worker each has one), its rows
// computed on request, their CSV text, the summary, a cell's run tick by tick, the number texts and
// the map's colours. web/ENGINE_API.md describes them; zavrelo-engine.mjs is their one caller.

#include "engine_facts.h"

#include "axis_ticks.h"
#include "encounter_lanes.h"
#include "encounter_map.h"
#include "map_colours.h"
#include "map_command.h"
#include "map_counts.h"
#include "map_report.h"
#include "number_text.h"
#include "presets.h"
#include "run_record.h"
#include "velocity_diagram_numbers.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
// Nothing in the C++ code needs to call these functions, so without KEEPALIVE the linker could
// drop them. The C linkage keeps their names unmangled for the page.
#define ZV_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define ZV_EXPORT extern "C"
#endif

namespace zavrelo {
namespace {

// One cell as the page reads it, at the offsets zv_cell_layout() gives.
struct ZvCell {
    // The members go from the widest type to the narrowest, which leaves no gaps between them: the
    // doubles fill bytes 0 to 39, the ticks 40 to 59, outcome is byte 60 and onPlot 61. Alignment
    // to 8 rounds the size up to 64.
    double gain, relSpeedEnter, relSpeedExit, closest, turn;
    std::int32_t enterTick, exitTick, crashTick, closestTick, ticksRun;
    std::uint8_t outcome;
    std::uint8_t onPlot; // 0 off the plot, 1 on it, 2 no such tick
};

// One tick of a recorded run.
struct ZvSample {
    double speed, relSpeed, distance;
    std::int32_t tick;
    std::uint8_t inside, crash;
};

ZvCell cellOf(const Encounter& e)
{
    // The values are matched to ZvCell's members by position, so a member moved or added there
    // must be moved or added here too. An onPlot without a value becomes 2, which keeps "no such
    // tick" apart from "off the plot".
    return {e.gain, e.relSpeedEnter, e.relSpeedExit, e.closest, e.turn, e.enterTick, e.exitTick, e.crashTick,
            e.closestTick, e.ticksRun, static_cast<std::uint8_t>(e.outcome),
            static_cast<std::uint8_t>(e.onPlot ? (*e.onPlot ? 1 : 0) : 2)};
}

// All that the calls share. The setters fill request, zv_arm makes grid from it, zv_compute_row
// fills the row members and zv_record the record members. The page gets pointers straight into
// these vectors, so it has to fetch a pointer again after a call that refills its vector.
struct Engine {
    MapRequest request{"", startUpTexts(), {}, {}, defaultEncounterTicks};
    // Index 0 is x and 1 is y. zv_arm refuses until both are true.
    bool axisSet[2] = {false, false};
    // Holds a value only while the map is armed; the functions that need a map test it.
    std::optional<MapGrid> grid;
    std::optional<EncounterMap> kept; // every row, for the summary, when arming asked for it
    std::vector<double> axisValues[2];
    std::vector<Encounter> row;
    // The row that row and rowCells belong to, or -1 when none has been computed since the map was
    // last armed or disarmed.
    int rowIndex = -1;
    std::vector<ZvCell> rowCells;
    RunRecord record;
    std::vector<ZvSample> samples;
    ZvCell recordCell{};
    std::string error;
    std::vector<double> rowGains; // the row's lowest gain, then its gains above 0
    std::string commandCsv; // the files a command line read by zv_read_map_command names
    std::string commandPng;
};

// A command line's values as the twin of zavrelo-map hands them over, one at a time.
class GivenValues : public CommandValues {
public:
    bool given(std::string_view name) const override { return m_values.count(std::string(name)) != 0; }
    std::string valueOf(std::string_view name) const override
    {
        // A name that was not given yields an empty text, the same as one given with an empty
        // value; given() tells the two apart.
        const auto found = m_values.find(std::string(name));
        return found == m_values.end() ? std::string() : found->second;
    }
    const std::vector<std::string>& texts() const override { return m_texts; }

    void clear()
    {
        m_values.clear();
        m_texts.clear();
    }
    // A name handed over twice keeps its last value.
    void setValue(std::string name, std::string value) { m_values[std::move(name)] = std::move(value); }
    void addText(std::string text) { m_texts.push_back(std::move(text)); }

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_texts;
};

GivenValues& commandValues()
{
    static GivenValues values;
    return values;
}

Engine& engine()
{
    static Engine e;
    return e;
}

// A text returned to the caller, valid until the same function is called again.
const char* returned(std::string& slot, std::string text)
{
    slot = std::move(text);
    return slot.c_str();
}

int fail(std::string problem)
{
    // Returns the failure status itself, so that a caller can report and leave in one statement.
    // The page reads the problem through zv_error().
    engine().error = std::move(problem);
    return 1;
}

int succeed()
{
    engine().error.clear();
    return 0;
}

// A change of the request disarms the map.
void disarm()
{
    // Only the armed state goes. The request stays for the next zv_arm, and rowCells, axisValues
    // and the recorded run keep their old contents, so their pointers do not show whether a map is
    // armed.
    Engine& e = engine();
    e.grid.reset();
    e.kept.reset();
    e.rowIndex = -1;
}

} // namespace
} // namespace zavrelo

using namespace zavrelo;

ZV_EXPORT const char* zv_facts()
{
    static std::string text;
    return returned(text, engineFactsJson());
}

ZV_EXPORT const char* zv_lanes() { return lanesName(chosenLanes()).data(); }

ZV_EXPORT const char* zv_error() { return engine().error.c_str(); }

ZV_EXPORT const char* zv_cell_layout()
{
    static std::string text;
    // Sizes and offsets are taken from the compiled structs, so the page need not assume any
    // padding. The text begins {"size":64,"gain":0 and goes on with the other members.
    std::string json = "{\"size\":" + std::to_string(sizeof(ZvCell));
    const auto field = [&json](const char* name, std::size_t offset) {
        json += ",\"" + std::string(name) + "\":" + std::to_string(offset);
    };
    field("gain", offsetof(ZvCell, gain));
    field("relSpeedEnter", offsetof(ZvCell, relSpeedEnter));
    field("relSpeedExit", offsetof(ZvCell, relSpeedExit));
    field("closest", offsetof(ZvCell, closest));
    field("turn", offsetof(ZvCell, turn));
    field("enterTick", offsetof(ZvCell, enterTick));
    field("exitTick", offsetof(ZvCell, exitTick));
    field("crashTick", offsetof(ZvCell, crashTick));
    field("closestTick", offsetof(ZvCell, closestTick));
    field("ticksRun", offsetof(ZvCell, ticksRun));
    field("outcome", offsetof(ZvCell, outcome));
    field("onPlot", offsetof(ZvCell, onPlot));
    // The sample's fields go into the same flat object as the cell's, so no member name may occur
    // in both structs.
    json += ",\"sampleSize\":" + std::to_string(sizeof(ZvSample));
    field("speed", offsetof(ZvSample, speed));
    field("relSpeed", offsetof(ZvSample, relSpeed));
    field("distance", offsetof(ZvSample, distance));
    field("tick", offsetof(ZvSample, tick));
    field("inside", offsetof(ZvSample, inside));
    field("crash", offsetof(ZvSample, crash));
    return returned(text, json + "}");
}

// A command line is handed over in steps: clear what the previous one left, give the values and
// texts one by one, then call zv_read_map_command.
ZV_EXPORT void zv_command_clear() { commandValues().clear(); }
ZV_EXPORT void zv_command_value(const char* name, const char* value) { commandValues().setValue(name, value); }
ZV_EXPORT void zv_command_text(const char* text) { commandValues().addText(text); }

// zavrelo-map's option values read as the native tool reads them; when they make a map, it is the
// request set here (arm it next), and zv_command_csv() names the table's file ("" none, "-" standard
// output).
ZV_EXPORT int zv_read_map_command()
{
    std::string error;
    const std::optional<MapOptions> options = readMapOptions(commandValues(), 1, error);
    // Fails before disarm(), so a command line that cannot be read leaves the previous request and
    // the armed map as they were.
    if (!options)
        return fail(error);
    Engine& e = engine();
    disarm();
    e.request = options->request;
    // The request just copied brings both its axes, so zv_arm can follow without zv_set_axis.
    e.axisSet[0] = e.axisSet[1] = true;
    e.commandCsv = options->csvFile;
    e.commandPng = options->pngFile;
    return succeed();
}

ZV_EXPORT const char* zv_command_csv() { return engine().commandCsv.c_str(); }
ZV_EXPORT const char* zv_command_png() { return engine().commandPng.c_str(); }

// The preset by its id, or by its title as the page's links named it before ids.
ZV_EXPORT int zv_set_preset(const char* name)
{
    const Preset* preset = presetNamed(name);
    if (preset == nullptr)
        return fail("unknown preset '" + std::string(name) + "'");
    disarm();
    // The id and the texts are set together, so request.preset names a preset only while the texts
    // are its own; zv_set_text clears it.
    engine().request.preset = std::string(preset->id);
    engine().request.texts = presetTexts(*preset);
    return succeed();
}

ZV_EXPORT int zv_set_text(int index, const char* text)
{
    if (index < 0 || index >= int(parameterCount))
        return fail("no parameter box " + std::to_string(index));
    disarm();
    engine().request.preset.clear();
    engine().request.texts[static_cast<std::size_t>(index)] = text;
    return succeed();
}

ZV_EXPORT int zv_set_axis(int which, const char* text)
{
    if (which != 0 && which != 1)
        return fail("no axis " + std::to_string(which));
    // Disarms before parsing, unlike the setters above, which check first. A text that does not
    // parse also marks its axis as unset, so the old axis still in request cannot be armed by
    // mistake.
    disarm();
    const AxisParse parse = parseAxis(text);
    engine().axisSet[which] = parse.axis.has_value();
    if (!parse.axis)
        return fail(parse.error);
    (which == 0 ? engine().request.x : engine().request.y) = *parse.axis;
    return succeed();
}

ZV_EXPORT int zv_set_ticks(double ticks)
{
    disarm();
    // The page's number arrives as a double. Written this way round, the range test also refuses
    // NaN, and it runs before the cast, which is undefined for values out of range. The comparison
    // then refuses fractions: 12.5 becomes 12, which differs.
    if (!(ticks >= 1 && ticks <= maxEncounterTicks) || ticks != double(static_cast<long long>(ticks)))
        return fail("the number of ticks must be from 1 to " + std::to_string(maxEncounterTicks));
    engine().request.ticks = int(ticks);
    return succeed();
}

ZV_EXPORT int zv_arm(int keepRows)
{
    Engine& e = engine();
    // The old map goes first, so after a failed arming there is no map at all rather than the
    // previous one.
    disarm();
    // With both axes missing the message names x; y is named only once x is set.
    if (!e.axisSet[0] || !e.axisSet[1])
        return fail(std::string("no ") + (e.axisSet[0] ? "y" : "x") + " axis set");
    if (std::string problem = mapProblem(e.request); !problem.empty())
        return fail(problem);
    e.grid.emplace(e.request);
    // Without keepRows the rows are not collected, and zv_summary then returns null for this map.
    if (keepRows != 0)
        e.kept.emplace(e.request);
    for (int which = 0; which < 2; ++which) {
        const int n = which == 0 ? e.grid->columns() : e.grid->rows();
        // The values are worked out once here, so the page can read a whole axis through one
        // pointer, with zv_columns() or zv_rows() as its length.
        e.axisValues[which].resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            e.axisValues[which][static_cast<std::size_t>(i)] = which == 0 ? e.grid->xValue(i) : e.grid->yValue(i);
    }
    return succeed();
}

ZV_EXPORT int zv_columns() { return engine().grid ? engine().grid->columns() : 0; }
ZV_EXPORT int zv_rows() { return engine().grid ? engine().grid->rows() : 0; }
ZV_EXPORT const double* zv_axis_values(int which) { return engine().axisValues[which == 0 ? 0 : 1].data(); }

ZV_EXPORT int zv_compute_row(int row)
{
    Engine& e = engine();
    // Without an armed map this fails for every row, so columns() is never asked of an empty grid.
    if (!e.grid || row < 0 || row >= e.grid->rows())
        return fail("no row " + std::to_string(row) + " in the armed map");
    const int columns = e.grid->columns();
    std::vector<RunState> states(static_cast<std::size_t>(columns));
    for (int x = 0; x < columns; ++x)
        states[static_cast<std::size_t>(x)] = e.grid->cellState(x, row);
    // One result for each state, reset to a fresh Encounter so that nothing of the previous row
    // remains.
    e.row.assign(states.size(), Encounter{});
    runEncounters(states, e.row, {e.request.ticks, true, nullptr});
    // From here zv_row_csv and zv_row_counts describe this row.
    e.rowIndex = row;
    e.rowCells.resize(states.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        e.rowCells[i] = cellOf(e.row[i]);
    // The kept map takes the results themselves, not the page's cells. zv_summary stays null until
    // complete() holds.
    if (e.kept)
        e.kept->setRow(row, e.row);
    return succeed();
}

ZV_EXPORT const void* zv_row_cells() { return engine().rowCells.data(); }

ZV_EXPORT const char* zv_row_csv()
{
    static std::string text;
    const Engine& e = engine();
    std::string out;
    // Before a row has been computed the text is empty, without an error being set.
    if (e.grid && e.rowIndex >= 0)
        MapCsvRows(e.request).format(e.rowIndex, e.row, out);
    return returned(text, std::move(out));
}

ZV_EXPORT const char* zv_csv_header() { return mapCsvHeader.data(); }

// What the row computed last holds, as the engine counts a row: JSON {"outcomes":[5 counts],
// "best":column|-1,"bestOnPlot":column|-1,"offPlot":count,"rising":count}; the row's lowest gain and
// its gains above 0 (rising of them) are at zv_row_gains(), no number written as text.
ZV_EXPORT const char* zv_row_counts()
{
    static std::string text;
    Engine& e = engine();
    if (e.rowIndex < 0)
        return returned(text, "null");
    const RowCounts counts = countRow(e.row);
    std::string json = "{\"outcomes\":[";
    for (std::size_t i = 0; i < counts.outcomes.size(); ++i)
        json += (i == 0 ? "" : ",") + std::to_string(counts.outcomes[i]);
    json += "],\"best\":" + std::to_string(counts.best) + ",\"bestOnPlot\":" + std::to_string(counts.bestOnPlot)
        + ",\"offPlot\":" + std::to_string(counts.offPlot) + ",\"rising\":" + std::to_string(counts.rising.size()) + "}";
    // The assign drops the previous row's gains and leaves the lowest as the first element. A
    // lowest of -2 with rising gains 3 and 5 gives -2, 3, 5 while the JSON says "rising":2, so the
    // array is one longer than that count. It is filled here and not by zv_compute_row, so
    // zv_row_counts must be called before zv_row_gains.
    e.rowGains.assign(1, counts.lowest);
    e.rowGains.insert(e.rowGains.end(), counts.rising.begin(), counts.rising.end());
    return returned(text, json);
}

ZV_EXPORT const double* zv_row_gains() { return engine().rowGains.data(); }

ZV_EXPORT double zv_typical_highest(const double* rising, int count)
{
    // Works on a copy, so the caller's array stays unchanged; a count of zero or less makes an
    // empty list.
    std::vector<double> gains(rising, rising + (count > 0 ? count : 0));
    return typicalHighest(gains);
}

ZV_EXPORT double zv_round_up(double value) { return roundUp(value); }

ZV_EXPORT const char* zv_summary()
{
    static std::string text;
    const Engine& e = engine();
    // Null, not an empty text, tells the page that rows were not kept or are not all there yet.
    if (!e.kept || !e.kept->complete())
        return nullptr;
    return returned(text, mapSummary(*e.kept));
}

ZV_EXPORT const char* zv_cell_texts(int column, int row)
{
    static std::string text;
    const Engine& e = engine();
    std::string joined;
    if (e.grid && column >= 0 && column < e.grid->columns() && row >= 0 && row < e.grid->rows())
        for (const std::string& t : e.grid->cellTexts(column, row))
            joined += (joined.empty() ? "" : "\n") + t;
    return returned(text, std::move(joined));
}

// Returns the number of samples, or -1 with the problem in zv_error(), instead of the 0 and 1 of
// the setters. A failed call leaves the run recorded before in place.
ZV_EXPORT int zv_record(int column, int row, int ticks)
{
    Engine& e = engine();
    if (!(ticks >= 1 && ticks <= maxEncounterTicks)) {
        fail("the number of ticks must be from 1 to " + std::to_string(maxEncounterTicks));
        return -1;
    }
    RunState state;
    // A negative column asks for the scenario of the request's own texts; this needs no armed map,
    // and row is ignored.
    if (column < 0) {
        state = armedRun(e.request.texts);
    } else {
        if (!e.grid || column >= e.grid->columns() || row < 0 || row >= e.grid->rows()) {
            fail("no cell " + std::to_string(column) + ", " + std::to_string(row) + " in the armed map");
            return -1;
        }
        state = e.grid->cellState(column, row);
    }
    e.record = recordRun(state, ticks);
    e.samples.resize(e.record.samples.size());
    for (std::size_t i = 0; i < e.samples.size(); ++i) {
        const RunSample& s = e.record.samples[i];
        // Matched to ZvSample's members by position, as in cellOf; the flags become the bytes 0
        // and 1.
        e.samples[i] = {s.mod_vel, s.relSpeed, s.d, s.tick, std::uint8_t(s.inside), std::uint8_t(s.crash)};
    }
    e.recordCell = cellOf(e.record.encounter);
    succeed();
    return int(e.samples.size());
}

ZV_EXPORT const void* zv_record_samples() { return engine().samples.data(); }
ZV_EXPORT const void* zv_record_cell() { return &engine().recordCell; }
ZV_EXPORT double zv_record_sphere() { return engine().record.sfera_influenza; }
ZV_EXPORT double zv_record_radius() { return engine().record.raggio_planet; }

// The recorded run's velocity diagram, 16 doubles: V, v, v′, u, u′ (x then y each, v′ and u′ NaN
// without an "after"), then |V|, |v|, |v′|, |u|, |u′| and the gain |v′| − |v|.
ZV_EXPORT const double* zv_record_velocities()
{
    static double numbers[16];
    const VelocityDiagramNumbers v = velocityDiagramNumbers(engine().record);
    // Without an "after" the two missing velocities are filled with noValue, so the array keeps
    // its 16 places and the page can read each number at a fixed index.
    const PlaneVelocity after = v.hasAfter ? v.after : PlaneVelocity{noValue, noValue};
    const PlaneVelocity relAfter = v.hasAfter ? v.relAfter : PlaneVelocity{noValue, noValue};
    const PlaneVelocity all[] = {v.planet, v.before, after, v.relBefore, relAfter};
    for (int i = 0; i < 5; ++i) {
        // Velocity i has its x and y at 2i and 2i + 1 and its length at 10 + i: v′, at i = 2, is
        // in places 4, 5 and 12.
        numbers[2 * i] = all[i].x;
        numbers[2 * i + 1] = all[i].y;
        numbers[10 + i] = all[i].length();
    }
    numbers[15] = v.gain();
    return numbers;
}

ZV_EXPORT double zv_lenient_parse(const char* text) { return lenientParse(text); }
ZV_EXPORT int zv_starts_with_number(const char* text) { return startsWithNumber(text) ? 1 : 0; }

ZV_EXPORT const char* zv_round_trip_text(double value)
{
    static std::string text;
    return returned(text, roundTripText(value));
}

ZV_EXPORT const char* zv_format_readout(double value, int pattern, const char* separator)
{
    static std::string text;
    // Any pattern other than 1 and 2 gives the integer format.
    const ReadoutPattern p = pattern == 1 ? ReadoutPattern::TwoDecimals
        : pattern == 2                    ? ReadoutPattern::Percent
                                          : ReadoutPattern::Integer;
    return returned(text, formatReadout(value, p, separator));
}

namespace {
// Red is in the highest of the three bytes: 255, 128, 0 becomes 0xFF8000.
unsigned packed(Rgb rgb) { return unsigned(rgb.r) << 16 | unsigned(rgb.g) << 8 | unsigned(rgb.b); }
} // namespace

ZV_EXPORT unsigned zv_gain_colour(double low, double high, double gain) { return packed(gainRgb({low, high, false}, gain)); }

ZV_EXPORT unsigned zv_outcome_colour(int outcome)
{
    // An index outside the outcomes is replaced by 0 before the cast, so outcomeRgb gets only
    // values below outcomeCount.
    return packed(outcomeRgb(static_cast<Outcome>(outcome >= 0 && outcome < outcomeCount ? outcome : 0)));
}

namespace {
// A colouring by its index in facts.colourings; anything else is the gain's.
MapColouring colouringAt(int index)
{
    return index >= 0 && index < int(std::size(mapColourings)) ? mapColourings[std::size_t(index)] : MapColouring::Gain;
}
} // namespace

// A value's colour under a colouring other than the gain: the turn's diverging scale or the ramp.
ZV_EXPORT unsigned zv_value_colour(double low, double high, int colouring, double value)
{
    return packed(valueRgb({low, high}, colouringAt(colouring), value));
}

ZV_EXPORT const double* zv_gain_scale(double lowest, double highest, double typicalHighest)
{
    // The flag travels as 1.0 or 0.0, so one array of doubles carries the whole answer. The next
    // call overwrites the array.
    static double scale[3];
    const GainScale s = gainScaleFor(GainRange{lowest, highest, typicalHighest});
    scale[0] = s.low;
    scale[1] = s.high;
    scale[2] = s.clipped ? 1.0 : 0.0;
    return scale;
}

ZV_EXPORT const double* zv_value_scale(double low, double high, int colouring)
{
    static double scale[2];
    // The turn has its own scale; the other colourings, and an index colouringAt does not know,
    // take the plain one. zv_value_colour should get the same index as this call, so that colour
    // and scale agree.
    const ValueScale s = colouringAt(colouring) == MapColouring::Turn ? turnScaleFor(low, high) : valueScaleFor(low, high);
    scale[0] = s.low;
    scale[1] = s.high;
    return scale;
}

ZV_EXPORT const char* zv_axis_ticks(double lo, double hi, int count)
{
    static std::string text;
    const AxisTicks ticks = axisTicks(lo, hi, count);
    // The numbers are written by roundTripText, so the page reads back the same doubles that
    // axisTicks gave. With no ticks, values is an empty array.
    std::string json = "{\"step\":" + roundTripText(ticks.step) + ",\"values\":[";
    for (std::size_t i = 0; i < ticks.values.size(); ++i)
        json += (i == 0 ? "" : ",") + roundTripText(ticks.values[i]);
    return returned(text, json + "]}");
}
