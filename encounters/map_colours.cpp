// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_colours.h"

#include "axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

// Blues of ColorBrewer's RdBu and oranges of its PuOr, meeting at white. Both stop at a CIE
// lightness of about 58, so that the outcomes' colours, all darker by 15 or more, stand apart from
// every gain in grey and for every kind of colour blindness.
constexpr std::array<Rgb, 4> blues{{{0xff, 0xff, 0xff}, {0xd1, 0xe5, 0xf0}, {0x92, 0xc5, 0xde}, {0x43, 0x93, 0xc3}}};
constexpr std::array<Rgb, 4> oranges{{{0xff, 0xff, 0xff}, {0xfe, 0xe0, 0xb6}, {0xfd, 0xb8, 0x63}, {0xe0, 0x82, 0x14}}};

template <std::size_t n> Rgb along(const std::array<Rgb, n>& stops, double t)
{
    t = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), stops.size() - 2);
    const double f = t - i;
    const auto mix = [f](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * f)); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

} // namespace

GainScale gainScaleFor(const EncounterMap& map) { return gainScaleFor(countMap(map).gains); }

GainScale gainScaleFor(const GainRange& gains)
{
    GainScale scale{0.0, 0.0, false};
    if (gains.highest > 0) {
        scale.high = roundUp(gains.typicalHighest);
        scale.clipped = gains.highest > scale.high;
    }
    if (gains.lowest < 0)
        scale.low = -roundUp(-gains.lowest);
    if (scale.low == 0.0 && scale.high == 0.0)
        return GainScale{};
    return scale;
}

Rgb gainRgb(const GainScale& scale, double gain)
{
    if (gain >= 0)
        return scale.high > 0 ? along(oranges, gain / scale.high) : along(oranges, 0);
    return scale.low < 0 ? along(blues, gain / scale.low) : along(blues, 0);
}

Rgb outcomeRgb(Outcome outcome)
{
    switch (outcome) {
    // Lightness 9, 42 and 25: apart from each other too, but for the rare "ended".
    case Outcome::Crash:
        return {0x1a, 0x1a, 0x1a};
    case Outcome::Miss:
        return {0x63, 0x63, 0x63};
    case Outcome::Captured:
        return {0x00, 0x45, 0x30}; // Okabe and Ito's bluish green, darkened
    case Outcome::Ended:
        return {0x5b, 0x2a, 0x4f}; // and their reddish purple
    case Outcome::Flyby:
        break;
    }
    return {0xff, 0xff, 0xff}; // a fly-by's colour is its gain's
}

Rgb cellRgb(const GainScale& scale, const Encounter& cell)
{
    // A fly-by's gain is missing only when it overflowed: it is beyond any scale.
    if (cell.outcome == Outcome::Flyby)
        return gainRgb(scale, hasValue(cell.gain) ? cell.gain : HUGE_VAL);
    return outcomeRgb(cell.outcome);
}

ValueScale valueScaleFor(const EncounterMap& map, MapColouring colouring)
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        for (int column = 0; column < map.columns(); ++column) {
            const double v = colouredValue(colouring, map.cell(column, row));
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    return valueScaleFor(low, high);
}

ValueScale valueScaleFor(double low, double high)
{
    if (!(low <= high))
        return {};
    const AxisTicks ticks = axisTicks(low, high > low ? high : low + 1.0, 5);
    return {std::floor(low / ticks.step) * ticks.step, std::ceil((high > low ? high : low + 1.0) / ticks.step) * ticks.step};
}

Rgb rampRgb(const ValueScale& scale, double value)
{
    const double t = scale.high > scale.low ? (value - scale.low) / (scale.high - scale.low) : 0.0;
    return along(valueRamp, t);
}

} // namespace zavrelo
