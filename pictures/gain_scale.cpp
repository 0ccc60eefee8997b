// SPDX-License-Identifier: GPL-3.0-or-later

#include "gain_scale.h"

#include "palette_colours.h"

namespace zavrelo {

// Turns the RGB values chosen by the scale and outcome functions into QColor, deciding no colour
// itself.
QColor gainColour(const GainScale& scale, double gain) { return qcolour(gainRgb(scale, gain)); }

QColor outcomeColour(Outcome outcome) { return qcolour(outcomeRgb(outcome)); }

// CellColours::update makes the same choice by its own route for gain maps, so change both
// together.
QColor cellColour(const GainScale& scale, const Encounter& cell) { return qcolour(cellRgb(scale, cell)); }

QColor rampColour(const ValueScale& scale, double value) { return qcolour(rampRgb(scale, value)); }

} // namespace zavrelo
