// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_texts.h"

#include "number_text.h"
#include "parameters.h"

namespace zavrelo {

QString parameterTitle(Parameter parameter)
{
    const ParameterInfo& info = parameterInfo(parameter);
    return QString::fromUtf8(info.group.data(), qsizetype(info.group.size())) + QStringLiteral(": ")
        + QString::fromUtf8(info.label.data(), qsizetype(info.label.size()));
}

QString outcomeWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Crash:
        return QStringLiteral("schianto");
    case Outcome::Miss:
        return QStringLiteral("mancato");
    case Outcome::Captured:
        return QStringLiteral("nella sfera");
    case Outcome::Flyby:
        return QStringLiteral("sorvolo");
    case Outcome::Ended:
        return QStringLiteral("fuori scala");
    }
    return {};
}

QString outcomeLegend(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Crash:
        return QStringLiteral("schianto sul pianeta");
    case Outcome::Miss:
        return QStringLiteral("mancato: mai nella sfera");
    case Outcome::Captured:
        return QStringLiteral("nella sfera all'ultimo tick");
    case Outcome::Flyby:
        return QStringLiteral("sorvolo: entra nella sfera e ne esce");
    case Outcome::Ended:
        return QStringLiteral("numeri fuori scala");
    }
    return {};
}

QString gainText(double gain, const QLocale& locale)
{
    return QString::fromStdString(formatReadout(gain, ReadoutPattern::Percent, QString(locale.decimalPoint()).toStdString()));
}

QString gainPhrase(double gain, const QLocale& locale)
{
    if (gain >= 0)
        return QStringLiteral("un guadagno del ") + gainText(gain, locale);
    const QString loss = gainText(-gain, locale);
    const QString none = gainText(0.0, locale);
    // A loss too small to show is no loss: "0%", never "-0%".
    return loss == none ? QStringLiteral("un guadagno del ") + none : QStringLiteral("una perdita del ") + loss;
}

QString speedText(double speed, const QLocale& locale)
{
    return QString::fromStdString(
        formatReadout(speed, ReadoutPattern::TwoDecimals, QString(locale.decimalPoint()).toStdString()));
}

QString scenarioTitle(const QString& what, const std::string& presetTitle)
{
    const QString scenario = presetTitle.empty() ? QStringLiteral("scenario personalizzato")
                                                 : QStringLiteral("«%1»").arg(QString::fromStdString(presetTitle));
    return what + QStringLiteral(" — ") + scenario;
}

} // namespace zavrelo
