// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_texts.h"

#include "number_text.h"
#include "parameters.h"

namespace zavrelo {

QString parameterTitle(Parameter parameter)
{
    const ParameterInfo& info = parameterInfo(parameter);
    const std::string_view body = bodyInfo(info.body).name;
    return QString::fromUtf8(body.data(), qsizetype(body.size())) + QStringLiteral(": ")
        + QString::fromUtf8(info.label.data(), qsizetype(info.label.size()));
}

QString outcomeWord(Outcome outcome)
{
    const std::string_view word = outcomeInfo(outcome).word;
    return QString::fromUtf8(word.data(), qsizetype(word.size()));
}

QString outcomeLegend(Outcome outcome)
{
    const std::string_view legend = outcomeInfo(outcome).legend;
    return QString::fromUtf8(legend.data(), qsizetype(legend.size()));
}

QString gainText(double gain, const QLocale& locale)
{
    return QString::fromStdString(formatReadout(gain, ReadoutPattern::Percent, QString(locale.decimalPoint()).toStdString()));
}

namespace {

// "del 77%", but "dell'87%" and "dello 0%": the article as the number is read, otto, undici and
// uno starting with a vowel, zero with a z.
QString ofPercent(const QString& percent)
{
    const QString digits = percent.left(percent.size() - 1);
    if (digits == QStringLiteral("0"))
        return QStringLiteral("dello ") + percent;
    const bool vowel = digits.startsWith(u'8') || digits == QStringLiteral("1") || digits == QStringLiteral("11");
    return (vowel ? QStringLiteral("dell'") : QStringLiteral("del ")) + percent;
}

} // namespace

QString gainPhrase(double gain, const QLocale& locale)
{
    const QString none = gainText(0.0, locale);
    if (gain >= 0)
        return QStringLiteral("un guadagno ") + ofPercent(gainText(gain, locale));
    const QString loss = gainText(-gain, locale);
    // A loss too small to show is no loss: "0%", never "-0%".
    return loss == none ? QStringLiteral("un guadagno ") + ofPercent(none) : QStringLiteral("una perdita ") + ofPercent(loss);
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
