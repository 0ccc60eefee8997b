// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map window's entries as typed, their limits, and the map they ask for.

#include "encounter_map.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zavrelo {

// What the map window's form holds, as typed: the scenario and the two axes.
struct AxisEntry {
    Parameter parameter = Parameter::SondaX;
    QString from, to, steps;
    friend bool operator==(const AxisEntry&, const AxisEntry&) = default;
};

struct MapEntries {
    QString preset; // the id of the preset last chosen in the preset list
    std::array<QString, parameterCount> texts;
    AxisEntry x, y;
    QString ticks;
    friend bool operator==(const MapEntries&, const MapEntries&) = default;
};

// The window's first map: the start-up scenario over the probe's start x and its y velocity.
MapEntries defaultEntries();

// An axis over the parameter's own default range.
AxisEntry defaultAxisEntry(Parameter parameter);

// The entries the preset list fills in for a preset's id: its eight texts, the axes left as they are.
MapEntries withPreset(MapEntries entries, const QString& id);
// The id of the preset whose eight texts these are, `preferred` (an id) where it is one of them;
// empty for texts of one's own.
QString presetMatching(const std::array<QString, parameterCount>& texts, const QString& preferred);


// The fields of the form that a message can stand beside.
enum class EntryField { XParameter, XFrom, XTo, XSteps, YParameter, YFrom, YTo, YSteps, Ticks };
inline constexpr int entryFieldCount = 9;

struct EntryMessage {
    EntryField field;
    QString text;
    friend bool operator==(const EntryMessage&, const EntryMessage&) = default;
};

// The map the entries ask for, or what is wrong with them. Numbers are read by the lenient parse
// of the animation's boxes, so that a text means the same value in both windows; notes tell of a
// text read other than it may look ("0,5" reads as 0) and do not stop the map.
// A scenario box's text read other than it may look: one without a number reads as 0, a comma
// ends the number. Never a problem: the animation reads the box the same way.
struct ScenarioNote {
    Parameter parameter;
    QString text;
    friend bool operator==(const ScenarioNote&, const ScenarioNote&) = default;
};

struct EntriesReading {
    std::optional<MapRequest> request;       // empty when any problem is found
    std::vector<EntryMessage> problems;
    std::vector<EntryMessage> notes;
    std::vector<ScenarioNote> scenarioNotes;
};
EntriesReading readEntries(const MapEntries& entries);

} // namespace zavrelo
