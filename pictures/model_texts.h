// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the plain C++ tables (parameters, presets, speeds, outcomes, colourings) in the language
// installed: every Qt layer shows them through these, which translate them under the contexts
// their tables name ("Parameter", "Preset", "Speed", "Outcome", "Colouring").

#include "encounter.h"
#include "map_colouring.h"
#include "parameters.h"
#include "run_state.h"
#include "speeds.h"

#include <QString>

#include <string_view>

namespace zavrelo {

// A body's name, the heading its parameters' boxes stand under: "Pianeta" or "Sonda".
QString bodyText(Body body);
// The heading a parameter's box stands under, its body's name.
QString parameterGroupText(Parameter parameter);
// The label beside a parameter's box, "X iniziale".
QString parameterLabelText(Parameter parameter);
// A parameter named alone in a line of text, "sonda X".
QString parameterShortText(Parameter parameter);
// A parameter as the window names it: its box's label under its heading, "Sonda: X iniziale".
QString parameterTitle(Parameter parameter);

// A preset's title as its table holds it, "Orbita", in the language installed; an empty title
// (a scenario of one's own) stays empty.
QString presetTitleText(std::string_view title);

// A speed as the animation's list shows it: "media", "min", "max".
QString speedText(Speed speed);

// An outcome in a word or two: "schianto", "mancato", "nella sfera", "sorvolo", "fuori scala".
QString outcomeWord(Outcome outcome);
// An outcome explained, for a legend: "mancato: mai nella sfera".
QString outcomeLegend(Outcome outcome);

// What a map's colours show, as the map window's list names it: "guadagno", "distanza minima"...
QString colouringText(MapColouring colouring);
// The same as the title of its scale in a legend: "guadagno di velocità", "deviazione (gradi)".
QString colouringLegendText(MapColouring colouring);

} // namespace zavrelo
