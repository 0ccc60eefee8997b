// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map window's texts, in the language installed, numbers in the locale's notation.

#include "encounter_map.h"
#include "map_counts.h"
#include "map_picture.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>

namespace zavrelo {

// Where a cell lies: "sonda X 412, vel. Y 1,35", each value with the decimals its axis's step needs.
QString cellPlace(const EncounterMap& map, MapCell cell, const QLocale& locale);

// A cell's place and what its encounter did: "sonda X 412, vel. Y 1,35: sorvolo, guadagno 87%", and
// ", fuori dal piano dell'animazione" when the animation would not show it; under another
// colouring its value of that quantity instead of the gain.
QString cellDescription(const EncounterMap& map, MapCell cell, const QLocale& locale,
                        MapColouring colouring = MapColouring::Gain);

// "240 ms", "2,5 s", "12 s", "3 min 05 s".
QString durationText(std::chrono::milliseconds duration, const QLocale& locale);

// A duration in whole seconds or minutes, for where room is short: "12 s", "2 min".
QString shortDurationText(std::chrono::milliseconds duration, const QLocale& locale);

// The progress bar's texts while a map is computed, the longest first, for the bar to show the
// first that fits: "1234 di 40.401 incontri · ancora 2 min 05 s", "1234 / 40.401 · ancora 2 min",
// "1234 / 40.401 · 2 min", "1234 / 40.401", "3%". The time left only when known; a cancelled
// map says "annullato" instead.
QStringList progressTexts(std::uint64_t done, std::uint64_t total, std::optional<std::chrono::milliseconds> left,
    bool cancelled, const QLocale& locale);

// What a finished map holds, in a line: the cells of each outcome and the best gain on the
// animation's plot, or that no fly-by there gains; the best of all too when it lies off the plot.
QString mapSummaryText(const EncounterMap& map, std::chrono::milliseconds elapsed, bool cancelled, const QLocale& locale);

// What "Miglior guadagno" says beside the cell it selects (the best fly-by on the animation's plot,
// else the best of all): why that one, when it is not simply the best gain; empty when it is.
QString bestSelectionNote(const MapCounts& counts);

} // namespace zavrelo
