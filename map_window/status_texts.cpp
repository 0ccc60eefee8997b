// SPDX-License-Identifier: GPL-3.0-or-later

#include "status_texts.h"

#include "chart_axis.h"
#include "map_counts.h"
#include "picture_texts.h"
#include "number_text.h"
#include "parameters.h"
#include "utf8_text.h"
#include "value_digits.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zavrelo {
namespace {

QString valueText(double value, int decimals, const QLocale& locale)
{
    return tickText(value, std::pow(10.0, -decimals), locale);
}

// ", distanza minima 23,4", ", 312 tick nella sfera", ", deviazione +47,5° antioraria".
QString quantityText(MapColouring colouring, double value, const QLocale& locale)
{
    switch (colouring) {
    case MapColouring::Gain:
        break;
    case MapColouring::Closest:
        return QStringLiteral(", distanza minima ") + locale.toString(value, 'f', 1);
    case MapColouring::Time:
        return QStringLiteral(", %1 tick nella sfera").arg(std::llround(value));
    case MapColouring::Turn:
        return QStringLiteral(", deviazione ") + turnText(value, locale);
    }
    return {};
}

QString count(std::uint64_t n, const QLocale& locale) { return wholeNumberText(static_cast<long long>(n), locale); }

} // namespace

QString parameterShortName(Parameter parameter)
{
    return fromUtf8(parameterInfo(parameter).shortLabel);
}

QString cellPlace(const EncounterMap& map, MapCell cell, const QLocale& locale)
{
    const MapRequest& request = map.request();
    const int xDecimals = valueDecimals(request.x, [&map](int i) { return map.xValue(i); });
    const int yDecimals = valueDecimals(request.y, [&map](int i) { return map.yValue(i); });
    return QStringLiteral("%1 %2, %3 %4")
        .arg(parameterShortName(request.x.parameter), valueText(map.xValue(cell.column), xDecimals, locale),
             parameterShortName(request.y.parameter), valueText(map.yValue(cell.row), yDecimals, locale));
}

QString cellDescription(const EncounterMap& map, MapCell cell, const QLocale& locale, MapColouring colouring)
{
    const QString place = cellPlace(map, cell, locale);
    if (!map.rowComputed(cell.row))
        return place + QStringLiteral(": non ancora calcolata");
    const Encounter& e = map.cell(cell.column, cell.row);
    QString what = outcomeWord(e.outcome);
    if (e.outcome == Outcome::Crash)
        what += QStringLiteral(" al tick %1").arg(e.crashTick);
    if (colouring != MapColouring::Gain) {
        if (const double value = colouredValue(colouring, e); hasValue(value))
            what += quantityText(colouring, value, locale);
    } else if (e.outcome == Outcome::Flyby && hasValue(e.gain)) {
        what += QStringLiteral(", guadagno ") + gainText(e.gain, locale);
    }
    if (offPlot(e))
        what += QStringLiteral(", fuori dal piano dell'animazione");
    return place + QStringLiteral(": ") + what;
}

QString durationText(std::chrono::milliseconds duration, const QLocale& locale)
{
    if (duration < std::chrono::seconds(1))
        return QStringLiteral("%1 ms").arg(duration.count());
    const double seconds = double(duration.count()) / 1000.0;
    if (seconds < 10)
        return locale.toString(seconds, 'f', 1) + QStringLiteral(" s");
    const long long whole = std::llround(seconds);
    if (whole < 60)
        return QStringLiteral("%1 s").arg(whole);
    return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString shortDurationText(std::chrono::milliseconds duration, const QLocale& locale)
{
    const long long seconds = std::max(1LL, std::llround(double(duration.count()) / 1000.0));
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(locale.toString(seconds));
    return QStringLiteral("%1 min").arg(locale.toString(std::llround(double(seconds) / 60.0)));
}

QStringList progressTexts(std::uint64_t done, std::uint64_t total, std::optional<std::chrono::milliseconds> left,
    bool cancelled, const QLocale& locale)
{
    const QString full = QStringLiteral("%1 di %2 incontri").arg(count(done, locale), count(total, locale));
    const QString brief = QStringLiteral("%1 / %2").arg(count(done, locale), count(total, locale));
    const QString cancelledWord = QStringLiteral("annullato");
    if (cancelled)
        return {full + QStringLiteral(" · ") + cancelledWord, brief + QStringLiteral(" · ") + cancelledWord, cancelledWord};
    const QString percent
        = QStringLiteral("%1%").arg(total > 0 ? static_cast<long long>(done * 100 / total) : 100LL);
    if (!left || done >= total)
        return {full, brief, percent};
    return {full + QStringLiteral(" · ancora ") + durationText(*left, locale),
        brief + QStringLiteral(" · ancora ") + shortDurationText(*left, locale),
        brief + QStringLiteral(" · ") + shortDurationText(*left, locale), brief, percent};
}

QString mapSummaryText(const EncounterMap& map, std::chrono::milliseconds elapsed, bool cancelled, const QLocale& locale)
{
    const MapCounts counts = countMap(map);
    QString text = cancelled ? QStringLiteral("Calcolo annullato dopo %1: %2 di %3 incontri")
                                   .arg(durationText(elapsed, locale), count(counts.computed, locale), count(map.cellCount(), locale))
                             : QStringLiteral("%1 incontri in %2").arg(count(counts.computed, locale), durationText(elapsed, locale));
    QStringList parts;
    for (Outcome o : {Outcome::Flyby, Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Ended}) {
        const std::uint64_t n = counts.of(o);
        if (n > 0 || o != Outcome::Ended)
            parts << QStringLiteral("%1 %2").arg(outcomeWord(o), count(n, locale));
    }
    text += QStringLiteral(" — ") + parts.join(QStringLiteral(", "));
    const std::optional<BestCell>& best = counts.bestOnPlot;
    const std::optional<BestCell>& anywhere = counts.best;
    const auto named = [&](const BestCell& cell) {
        return QStringLiteral("%1 a %2").arg(gainText(cell.gain, locale), cellPlace(map, {cell.column, cell.row}, locale));
    };
    if (best && best->gain > 0)
        text += QStringLiteral("; miglior guadagno ") + named(*best);
    else if (anywhere && anywhere->gain > 0)
        text += QStringLiteral("; nessun sorvolo sul piano dell'animazione guadagna velocità");
    else if (anywhere)
        text += QStringLiteral("; nessun sorvolo guadagna velocità");
    // The best of all is named too when the animation would not show it.
    if (anywhere && anywhere->gain > 0 && (!best || best->column != anywhere->column || best->row != anywhere->row))
        text += QStringLiteral(" (fuori dal piano: ") + named(*anywhere) + QLatin1Char(')');
    return text;
}

QString bestSelectionNote(const MapCounts& counts)
{
    if (!counts.best)
        return QStringLiteral("Nessun sorvolo nella mappa: nessun guadagno da mostrare");
    if (!counts.bestOnPlot)
        return QStringLiteral("Nessun sorvolo avviene sul piano dell'animazione: selezionato il migliore fuori dal piano");
    if (counts.bestOnPlot->gain > 0)
        return {};
    if (counts.best->gain > 0)
        return QStringLiteral("Nessun sorvolo sul piano dell'animazione guadagna velocità: selezionato quello che ne "
                              "perde meno (fuori dal piano uno guadagna)");
    return QStringLiteral("Nessun sorvolo guadagna velocità: selezionato quello che ne perde meno");
}

} // namespace zavrelo
