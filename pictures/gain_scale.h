// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of a map as Qt colours.

#include "map_colours.h"

#include <QColor>

namespace zavrelo {

QColor gainColour(const GainScale& scale, double gain);
// The colour of an outcome that is not shown by its gain: crash, miss, captured, ended.
QColor outcomeColour(Outcome outcome);
// A cell's colour: its gain for a fly-by, its outcome's colour otherwise.
QColor cellColour(const GainScale& scale, const Encounter& cell);
// A value's colour under a colouring other than the gain.
QColor rampColour(const ValueScale& scale, double value);

} // namespace zavrelo
