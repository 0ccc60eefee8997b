// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_colouring.h"

namespace zavrelo {

std::string_view colouringName(MapColouring colouring)
{
    switch (colouring) {
    case MapColouring::Gain:
        break;
    case MapColouring::Closest:
        return "closest";
    case MapColouring::Time:
        return "time";
    case MapColouring::Turn:
        return "turn";
    }
    return "gain";
}

std::optional<MapColouring> colouringNamed(std::string_view name)
{
    for (MapColouring colouring : mapColourings)
        if (colouringName(colouring) == name)
            return colouring;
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
