// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_colouring.h"

#include "translatable.h"

namespace zavrelo {

namespace {

// The names people read in Italian, as the map window's list offers them; the Qt layers translate
// them under the context "Colouring".
constexpr ColouringInfo colourings[]{
    {MapColouring::Gain, "gain", QT_TRANSLATE_NOOP("Colouring", "guadagno")},
    {MapColouring::Closest, "closest", QT_TRANSLATE_NOOP("Colouring", "distanza minima")},
    {MapColouring::Time, "time", QT_TRANSLATE_NOOP("Colouring", "tempo nella sfera")},
    {MapColouring::Turn, "turn", QT_TRANSLATE_NOOP("Colouring", "deviazione")},
};

} // namespace

const ColouringInfo& colouringInfo(MapColouring colouring) { return colourings[static_cast<int>(colouring)]; }

std::string_view colouringName(MapColouring colouring) { return colouringInfo(colouring).name; }

std::optional<MapColouring> colouringNamed(std::string_view name)
{
    for (const ColouringInfo& info : colourings)
        if (info.name == name)
            return info.colouring;
    return std::nullopt;
}

double colouredValue(MapColouring colouring, const Encounter& cell)
{
    switch (colouring) {
    case MapColouring::Gain:
        break;
    case MapColouring::Closest:
        return cell.closest;
    case MapColouring::Time:
        return cell.outcome == Outcome::Flyby ? double(cell.exitTick - cell.enterTick) : noValue;
    case MapColouring::Turn:
        return cell.turn;
    }
    return noValue;
}

} // namespace zavrelo
