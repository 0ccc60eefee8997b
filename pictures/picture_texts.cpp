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
        return QStringLiteral("sorvolo: entra ed esce dalla sfera");
    case Outcome::Ended:
        return QStringLiteral("numeri fuori scala");
    }
    return {};
}

QString gainText(double gain, const QLocale& locale)
{
    return QString::fromStdString(formatReadout(gain, ReadoutPattern::Percent, QString(locale.decimalPoint()).toStdString()));
}

QString speedText(double speed, const QLocale& locale)
{
    return QString::fromStdString(
        formatReadout(speed, ReadoutPattern::TwoDecimals, QString(locale.decimalPoint()).toStdString()));
}

QString turnText(double degrees, const QLocale& locale)
{
    const double tenths = std::round(degrees * 10.0) / 10.0;
    const QString number = locale.toString(tenths == 0.0 ? 0.0 : tenths, 'f', 1) + QStringLiteral("°");
    if (tenths > 0)
        return QStringLiteral("+") + number + QStringLiteral(" antioraria");
    if (tenths < 0)
        return number + QStringLiteral(" oraria");
    return number;
}

QString scenarioTitle(const QString& what, const std::string& presetTitle)
{
    const QString scenario = presetTitle.empty() ? QStringLiteral("scenario personalizzato")
                                                 : QStringLiteral("«%1»").arg(QString::fromStdString(presetTitle));
    return what + QStringLiteral(" — ") + scenario;
}

} // namespace zavrelo
