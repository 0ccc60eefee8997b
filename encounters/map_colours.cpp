// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_colours.h"

#include "axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

// Blues of ColorBrewer's RdBu and oranges of its PuOr, meeting at white, at even steps of CIE
// lightness from 100 down to 58, so that the outcomes' colours, all darker by 15 or more, stand
// apart from every gain in grey and for every kind of colour blindness.
constexpr std::array<Rgb, 5> blues{
    {{0xff, 0xff, 0xff}, {0xcf, 0xe4, 0xf0}, {0x9c, 0xca, 0xe1}, {0x6f, 0xaf, 0xd2}, {0x43, 0x93, 0xc3}}};
constexpr std::array<Rgb, 5> oranges{
    {{0xff, 0xff, 0xff}, {0xfe, 0xdc, 0xae}, {0xfc, 0xb6, 0x60}, {0xe9, 0x94, 0x2e}, {0xd1, 0x74, 0x0f}}};
// ColorBrewer's PRGn for the turn, its darkest stops left out for the same reason: lightness 52 and 64.
constexpr std::array<Rgb, 4> purples{{{0xff, 0xff, 0xff}, {0xe7, 0xd4, 0xe8}, {0xc2, 0xa5, 0xcf}, {0x99, 0x70, 0xab}}};
constexpr std::array<Rgb, 4> greens{{{0xff, 0xff, 0xff}, {0xd9, 0xf0, 0xd3}, {0xa6, 0xdb, 0xa0}, {0x5a, 0xae, 0x61}}};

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

// A gain past an end of the scale shows as that end; -100 % would be a ratio of 0.
GainStrengths::GainStrengths(const GainScale& scale)
    : m_top(std::log1p(std::max(scale.high, 0.0)))
    , m_bottom(-std::log1p(std::max(scale.low, -0.99)))
    , m_limit(std::max(m_top, m_bottom))
{
}

double GainStrengths::operator()(double gain) const
{
    if (std::isnan(gain) || gain == 0.0 || !(m_limit > 0))
        return 0.0;
    const double ratio = std::log1p(std::max(gain, -1.0));
    const double reach = gain > 0 ? std::min(ratio, m_top) : std::min(-ratio, m_bottom);
    return std::copysign(std::sqrt(reach / m_limit), gain);
}

double gainStrength(const GainScale& scale, double gain) { return GainStrengths(scale)(gain); }

Rgb strengthRgb(double strength) { return strength >= 0 ? along(oranges, strength) : along(blues, -strength); }

Rgb gainRgb(const GainScale& scale, double gain) { return strengthRgb(gainStrength(scale, gain)); }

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

ValueScale valueScaleFor(const DrawnMap& map, MapColouring colouring)
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (int row = 0; row < map.rows(); ++row) {
        if (!map.rowComputed(row))
            continue;
        for (int column = 0; column < map.columns(); ++column) {
            const double v = map.cell(column, row, colouring).value;
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    return colouring == MapColouring::Turn ? turnScaleFor(low, high) : valueScaleFor(low, high);
}

ValueScale turnScaleFor(double low, double high)
{
    if (!(low <= high))
        return {};
    // Diverging: white at no turn, the same reach both ways.
    const double reach = std::max(std::fabs(low), std::fabs(high));
    if (reach == 0)
        return {-1.0, 1.0};
    const double step = axisTicks(0.0, reach, 3).step;
    return {-std::ceil(reach / step) * step, std::ceil(reach / step) * step};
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

Rgb turnRgb(double limit, double turn)
{
    const double t = limit > 0 ? turn / limit : 0.0;
    return t >= 0 ? along(greens, t) : along(purples, -t);
}

Rgb valueRgb(const ValueScale& scale, MapColouring colouring, double value)
{
    return colouring == MapColouring::Turn ? turnRgb(scale.high, value) : rampRgb(scale, value);
}

} // namespace zavrelo
