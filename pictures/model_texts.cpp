// SPDX-License-Identifier: GPL-3.0-or-later

#include "model_texts.h"

#include <QCoreApplication>

#include <string>

namespace zavrelo {
namespace {

// A table's Italian text, looked up in the catalogues under its table's context.
QString translated(const char* context, std::string_view text)
{
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace

QString bodyText(Body body) { return translated("Parameter", bodyInfo(body).name); }

QString parameterGroupText(Parameter parameter) { return bodyText(parameterInfo(parameter).body); }

QString parameterLabelText(Parameter parameter) { return translated("Parameter", parameterInfo(parameter).label); }

QString parameterShortText(Parameter parameter) { return translated("Parameter", parameterInfo(parameter).shortLabel); }

QString parameterTitle(Parameter parameter)
{
    //: A parameter named in full: its group, then its box's label ("Sonda: X iniziale").
    return QCoreApplication::translate("Parameter", "%1: %2").arg(parameterGroupText(parameter), parameterLabelText(parameter));
}

QString presetTitleText(std::string_view title) { return title.empty() ? QString() : translated("Preset", title); }

QString speedText(Speed speed) { return translated("Speed", speedInfo(speed).text); }

QString outcomeWord(Outcome outcome) { return translated("Outcome", outcomeInfo(outcome).word); }

QString outcomeLegend(Outcome outcome) { return translated("Outcome", outcomeInfo(outcome).legend); }

QString colouringText(MapColouring colouring) { return translated("Colouring", colouringInfo(colouring).item); }

QString colouringLegendText(MapColouring colouring) { return translated("Colouring", colouringInfo(colouring).legend); }

} // namespace zavrelo
