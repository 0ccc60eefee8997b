// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of a map: its fly-bys' gains on a diverging scale, the other outcomes apart, and the
// ramp of the other colourings, as RGB values for any edition to paint.

#include "drawn_map.h"
#include "encounter_map.h"
#include "map_colouring.h"
#include "map_counts.h"
#include "palette.h"

#include <array>

namespace zavrelo {

// The colours of a map. A fly-by is coloured by its gain on a diverging scale readable by
// colour-blind viewers: blue for a loss, white for none, orange for a gain. The other outcomes
// have dark colours of their own, off the scale in lightness, so that they keep apart from it in
// grey and for colour-blind viewers.
struct GainScale {
    double low = -0.1;    // the deepest blue, <= 0
    double high = 0.1;    // the deepest orange, >= 0
    bool clipped = false; // some gains lie beyond high and show as high
};

// Round limits that hold the map's fly-by gains; the top 1 % of the gains may lie above `high`,
// so that a few extreme cells do not pale the rest.
GainScale gainScaleFor(const EncounterMap& map);
GainScale gainScaleFor(const GainRange& gains);

// How strongly a gain shows, from -1 (the deepest blue) through 0 (white) to +1 (the deepest
// orange). It follows the speed's ratio, 1 + gain, on a log scale, so that halving the speed is as
// strong as doubling it, both sides to the one limit of the scale's farther end; its square root
// then gives the gains a class meets, +50 % to +300 %, clearly orange on a map that reaches +500 %.
double gainStrength(const GainScale& scale, double gain);
// The same for many gains of one scale, its limits worked out once.
class GainStrengths {
public:
    explicit GainStrengths(const GainScale& scale);
    double operator()(double gain) const;

private:
    double m_top;    // the log of the largest ratio shown, 1 + scale.high
    double m_bottom; // and of the smallest's inverse, 1 / (1 + scale.low)
    double m_limit;  // the larger of the two
};
// The colour of a strength, even in lightness along each side: white at 0, a CIE lightness of 58
// at -1 and +1.
Rgb strengthRgb(double strength);
// A fly-by's gain on that scale: strengthRgb(gainStrength(scale, gain)).
Rgb gainRgb(const GainScale& scale, double gain);
// The colour of an outcome that is not shown by its gain: crash, miss, captured, ended.
Rgb outcomeRgb(Outcome outcome);
// A cell's colour: its gain for a fly-by, its outcome's colour otherwise.
Rgb cellRgb(const GainScale& scale, const Encounter& cell);

// The range of the values a map shows under a colouring other than the gain, as round limits.
struct ValueScale {
    double low = 0.0;
    double high = 1.0;
};
ValueScale valueScaleFor(const DrawnMap& map, MapColouring colouring);
// The same from the smallest and largest finite values shown (low > high: none).
ValueScale valueScaleFor(double low, double high);
// The turn's scale from its smallest and largest finite values: symmetric about 0, round limits.
ValueScale turnScaleFor(double low, double high);

// The sequential ramp (viridis) of the other colourings, dark for small values.
inline constexpr std::array<Rgb, 5> valueRamp{
    {{0x44, 0x01, 0x54}, {0x3b, 0x52, 0x8b}, {0x21, 0x91, 0x8c}, {0x5e, 0xc9, 0x62}, {0xfd, 0xe7, 0x25}}};
Rgb rampRgb(const ValueScale& scale, double value);
// A fly-by's turn on a diverging scale of its own, -limit to +limit degrees: purple clockwise
// (negative), white for none, green counter-clockwise (positive).
Rgb turnRgb(double limit, double turn);
// A value's colour under a colouring other than the gain: the turn's scale or the ramp.
Rgb valueRgb(const ValueScale& scale, MapColouring colouring, double value);

} // namespace zavrelo
