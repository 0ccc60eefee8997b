// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the encounter pictures; the model's own come with model_texts.h.

#include "model_texts.h"

#include <QLocale>
#include <QString>

namespace zavrelo {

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
