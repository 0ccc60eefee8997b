// SPDX-License-Identifier: GPL-3.0-or-later

#include "gain_scale.h"

#include "chart_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zavrelo {
namespace {

// Blues of ColorBrewer's RdBu and oranges of its PuOr, meeting at white, at even steps of CIE
// lightness from 100 down to 58, so that the outcomes' colours, all darker by 15 or more, stand
// apart from every gain in grey and for every kind of colour blindness.
using Stops = std::array<std::uint32_t, 5>;
constexpr Stops blues{0xffffffff, 0xffcfe4f0, 0xff9ccae1, 0xff6fafd2, 0xff4393c3};
constexpr Stops oranges{0xffffffff, 0xfffedcae, 0xfffcb660, 0xffe9942e, 0xffd1740f};

std::uint32_t along(const Stops& stops, double t)
{
    t = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), stops.size() - 2);
    const double f = t - static_cast<double>(i);
    std::uint32_t rgb = 0xff000000;
    for (int shift : {16, 8, 0}) {
        const int a = int((stops[i] >> shift) & 0xff), b = int((stops[i + 1] >> shift) & 0xff);
        rgb |= std::uint32_t(std::lround(a + (b - a) * f)) << shift;
    }
    return rgb;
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

std::uint32_t strengthRgb(double strength)
{
    return strength >= 0 ? along(oranges, strength) : along(blues, -strength);
}

QColor gainColour(const GainScale& scale, double gain) { return QColor::fromRgba(strengthRgb(gainStrength(scale, gain))); }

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
