// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Italian texts of the encounter pictures.

#include "encounter.h"
#include "run_state.h"

#include <QLocale>
#include <QString>

namespace zavrelo {

// A parameter as the window names it: its box's label under its heading, "Sonda: X iniziale".
QString parameterTitle(Parameter parameter);

// An outcome in a word or two: "schianto", "mancato", "nella sfera", "sorvolo", "fuori scala".
QString outcomeWord(Outcome outcome);

// An outcome explained, for a legend: "mancato: mai nella sfera".
QString outcomeLegend(Outcome outcome);

// A gain and a speed in the monitor's own formats, "###0%" and "##0.00", with the locale's separator.
QString gainText(double gain, const QLocale& locale);
QString speedText(double speed, const QLocale& locale);
// A turn in degrees to a tenth with its sense: "+85,5° antioraria", "-338,3° oraria", "0,0°".
QString turnText(double degrees, const QLocale& locale);
// A gain in words, a loss named as such: "un guadagno del 120%", "una perdita del 77%".
QString gainPhrase(double gain, const QLocale& locale);

// A picture's title line: "Mappa degli incontri — «Zavrelo 1»", or with "scenario personalizzato".
QString scenarioTitle(const QString& what, const std::string& presetTitle);

} // namespace zavrelo
