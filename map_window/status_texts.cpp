// SPDX-License-Identifier: GPL-3.0-or-later

#include "status_texts.h"

#include "chart_axis.h"
#include "map_counts.h"
#include "model_texts.h"
#include "picture_texts.h"
#include "number_text.h"
#include "parameters.h"
#include "value_digits.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace zavrelo {
namespace {

// Builds the map window's sentences from a map, its counts or the progress figures, by filling
// translated templates of the "MapTexts" context. The functions keep nothing between calls, so
// calling them again after a language change gives the new texts. A cell's place is worded once
// and reused, both in the cell's own description and for the best gains in the summary. Where a
// noun must agree with a number, the number goes to translate() as well as into the text.
QString valueText(double value, int decimals, const QLocale& locale)
{
    return tickText(value, std::pow(10.0, -decimals), locale);
}

// "distanza minima 23,4", "312 tick nella sfera", "deviazione +47,5° antioraria".
QString quantityText(MapColouring colouring, double value, const QLocale& locale)
{
    switch (colouring) {
    // Gain has no text here: cellDescription() words it itself, so this case goes on to the empty
    // return.
    case MapColouring::Gain:
        break;
    case MapColouring::Closest:
        return QCoreApplication::translate("MapTexts", "distanza minima %1").arg(locale.toString(value, 'f', 1));
    case MapColouring::Time: {
        // Rounded to an int because %n takes one, both to print it and to choose the plural form.
        const int ticks = int(std::llround(value));
        return QCoreApplication::translate("MapTexts", "%n tick nella sfera", nullptr, ticks);
    }
    case MapColouring::Turn:
        return QCoreApplication::translate("MapTexts", "deviazione %1").arg(turnText(value, locale));
    }
    return {};
}

QString count(std::uint64_t n, const QLocale& locale) { return wholeNumberText(static_cast<long long>(n), locale); }

// The number that chooses a counted noun's form: the counts are the cells of a window's map.
int counted(std::uint64_t n) { return int(std::min<std::uint64_t>(n, INT_MAX)); }

} // namespace

QString cellPlace(const EncounterMap& map, MapCell cell, const QLocale& locale)
{
    const MapRequest& request = map.request();
    // The decimals are settled over the whole axis and not for the one value, so cells along an
    // axis are written with the same precision.
    const int xDecimals = valueDecimals(request.x, [&map](int i) { return map.xValue(i); });
    const int yDecimals = valueDecimals(request.y, [&map](int i) { return map.yValue(i); });
    //: A cell's place on the map: a parameter and its value, then the other's.
    return QCoreApplication::translate("MapTexts", "%1 %2, %3 %4")
        .arg(parameterShortText(request.x.parameter), valueText(map.xValue(cell.column), xDecimals, locale),
             parameterShortText(request.y.parameter), valueText(map.yValue(cell.row), yDecimals, locale));
}

QString cellDescription(const EncounterMap& map, MapCell cell, const QLocale& locale, MapColouring colouring)
{
    const QString place = cellPlace(map, cell, locale);
    // A row not yet computed has no outcome to tell, so the answer is given before its cell is
    // read.
    if (!map.rowComputed(cell.row))
        return QCoreApplication::translate("MapTexts", "%1: non ancora calcolata").arg(place);
    const Encounter& e = map.cell(cell.column, cell.row);
    QStringList what{e.outcome == Outcome::Crash
                         ? QCoreApplication::translate("MapTexts", "%1 al tick %2").arg(outcomeWord(e.outcome)).arg(e.crashTick)
                         : outcomeWord(e.outcome)};
    if (colouring != MapColouring::Gain) {
        // A cell with no value for this quantity adds nothing to the list; its gain is not named
        // instead.
        if (const double value = colouredValue(colouring, e); hasValue(value))
            what << quantityText(colouring, value, locale);
    } else if (e.outcome == Outcome::Flyby && hasValue(e.gain)) {
        what << QCoreApplication::translate("MapTexts", "guadagno %1").arg(gainText(e.gain, locale));
    }
    if (offPlot(e))
        what << QCoreApplication::translate("MapTexts", "fuori dal piano dell'animazione");
    //: A cell's place, then what its encounter did, in a list.
    return QCoreApplication::translate("MapTexts", "%1: %2").arg(place, what.join(QStringLiteral(", ")));
}

