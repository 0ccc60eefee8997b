// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a map holds, added up from the counts of its computed rows: outcomes, the best fly-by, the gains.

#include "encounter_map.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zavrelo {

// The fly-by with the largest gain, the first in the table's order among equals: among all, or
// among those on the plot, where the animation shows them.
struct BestCell {
    int column = 0;
    int row = 0;
    double gain = 0.0;
};

// The spread of the fly-bys' gains; all three are 0 without a fly-by whose gain exists.
struct GainRange {
    double lowest = 0.0;  // the smallest gain, or 0 when none is below 0
    double highest = 0.0; // the largest gain, or 0 when none is above 0
    // The gain above 0 that at most 1 % of the gains above 0 exceed (the rank rounded up), or 0
    // when none is above 0: a scale up to it keeps a few extreme cells from paling the rest.
    double typicalHighest = 0.0;
};

struct MapCounts {
    std::uint64_t computed = 0;                           // the cells of the rows computed so far
    std::array<std::uint64_t, outcomeCount> outcomes{};   // those cells by outcome
    std::optional<BestCell> best;                         // none without a fly-by whose gain exists
    std::optional<BestCell> bestOnPlot;                   // none without such a fly-by on the plot
    GainRange gains;
    std::uint64_t offPlot = 0; // the cells whose encounter left the plot

    std::uint64_t of(Outcome outcome) const { return outcomes[static_cast<std::size_t>(outcome)]; }
};

MapCounts countMap(const EncounterMap& map);

// The gain that at most 1 % of `rising`, the gains above 0, exceed (the rank rounded up); 0 for none.
// Reorders them.
double typicalHighest(std::vector<double>& rising);

} // namespace zavrelo
