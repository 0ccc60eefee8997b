// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's texts: parameters in a few words, durations, progress and the map's summary,
// numbers in the locale's notation; in English, with counted nouns in their singular or plural.

#include "status_texts.h"
#include "model_texts.h"
#include "language.h"
#include "presets.h"

#include <QTest>

#include <cmath>

using namespace zavrelo;
using namespace std::chrono_literals;

// Lets QTest carry a Parameter in a data table: shortNames_data adds a column of that type and
// QFETCH takes it out again. The macro has to stand outside any namespace, hence the fully
// qualified name.
Q_DECLARE_METATYPE(zavrelo::Parameter)

namespace {

// The locales are fixed and handed to the text functions, so the expected separators do not depend
// on the machine's settings. Italian writes 2,5 and 40.401 where English writes 2.5 and 40,401.
const QLocale italian(QLocale::Italian, QLocale::Italy);
const QLocale english(QLocale::English, QLocale::UnitedKingdom);

// An encounter on the animation's plot unless told otherwise; a miss has no place.
Encounter encounter(Outcome outcome, double gain = noValue, int crashTick = 0, bool onPlot = true)
{
    Encounter e;
    e.outcome = outcome;
    e.gain = gain;
    e.crashTick = crashTick;
    // For a miss the onPlot argument is ignored and the field keeps the default that Encounter
    // gives it.
    if (outcome != Outcome::Miss)
        e.onPlot = onPlot;
    return e;
}

// Builds the small map most tests share. The caller gives three encounters, one for each column,
// at sonda X 0, 500 and 1000; all of them lie at vel. Y 1.
EncounterMap threeByTwo(const std::vector<Encounter>& row0)
{
    EncounterMap map({"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), Axis{Parameter::SondaX, 0, 1000, 3},
                      Axis{Parameter::SondaVelY, 1, 2, 2}, 2000});
    // Row 1 is left unset on purpose: the cancelled summary can then count 3 of 6 encounters, and
    // cell {2, 1} has something uncomputed to describe.
    map.setRow(0, row0);
    return map;
}

// Three columns of sonda X (0, 500, 1000) by two rows of vel. Y (1, 2); row 1 not computed.
EncounterMap handMade()
{
    // The gains are fractions that the texts show as whole percentages: 0.874 reads 87% and -0.05
    // reads -5%. The crash has no gain, only the tick it ends at.
    return threeByTwo({encounter(Outcome::Flyby, 0.874), encounter(Outcome::Crash, noValue, 221),
                       encounter(Outcome::Flyby, -0.05)});
}

} // namespace