QString durationText(std::chrono::milliseconds duration, const QLocale& locale)
{
    if (duration < std::chrono::seconds(1))
        return QCoreApplication::translate("MapTexts", "%1 ms").arg(duration.count());
    const double seconds = double(duration.count()) / 1000.0;
    if (seconds < 10)
        return QCoreApplication::translate("MapTexts", "%1 s").arg(locale.toString(seconds, 'f', 1));
    // Rounded before minutes are split off, so 59.6 s becomes 60 and reads "1 min 00 s", not "60
    // s".
    const long long whole = std::llround(seconds);
    if (whole < 60)
        return QCoreApplication::translate("MapTexts", "%1 s").arg(whole);
    return QCoreApplication::translate("MapTexts", "%1 min %2 s").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString shortDurationText(std::chrono::milliseconds duration, const QLocale& locale)
{
    // At least 1 s, so that a map still being computed is not said to have 0 s left.
    const long long seconds = std::max(1LL, std::llround(double(duration.count()) / 1000.0));
    if (seconds < 60)
        return QCoreApplication::translate("MapTexts", "%1 s").arg(locale.toString(seconds));
    // The minutes come from the rounded seconds: 125 s gives 2.08, so "2 min", and 90 s gives 1.5,
    // which llround also takes to 2.
    return QCoreApplication::translate("MapTexts", "%1 min").arg(locale.toString(std::llround(double(seconds) / 60.0)));
}

QStringList progressTexts(std::uint64_t done, std::uint64_t total, std::optional<std::chrono::milliseconds> left,
    bool cancelled, const QLocale& locale)
{
    const QString a = count(done, locale);
    const QString b = count(total, locale);
    // Only chooses the plural form: the templates have no %n, so the number shown is still b and
    // the cap in counted() does not alter it.
    const int n = counted(total);
    if (cancelled)
        return {QCoreApplication::translate("MapTexts", "%1 di %2 incontri · annullato", nullptr, n).arg(a, b),
                QCoreApplication::translate("MapTexts", "%1 / %2 · annullato").arg(a, b),
                QCoreApplication::translate("MapTexts", "annullato")};
    const QString brief = QCoreApplication::translate("MapTexts", "%1 / %2").arg(a, b);
    // Whole division rounds down, so 1234 of 40401 gives 3, and 100% waits for the last cell. A
    // total of 0 counts as 100%, which avoids dividing by zero.
    const QString percent = QCoreApplication::translate("MapTexts", "%1%").arg(
        total > 0 ? static_cast<long long>(done * 100 / total) : 100LL);
    if (!left || done >= total)
        return {QCoreApplication::translate("MapTexts", "%1 di %2 incontri", nullptr, n).arg(a, b), brief, percent};
    // ProgressDisplay::fit() takes the first that fits, so the order matters: the time is
    // shortened, then loses its word, then goes, and the percentage is left for the narrowest bar.
    return {QCoreApplication::translate("MapTexts", "%1 di %2 incontri · ancora %3", nullptr, n)
                .arg(a, b, durationText(*left, locale)),
            QCoreApplication::translate("MapTexts", "%1 / %2 · ancora %3").arg(a, b, shortDurationText(*left, locale)),
            QCoreApplication::translate("MapTexts", "%1 / %2 · %3").arg(a, b, shortDurationText(*left, locale)), brief,
            percent};
}

QString mapSummaryText(const EncounterMap& map, std::chrono::milliseconds elapsed, bool cancelled, const QLocale& locale)
{
    const MapCounts counts = countMap(map);
    const int cells = counted(map.cellCount());
    // The cancelled sentence ends on the total and the finished one speaks of the computed cells,
    // so each takes its plural from its own number.
    const int computed = counted(counts.computed);
    const QString done
        = cancelled ? QCoreApplication::translate("MapTexts", "Calcolo annullato dopo %1: %2 di %3 incontri", nullptr, cells)
                          .arg(durationText(elapsed, locale), count(counts.computed, locale), count(map.cellCount(), locale))
                    : QCoreApplication::translate("MapTexts", "%1 incontri in %2", nullptr, computed)
                          .arg(count(counts.computed, locale), durationText(elapsed, locale));
    QStringList tally;
    for (Outcome o : {Outcome::Flyby, Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Ended}) {
        const std::uint64_t n = counts.of(o);
        // Ended is listed only when some cell has it; the four other outcomes are listed even at
        // 0.
        if (n > 0 || o != Outcome::Ended)
            //: An outcome and how many cells have it.
            tally << QCoreApplication::translate("MapTexts", "%1 %2").arg(outcomeWord(o), count(n, locale));
    }
    const std::optional<BestCell>& best = counts.bestOnPlot;
    const std::optional<BestCell>& anywhere = counts.best;
    const auto named = [&](const BestCell& cell) {
        //: A gain and the cell that has it.
        return QCoreApplication::translate("MapTexts", "%1 a %2")
            .arg(gainText(cell.gain, locale), cellPlace(map, {cell.column, cell.row}, locale));
    };
    QString gains;
    // A best gain can be zero or negative, when even the best fly-by wins no speed, so it must be
    // above 0 to be named. With no best at all, gains stays empty and the summary ends at the
    // tally.
    if (best && best->gain > 0)
        gains = QCoreApplication::translate("MapTexts", "miglior guadagno %1").arg(named(*best));
    else if (anywhere && anywhere->gain > 0)
        gains = QCoreApplication::translate("MapTexts", "nessun sorvolo sul piano dell'animazione guadagna velocità");
    else if (anywhere)
        gains = QCoreApplication::translate("MapTexts", "nessun sorvolo guadagna velocità");
    // The best of all is named too when the animation would not show it.
    if (anywhere && anywhere->gain > 0 && (!best || best->column != anywhere->column || best->row != anywhere->row))
        gains = QCoreApplication::translate("MapTexts", "%1 (fuori dal piano: %2)").arg(gains, named(*anywhere));
    const QString summary = QCoreApplication::translate("MapTexts", "%1 — %2").arg(done, tally.join(QStringLiteral(", ")));
    return gains.isEmpty() ? summary : QCoreApplication::translate("MapTexts", "%1; %2").arg(summary, gains);
}

QString bestSelectionNote(const MapCounts& counts)
{
    if (!counts.best)
        return QCoreApplication::translate("MapTexts", "Nessun sorvolo nella mappa: nessun guadagno da mostrare");
    if (!counts.bestOnPlot)
        return QCoreApplication::translate(
            "MapTexts", "Nessun sorvolo avviene sul piano dell'animazione: selezionato il migliore fuori dal piano");
    // Past the two tests above both bests exist, so they can be dereferenced from here on. A
    // positive gain on the plot needs no note, even if a cell off the plot gains more.
    if (counts.bestOnPlot->gain > 0)
        return {};
    // Here the plot's best does not gain but the best of all does, so the note mentions that one
    // while explaining the selection on the plot.
    if (counts.best->gain > 0)
        return QCoreApplication::translate("MapTexts",
                                           "Nessun sorvolo sul piano dell'animazione guadagna velocità: selezionato quello "
                                           "che ne perde meno (fuori dal piano uno guadagna)");
    return QCoreApplication::translate("MapTexts", "Nessun sorvolo guadagna velocità: selezionato quello che ne perde meno");
}

} // namespace zavrelo
