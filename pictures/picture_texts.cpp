// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_texts.h"

#include "number_text.h"

#include <QCoreApplication>

namespace zavrelo {

QString gainText(double gain, const QLocale& locale)
{
    // The separator is passed as UTF-8 text, not as a single character.
    return QString::fromStdString(formatReadout(gain, ReadoutPattern::Percent, QString(locale.decimalPoint()).toStdString()));
}

QString gainPhrase(double gain, const QLocale& locale)
{
    const QString none = gainText(0.0, locale);
    // A loss too small to show is no loss: "0%", never "-0%".
    const bool loss = gain < 0 && gainText(-gain, locale) != none;
    const QString percent = loss ? gainText(-gain, locale) : gain >= 0 ? gainText(gain, locale) : none;
    // Italian's article follows the number as it is read: "dell'87%", otto, undici and uno starting
    // with a vowel, and "dello 0%", zero with a z.
    const QString digits = percent.left(percent.size() - 1);
    if (digits == QStringLiteral("0"))
        return QCoreApplication::translate("PictureTexts", "un guadagno dello %1").arg(percent);
    const bool vowel = digits.startsWith(u'8') || digits == QStringLiteral("1") || digits == QStringLiteral("11");
    if (loss)
        return vowel ? QCoreApplication::translate("PictureTexts", "una perdita dell'%1").arg(percent)
                     : QCoreApplication::translate("PictureTexts", "una perdita del %1").arg(percent);
    return vowel ? QCoreApplication::translate("PictureTexts", "un guadagno dell'%1").arg(percent)
                 : QCoreApplication::translate("PictureTexts", "un guadagno del %1").arg(percent);
}

QString speedText(double speed, const QLocale& locale)
{
    return QString::fromStdString(
        formatReadout(speed, ReadoutPattern::TwoDecimals, QString(locale.decimalPoint()).toStdString()));
}

QString turnText(double degrees, const QLocale& locale)
{
    const double tenths = std::round(degrees * 10.0) / 10.0;
    const QString number = locale.toString(tenths == 0.0 ? 0.0 : tenths, 'f', 1);
    if (tenths > 0)
        //: A turn to the left, in degrees: "+85,5° antioraria".
        return QCoreApplication::translate("PictureTexts", "+%1° antioraria").arg(number);
    if (tenths < 0)
        //: A turn to the right, its number with its minus: "-338,3° oraria".
        return QCoreApplication::translate("PictureTexts", "%1° oraria").arg(number);
    return number + QStringLiteral("°");
}

QString scenarioTitle(const QString& what, const std::string& presetTitle)
{
    if (presetTitle.empty())
        //: A picture's title for a scenario typed by hand: "Mappa degli incontri — scenario personalizzato".
        return QCoreApplication::translate("PictureTexts", "%1 — scenario personalizzato").arg(what);
    //: A picture's title and the preset it shows: "Mappa degli incontri — «Zavrelo 1»".
    return QCoreApplication::translate("PictureTexts", "%1 — «%2»").arg(what, presetTitleText(presetTitle));
}

} // namespace zavrelo
