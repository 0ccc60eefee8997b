// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_colouring.h"

namespace zavrelo {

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
