// SPDX-License-Identifier: GPL-3.0-or-later

#include "gain_scale.h"

#include "chart_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zavrelo {
namespace {

// Blues of ColorBrewer's RdBu and oranges of its PuOr, meeting at white. Both stop at a CIE
// lightness of about 58, so that the outcomes' colours, all darker by 15 or more, stand apart from
// every gain in grey and for every kind of colour blindness.
constexpr std::array<QRgb, 4> blues{0xffffffff, 0xffd1e5f0, 0xff92c5de, 0xff4393c3};
constexpr std::array<QRgb, 4> oranges{0xffffffff, 0xfffee0b6, 0xfffdb863, 0xffe08214};
// ColorBrewer's PRGn for the turn, its darkest stops left out for the same reason: lightness 52 and 64.
constexpr std::array<QRgb, 4> purples{0xffffffff, 0xffe7d4e8, 0xffc2a5cf, 0xff9970ab};
constexpr std::array<QRgb, 4> greens{0xffffffff, 0xffd9f0d3, 0xffa6dba0, 0xff5aae61};

QColor along(const std::array<QRgb, 4>& stops, double t)
{
    t = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), stops.size() - 2);
    const double f = t - i;
    const auto mix = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
    return QColor(mix(qRed(stops[i]), qRed(stops[i + 1])), mix(qGreen(stops[i]), qGreen(stops[i + 1])),
        mix(qBlue(stops[i]), qBlue(stops[i + 1])));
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

QColor gainColour(const GainScale& scale, double gain)
{
    if (gain >= 0)
        return scale.high > 0 ? along(oranges, gain / scale.high) : along(oranges, 0);
    return scale.low < 0 ? along(blues, gain / scale.low) : along(blues, 0);
}

QColor turnColour(double limit, double turn)
{
    const double t = limit > 0 ? turn / limit : 0.0;
    return t >= 0 ? along(greens, t) : along(purples, -t);
}

QColor outcomeColour(Outcome outcome)
{
    switch (outcome) {
    // Lightness 9, 42 and 25: apart from each other too, but for the rare "ended".
    case Outcome::Crash:
        return QColor(0x1a, 0x1a, 0x1a);
    case Outcome::Miss:
        return QColor(0x63, 0x63, 0x63);
    case Outcome::Captured:
        return QColor(0x00, 0x45, 0x30); // Okabe and Ito's bluish green, darkened
    case Outcome::Ended:
        return QColor(0x5b, 0x2a, 0x4f); // and their reddish purple
    case Outcome::Flyby:
        break;
    }
    return QColor(Qt::white); // a fly-by's colour is its gain's
}

QColor cellColour(const GainScale& scale, const Encounter& cell)
{
    // A fly-by's gain is missing only when it overflowed: it is beyond any scale.
    if (cell.outcome == Outcome::Flyby)
        return gainColour(scale, hasValue(cell.gain) ? cell.gain : HUGE_VAL);
    return outcomeColour(cell.outcome);
}

} // namespace zavrelo
