// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_colouring.h"

#include "translatable.h"

#include <iterator>

namespace zavrelo {

namespace {

// In the order of mapColourings. The texts are Italian; the Qt layers translate them under the
// context "Colouring".
constexpr ColouringInfo colourings[] = {
    {MapColouring::Gain, "gain", QT_TRANSLATE_NOOP("Colouring", "guadagno"), QT_TRANSLATE_NOOP("Colouring", "guadagno di velocità")},
    {MapColouring::Closest, "closest", QT_TRANSLATE_NOOP("Colouring", "distanza minima"),
     QT_TRANSLATE_NOOP("Colouring", "distanza minima")},
    {MapColouring::Time, "time", QT_TRANSLATE_NOOP("Colouring", "tempo nella sfera"),
     QT_TRANSLATE_NOOP("Colouring", "tempo nella sfera (tick)")},
    {MapColouring::Turn, "turn", QT_TRANSLATE_NOOP("Colouring", "deviazione"), QT_TRANSLATE_NOOP("Colouring", "deviazione (gradi)")},
};
// Only the counts are compared: a colouring added to mapColourings without a row here stops the
// build, but a repeated or swapped row does not.
static_assert(std::size(colourings) == std::size(mapColourings));

} // namespace

// A linear search by the enum value, so a lookup does not depend on the order of the rows. The
// reference points into the static table and stays valid for the whole run.
const ColouringInfo& colouringInfo(MapColouring colouring)
{
    for (const ColouringInfo& info : colourings)
        if (info.colouring == colouring)
            return info;
    return colourings[0];
}

std::string_view colouringName(MapColouring colouring) { return colouringInfo(colouring).name; }

// Goes through colouringName, so the table's names are the only ones accepted: "turn" gives Turn,
// "Turn" gives nullopt.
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
        // Entering at tick 120 and leaving at tick 150 gives 30. Other outcomes get noValue,
        // whereas the closest approach is returned whatever the outcome.
        return cell.outcome == Outcome::Flyby ? double(cell.exitTick - cell.enterTick) : noValue;
    case MapColouring::Turn:
        return cell.turn;
    }
    return noValue;
}

} // namespace zavrelo