// Compares whole sentences, built from maps filled by hand, with the exact text expected, so a
// change of wording, rounding or punctuation shows up here. Nothing is simulated: the encounters
// are written straight into a row and the text functions read them back through the map or through
// countMap. The tests share one piece of state, the language installed on the application, which
// cleanup puts back to Italian.
class TestMapWindowTexts : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, even one that stopped at a failed comparison. Without it a failure
    // halfway through inEnglish would skip that test's own return to Italian, and the Italian
    // texts expected afterwards would fail too.
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    // The names have to tell the two bodies apart with little room: "pianeta X" against "sonda X",
    // and "velocità" for the planet against "vel. X" and "vel. Y" for the probe. The cell and
    // summary texts expected further down use the same names.
    void shortNames_data()
    {
        QTest::addColumn<Parameter>("parameter");
        QTest::addColumn<QString>("name");
        QTest::addRow("planet_massa") << Parameter::PlanetMassa << "massa";
        QTest::addRow("planet_x") << Parameter::PlanetX << "pianeta X";
        QTest::addRow("planet_vel") << Parameter::PlanetVel << "velocità";
        QTest::addRow("sfera_influenza") << Parameter::SferaInfluenza << "sfera infl.";
        QTest::addRow("sonda_x") << Parameter::SondaX << "sonda X";
        QTest::addRow("sonda_y") << Parameter::SondaY << "sonda Y";
        QTest::addRow("sonda_vel_x") << Parameter::SondaVelX << "vel. X";
        QTest::addRow("sonda_vel_y") << Parameter::SondaVelY << "vel. Y";
    }

    void shortNames()
    {
        QFETCH(Parameter, parameter);
        QFETCH(QString, name);
        QCOMPARE(parameterShortText(parameter), name);
    }

    // Cells are given as {column, row}. Column 1 of three from 0 to 1000 is sonda X 500, and row 1
    // of two from 1 to 2 is vel. Y 2.
    void cells()
    {
        const EncounterMap map = handMade();
        QCOMPARE(cellDescription(map, {0, 0}, italian), QString("sonda X 0, vel. Y 1: sorvolo, guadagno 87%"));
        QCOMPARE(cellDescription(map, {1, 0}, italian), QString("sonda X 500, vel. Y 1: schianto al tick 221"));
        QCOMPARE(cellDescription(map, {2, 0}, QLocale::c()), QString("sonda X 1000, vel. Y 1: sorvolo, guadagno -5%"));
        QCOMPARE(cellDescription(map, {2, 1}, italian), QString("sonda X 1000, vel. Y 2: non ancora calcolata"));
        // Being off the plot adds a note to a fly-by or a crash after its usual text. A miss has
        // no place to be off the plot, so its text stays at "mancato".
        const EncounterMap off = threeByTwo({encounter(Outcome::Flyby, 4.96, 0, false), encounter(Outcome::Crash, noValue, 221, false),
                                             encounter(Outcome::Miss)});
        QCOMPARE(cellDescription(off, {0, 0}, italian),
                 QString("sonda X 0, vel. Y 1: sorvolo, guadagno 496%, fuori dal piano dell'animazione"));
        QCOMPARE(cellDescription(off, {1, 0}, italian),
                 QString("sonda X 500, vel. Y 1: schianto al tick 221, fuori dal piano dell'animazione"));
        QCOMPARE(cellDescription(off, {2, 0}, italian), QString("sonda X 1000, vel. Y 1: mancato"));
    }

    // Under another colouring a cell tells its value of that quantity instead of the gain, and
    // nothing more where it has none (a miss has no time in the sphere, a crash no turn).
    void cellsByColouring_data()
    {
        QTest::addColumn<int>("column");
        // The colouring travels as an int, cast back to MapColouring in the test, so that the enum
        // needs no metatype declaration of its own.
        QTest::addColumn<int>("colouring");
        QTest::addColumn<QString>("text");
        QTest::addRow("fly-by, closest") << 0 << int(MapColouring::Closest) << "sonda X 0, vel. Y 1: sorvolo, distanza minima 23,4";
        // The time in the sphere is a difference of ticks: it is entered at 100 and left at 412,
        // which gives 312.
        QTest::addRow("fly-by, time") << 0 << int(MapColouring::Time) << "sonda X 0, vel. Y 1: sorvolo, 312 tick nella sfera";
        QTest::addRow("fly-by, turn counter-clockwise") << 0 << int(MapColouring::Turn) << "sonda X 0, vel. Y 1: sorvolo, deviazione +47,5° antioraria";
        // A turn past half a circle is told in full: -338.26° reads -338,3°, not the +21,7° that
        // points the same way. The sign gives the sense, minus for clockwise.
        QTest::addRow("fly-by, turn clockwise, a loop") << 3 << int(MapColouring::Turn) << "sonda X 1500, vel. Y 1: sorvolo, deviazione -338,3° oraria";
        QTest::addRow("fly-by, no turn") << 4 << int(MapColouring::Turn) << "sonda X 2000, vel. Y 1: sorvolo, deviazione 0,0°";
        QTest::addRow("crash, closest") << 1 << int(MapColouring::Closest) << "sonda X 500, vel. Y 1: schianto al tick 221, distanza minima 9,0";
        QTest::addRow("crash, turn") << 1 << int(MapColouring::Turn) << "sonda X 500, vel. Y 1: schianto al tick 221";
        QTest::addRow("miss, time") << 2 << int(MapColouring::Time) << "sonda X 1000, vel. Y 1: mancato";
    }

    void cellsByColouring()
    {
        QFETCH(int, column);
        QFETCH(int, colouring);
        QFETCH(QString, text);
        // Five columns from 0 to 2000 stand 500 apart, so the loop in column 3 is at sonda X 1500
        // and the straight pass in column 4 at 2000.
        EncounterMap map({"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), Axis{Parameter::SondaX, 0, 2000, 5},
                          Axis{Parameter::SondaVelY, 1, 2, 2}, 2000});
        Encounter flyby = encounter(Outcome::Flyby, 0.874);
        flyby.enterTick = 100;
        flyby.exitTick = 412;
        flyby.closest = 23.44;
        flyby.turn = 47.46;
        Encounter crash = encounter(Outcome::Crash, noValue, 221);
        crash.closest = 9.0;
        Encounter miss = encounter(Outcome::Miss);
        miss.closest = 300.0;
        // The loop and the straight pass are copies of the fly-by that differ in the turn alone.
        // They must be copied after its ticks and closest distance are set.
        Encounter loop = flyby;
        loop.turn = -338.26;
        Encounter straight = flyby;
        straight.turn = -0.04; // rounds to no turn: no sign, no sense
        map.setRow(0, std::vector<Encounter>{flyby, crash, miss, loop, straight});
        QCOMPARE(cellDescription(map, {column, 0}, italian, MapColouring(colouring)), text);
    }

    // A cell's values carry the decimals that tell it from its neighbours: more than the step's
    // own when a rounded text would lie as near a neighbour's value as its own.
    void placeTellsNeighboursApart_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("place");
        // The step is 0.5, so row 1 is 1.0 with neighbours 0.5 and 1.5: one decimal is enough.
        QTest::addRow("the step's decimals") << 0.5 << 3.0 << 6 << 1 << "sonda X 0, vel. Y 1,0";
        // The step is 0.1 and row 1 is 0.15. With one decimal it would read 0,1 or 0,2, which lie
        // as near to the neighbours 0.05 and 0.25 as to 0.15 itself, so a second decimal is
        // needed.
        QTest::addRow("halfway between two texts") << 0.05 << 0.35 << 4 << 1 << "sonda X 0, vel. Y 0,15";
        // The step is 2.8 / 140 = 0.02, so row 40 is 0.2 + 0.8 = 1.00. Its neighbours are 0.98 and
        // 1.02, and the trailing zeros are kept.
        QTest::addRow("a step of 0.02") << 0.2 << 3.0 << 141 << 40 << "sonda X 0, vel. Y 1,00";
    }

    void placeTellsNeighboursApart()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, steps);
        QFETCH(int, row);
        QFETCH(QString, place);
        const EncounterMap map({"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), Axis{Parameter::SondaX, 0, 1000, 3},
                                Axis{Parameter::SondaVelY, from, to, steps}, 2000});
        // The row must have a neighbour on both sides, since the check below reads row - 1 and row
        // + 1. Rows 1 and 40 of the table do.
        QCOMPARE(cellPlace(map, {0, row}, italian), place);
        // Read back, the text lies nearer its own cell than a neighbour's.
        const double shown = italian.toDouble(place.section(QStringLiteral("vel. Y "), 1));
        for (int other : {row - 1, row + 1})
            QVERIFY(std::fabs(shown - map.yValue(row)) < std::fabs(shown - map.yValue(other)));
    }

    // The form changes with the length: milliseconds below a second, tenths for a few seconds,
    // whole seconds at 12400 ms, then minutes with the seconds padded to two digits, as in "3 min
    // 05 s".
    void durations_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("none") << 0 << "0 ms";
        QTest::addRow("milliseconds") << 240 << "240 ms";
        QTest::addRow("one second") << 1000 << "1,0 s";
        QTest::addRow("tenths") << 2540 << "2,5 s";
        QTest::addRow("seconds") << 12400 << "12 s";
        // 59.6 s rounds to 60, which has to carry over into "1 min 00 s" and not read "60 s".
        QTest::addRow("a minute at most") << 59600 << "1 min 00 s";
        QTest::addRow("minutes") << 185000 << "3 min 05 s";
    }

    void durations()
    {
        QFETCH(int, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(durationText(std::chrono::milliseconds(milliseconds), italian), text);
    }

    // The time left appears once it is known and goes when all is done; each form shorter than the
    // one before; a cancelled map says so in every form.
    void progress()
    {
        // With no estimate there are three forms: sentence, bare counts, percentage. Zero
        // encounters done is a valid start and gives 0%.
        QCOMPARE(progressTexts(0, 40401, std::nullopt, false, italian),
            QStringList({"0 di 40.401 incontri", "0 / 40.401", "0%"}));
        // 1234 of 40401 is 3.05%, shown as 3%. In Italian notation the four-digit number has no
        // separator, while 40.401 has one.
        QCOMPARE(progressTexts(1234, 40401, std::nullopt, false, italian),
            QStringList({"1234 di 40.401 incontri", "1234 / 40.401", "3%"}));
        // An estimate adds two forms. 123.4 s reads "2 min 03 s" in the sentence and "2 min" in
        // the shorter ones, and 871 of 1048576 is under 0.1%, so the percentage is still 0%.
        QCOMPARE(progressTexts(871, 1048576, 123400ms, false, italian),
            QStringList({"871 di 1.048.576 incontri · ancora 2 min 03 s", "871 / 1.048.576 · ancora 2 min",
                "871 / 1.048.576 · 2 min", "871 / 1.048.576", "0%"}));
        QCOMPARE(progressTexts(10000, 40000, 3000ms, false, italian).first(), QString("10.000 di 40.000 incontri · ancora 3,0 s"));
        // All the encounters are done, so the 3000 ms passed in are ignored and the list is back
        // to three forms.
        QCOMPARE(progressTexts(40000, 40000, 3000ms, false, italian),
            QStringList({"40.000 di 40.000 incontri", "40.000 / 40.000", "100%"}));
        // Being cancelled wins over the time left, which is passed here too. The last form is the
        // word alone, in place of the percentage.
        QCOMPARE(progressTexts(871, 1048576, 123400ms, true, italian),
            QStringList({"871 di 1.048.576 incontri · annullato", "871 / 1.048.576 · annullato", "annullato"}));
    }

    void shortDurations_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("text");
        // Less than a second is told as 1 s, so the time left does not read as zero while work
        // remains.
        QTest::addRow("under a second") << 300 << "1 s";
        QTest::addRow("seconds") << 12400 << "12 s";
        // 89 s is 1.48 minutes, told as 1 min; the 123.4 s below are 2.06 minutes, told as 2 min.
        // From a minute up, the short form gives no seconds.
        QTest::addRow("a minute, rounded") << 89000 << "1 min";
        QTest::addRow("minutes, rounded") << 123400 << "2 min";
    }

    void shortDurations()
    {
        QFETCH(int, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(shortDurationText(std::chrono::milliseconds(milliseconds), italian), text);
    }

    // The same half-filled map is summed up as finished and as cancelled. Only the cancelled text
    // sets the 3 computed encounters against the 6 of the whole map; both name the best gain,
    // 0.874 in column 0, with its place.
    void summary()
    {
        const EncounterMap map = handMade();
        QCOMPARE(mapSummaryText(map, 1240ms, false, italian),
                 QString("3 incontri in 1,2 s — sorvolo 2, schianto 1, mancato 0, nella sfera 0; miglior guadagno 87% a sonda X 0, vel. Y 1"));
        QCOMPARE(mapSummaryText(map, 40ms, true, italian),
                 QString("Calcolo annullato dopo 40 ms: 3 di 6 incontri — sorvolo 2, schianto 1, mancato 0, nella sfera 0; "
                         "miglior guadagno 87% a sonda X 0, vel. Y 1"));
    }

    // With losses only there is no best gain to name, however small the least loss.
    void summaryWithoutAGain_data()
    {
        QTest::addColumn<double>("least");
        QTest::addRow("losses") << -0.16;
        // Zero is the boundary: a gain must be above it to be named, so this row expects the same
        // sentence as the losses.
        QTest::addRow("a fly-by that neither gains nor loses") << 0.0;
    }
    void summaryWithoutAGain()
    {
        QFETCH(double, least);
        const EncounterMap map
            = threeByTwo({encounter(Outcome::Flyby, -0.4), encounter(Outcome::Flyby, least), encounter(Outcome::Miss)});
        QCOMPARE(mapSummaryText(map, 40ms, false, italian),
                 QString("3 incontri in 40 ms — sorvolo 2, schianto 0, mancato 1, nella sfera 0; "
                         "nessun sorvolo guadagna velocità"));
    }

    // The best gain named is the best on the animation's plot, and the best of all beside it when
    // that one lies off the plot.
    void summaryOfTheGains_data()
    {
        // Left and middle are the fly-bys at sonda X 0 and 500; the third column is a miss
        // throughout. The counts are therefore the same in every row, and the table holds only the
        // end of the sentence.
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("leftOnPlot");
        QTest::addColumn<double>("middle");
        QTest::addColumn<bool>("middleOnPlot");
        QTest::addColumn<QString>("end");
        QTest::addRow("the best on the plot") << 0.5 << true << 1.2 << true << "miglior guadagno 120% a sonda X 500, vel. Y 1";
        QTest::addRow("a better one off the plot")
            << 4.96 << false << 1.2 << true
            << "miglior guadagno 120% a sonda X 500, vel. Y 1 (fuori dal piano: 496% a sonda X 0, vel. Y 1)";
        // A fly-by off the plot is mentioned only when it beats the one on it: -0.01 does not beat
        // 1.2.
        QTest::addRow("a loss off the plot is no better") << -0.01 << false << 1.2 << true << "miglior guadagno 120% a sonda X 500, vel. Y 1";
        QTest::addRow("gains off the plot only")
            << 4.96 << false << -0.2 << true
            << "nessun sorvolo sul piano dell'animazione guadagna velocità (fuori dal piano: 496% a sonda X 0, vel. Y 1)";
        // Both fly-bys gain but neither is on the plot, so the text is that of the row above, and
        // of the two the larger gain, 4.96, is the one named.
        QTest::addRow("no fly-by on the plot")
            << 4.96 << false << 1.2 << false
            << "nessun sorvolo sul piano dell'animazione guadagna velocità (fuori dal piano: 496% a sonda X 0, vel. Y 1)";
        // The fly-by off the plot loses less, -0.16 against -0.4, but it is still a loss, so it is
        // not named beside the other.
        QTest::addRow("losses, one off the plot") << -0.4 << true << -0.16 << false << "nessun sorvolo guadagna velocità";
    }
    void summaryOfTheGains()
    {
        QFETCH(double, left);
        QFETCH(bool, leftOnPlot);
        QFETCH(double, middle);
        QFETCH(bool, middleOnPlot);
        QFETCH(QString, end);
        const EncounterMap map = threeByTwo({encounter(Outcome::Flyby, left, 0, leftOnPlot),
                                             encounter(Outcome::Flyby, middle, 0, middleOnPlot), encounter(Outcome::Miss)});
        QCOMPARE(mapSummaryText(map, 40ms, false, italian),
                 QString("3 incontri in 40 ms — sorvolo 2, schianto 0, mancato 1, nella sfera 0; ") + end);
    }

    // "Miglior guadagno" says why it selects a cell that is not simply the best gain.
    void bestSelectionNotes_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("leftOnPlot");
        QTest::addColumn<double>("middle");
        QTest::addColumn<bool>("middleOnPlot");
        QTest::addColumn<QString>("note");
        // An empty note: there is a gain on the plot, 1.2, and the larger one off it needs no
        // explanation here.
        QTest::addRow("the best gains, on the plot") << 4.96 << false << 1.2 << true << "";
        QTest::addRow("no fly-by on the plot") << 4.96 << false << 1.2 << false
            << "Nessun sorvolo avviene sul piano dell'animazione: selezionato il migliore fuori dal piano";
        // The selection stays on the plot although its fly-by loses speed and the one off the plot
        // gains 496%; the text in brackets tells the user that such a gain exists.
        QTest::addRow("a gain off the plot only") << 4.96 << false << -0.2 << true
            << "Nessun sorvolo sul piano dell'animazione guadagna velocità: selezionato quello che ne perde meno "
               "(fuori dal piano uno guadagna)";
        QTest::addRow("losses only") << -0.4 << true << -0.16 << false
            << "Nessun sorvolo guadagna velocità: selezionato quello che ne perde meno";
    }
    void bestSelectionNotes()
    {
        QFETCH(double, left);
        QFETCH(bool, leftOnPlot);
        QFETCH(double, middle);
        QFETCH(bool, middleOnPlot);
        QFETCH(QString, note);
        const EncounterMap map = threeByTwo({encounter(Outcome::Flyby, left, 0, leftOnPlot),
                                             encounter(Outcome::Flyby, middle, 0, middleOnPlot), encounter(Outcome::Miss)});
        // The note is worked out from the map's counts alone. No cell is selected here; the test
        // covers the explanation, not the choice.
        QCOMPARE(bestSelectionNote(countMap(map)), note);
    }

    // The crash has no gain, so a map of crashes and misses offers nothing to select, and the note
    // says that instead of explaining a choice.
    void bestSelectionNoteWithoutAFlyby()
    {
        const EncounterMap map = threeByTwo({encounter(Outcome::Miss), encounter(Outcome::Crash, noValue, 12), encounter(Outcome::Miss)});
        QCOMPARE(bestSelectionNote(countMap(map)), QString("Nessun sorvolo nella mappa: nessun guadagno da mostrare"));
    }

    // The English catalogue's texts, whole sentences with their numbers in English notation, a
    // counted noun singular for one.
    void inEnglish()
    {
        // Language and locale are separate: this call changes the words, while the numbers follow
        // the locale passed to each function. Both have to be English for a wholly English text.
        installLanguage(*QCoreApplication::instance(), Language::English);
        QCOMPARE(parameterShortText(Parameter::SondaX), QString("probe X"));
        QCOMPARE(parameterShortText(Parameter::PlanetX), QString("planet X"));
        QCOMPARE(durationText(2540ms, english), QString("2.5 s"));
        QCOMPARE(durationText(185000ms, english), QString("3 min 05 s"));
        // One encounter in all takes the singular "encounter"; the larger map below takes the
        // plural.
        QCOMPARE(progressTexts(1, 1, std::nullopt, false, english), QStringList({"1 of 1 encounter", "1 / 1", "100%"}));
        QCOMPARE(progressTexts(871, 1048576, 123400ms, false, english),
            QStringList({"871 of 1,048,576 encounters · 2 min 03 s left", "871 / 1,048,576 · 2 min left",
                "871 / 1,048,576 · 2 min", "871 / 1,048,576", "0%"}));
        QCOMPARE(progressTexts(871, 1048576, 123400ms, true, english),
            QStringList({"871 of 1,048,576 encounters · cancelled", "871 / 1,048,576 · cancelled", "cancelled"}));
        const EncounterMap map = handMade();
        QCOMPARE(cellDescription(map, {2, 1}, english), QString("probe X 1000, vel. Y 2: not computed yet"));
        QCOMPARE(bestSelectionNote(countMap(threeByTwo({encounter(Outcome::Miss), encounter(Outcome::Miss), encounter(Outcome::Miss)}))),
            QString("No fly-by on the map: no gain to show"));
        // Going back within the same run checks that the English catalogue really gives way to
        // Italian, which keeps "incontri" even for one.
        installLanguage(*QCoreApplication::instance(), Language::Italian);
        QCOMPARE(durationText(2540ms, italian), QString("2,5 s"));
        QCOMPARE(progressTexts(1, 1, std::nullopt, false, italian).first(), QString("1 di 1 incontri"));
    }

    // A map without a fly-by names no gain.
    void summaryWithoutAFlyby()
    {
        // Here the summary ends after the counts. That differs from a map with fly-bys that all
        // lose speed, where a sentence says that none gains.
        const EncounterMap map = threeByTwo({encounter(Outcome::Miss), encounter(Outcome::Crash, noValue, 12), encounter(Outcome::Miss)});
        QCOMPARE(mapSummaryText(map, 40ms, false, italian),
                 QString("3 incontri in 40 ms — sorvolo 0, schianto 1, mancato 2, nella sfera 0"));
    }
};

// The texts need no window system, so a QCoreApplication is enough. There must be one, though:
// cleanup and inEnglish dereference its instance to install a language.
QTEST_GUILESS_MAIN(TestMapWindowTexts)
#include "test_map_window_texts.moc"
