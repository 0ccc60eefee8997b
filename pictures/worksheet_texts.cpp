// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_texts.h"

#include "encounter_tick.h"
#include "picture_texts.h"
#include "presets.h"
#include "run_record.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zavrelo {
namespace {

// As long as a map's cell runs by default.
constexpr int answerTicks = defaultEncounterTicks;
// How far the searches for a changed start go, in steps of one unit.
constexpr int searchReach = 1000;

// Fixed notation in the reader's locale, for text that is printed. Values that go back into the
// parameter texts are written by cText instead.
QString number(double value, int decimals, const QLocale& locale) { return locale.toString(value, 'f', decimals); }

QString signedNumber(double value, const QLocale& locale)
{
    // Only the plus has to be added, since a negative value brings its own minus: 1.2 becomes
    // "+1,20" in an Italian locale, and zero also gets a plus.
    return (value >= 0 ? QStringLiteral("+") : QString()) + number(value, 2, locale);
}

// QString::number ignores the locale and writes a point and no group separators, so a changed
// start is spelled the same way whatever language the worksheet is in: 1250.5 with two decimals is
// "1250.50".
std::string cText(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}

// The texts of "Zavrelo 1", which other presets' questions compare against.
ParameterTexts firstPresetTexts() { return presetTexts(*presetWithId("zavrelo-1")); }

// Arms a run and reads the parameter back from its state, so the answers quote the number the
// physics starts from and not the text as typed.
double armedValue(const ParameterTexts& texts, Parameter p) { return parameterValue(armedRun(texts), p); }

// Works on its own copy, so the caller's scenario stays as it was and several changes can be
// chained, as movingOrbit does.
ParameterTexts changed(ParameterTexts texts, Parameter p, const std::string& text)
{
    texts[parameterIndex(p)] = text;
    return texts;
}

// Arms a fresh state on each call, so runs don't influence one another. Answers that mention
// answerTicks in their wording rely on this default length.
RunRecord run(const ParameterTexts& texts, int ticks = answerTicks) { return recordRun(armedRun(texts), ticks); }

// The empty check comes first because front() and back() are undefined on an empty vector; a run
// without samples counts as speed 0.
double firstSpeed(const RunRecord& r) { return r.samples.empty() ? 0.0 : r.samples.front().mod_vel; }
double lastSpeed(const RunRecord& r) { return r.samples.empty() ? 0.0 : r.samples.back().mod_vel; }

// "la velocità passa da 1,00 a 2,20 (+1,20): un guadagno del 120%", or beginning a sentence.
QString speedChange(const RunRecord& r, const QLocale& locale, bool startsSentence = false)
{
    // The four values go into one arg() call, which fills all the places in a single pass. The
    // percent sign that gainPhrase may bring is then not searched for further markers.
    return (startsSentence ? QCoreApplication::translate("Worksheet", "La velocità passa da %1 a %2 (%3): %4")
                           : QCoreApplication::translate("Worksheet", "la velocità passa da %1 a %2 (%3): %4"))
        .arg(speedText(firstSpeed(r), locale), speedText(lastSpeed(r), locale),
             signedNumber(lastSpeed(r) - firstSpeed(r), locale), gainPhrase(r.encounter.gain, locale));
}

// Whether the probe passes behind the planet, on the side it leaves behind: its place relative to
// the planet, at the tick of the closest approach, points against the planet's motion.
bool passesBehind(const ParameterTexts& texts, int closestTick)
{
    // Replays the encounter from its start up to the wanted tick and compares the two positions
    // there. The tick has to come from a run of the same texts, or the positions belong to another
    // encounter.
    RunState s = armedRun(texts);
    double speed2 = speedSquared(s);
    // With closestTick 0 no step is made and the starting positions are judged. A crash ends the
    // replay early, and the state it left is the one compared.
    for (int tick = 1; tick <= closestTick; ++tick)
        if (advanceEncounter(s, speed2).crashed)
            break;
    // The product is negative when the offset and the motion point opposite ways. With the planet
    // moving at -1 and the probe 30 to its right, 30 * -1 = -30, so it is behind; 30 to its left
    // gives +30, in front. A planet at rest or a probe at the same X gives 0, which counts as in
    // front.
    return (s.sonda_x - s.planet_x) * s.planet_vel < 0;
}

// The nearest start X, in whole units either way, whose run `fits`; the offset and its run.
struct Found {
    // Signed: negative to the left of the original start, positive to the right, and not 0,
    // because the search begins one unit away.
    int offset;
    RunRecord run;
};
// Direction is -1 or 1. Distances are tried in growing order, so the first run that fits is the
// nearest on that side. Each step is a complete run, up to searchReach of them when nothing fits,
// and then the result is empty.
std::optional<Found> nearestStart(const ParameterTexts& texts, int direction, const std::function<bool(const ParameterTexts&, const RunRecord&)>& fits)
{
    const double x = armedValue(texts, Parameter::SondaX);
    for (int k = 1; k <= searchReach; ++k) {
        // Each candidate is computed from the original X, not from the previous candidate, and
        // written as a whole number: from 350 to the left, the third try is "347".
        const ParameterTexts moved = changed(texts, Parameter::SondaX, cText(x + direction * k, 0));
        RunRecord r = run(moved);
        // The predicate gets the moved texts as well as the record because passesBehind has to
        // replay the run from them; a test on the outcome alone can ignore them.
        if (fits(moved, r))
            return Found{direction * k, std::move(r)};
    }
    return std::nullopt;
}

QString shiftWords(int offset)
{
    // The words for left and right carry the sign, so only the size is printed: -12 reads "12
    // unità più a sinistra". The same count is passed to translate() to choose the plural form.
    const int units = std::abs(offset);
    return (offset < 0 ? QCoreApplication::translate("Worksheet", "%1 unità più a sinistra", nullptr, units)
                       : QCoreApplication::translate("Worksheet", "%1 unità più a destra", nullptr, units))
        .arg(units);
}

// The phrase for a probe still in the sphere names answerTicks, so the record passed in has to
// come from a run of that length. One made with other ticks, like those in movingOrbit, would be
// described wrongly.
QString outcomeWords(const RunRecord& r, const QLocale& locale)
{
    const Encounter& e = r.encounter;
    // There is no default case, so a compiler can warn when an outcome is added without a phrase;
    // the empty string below is for a value outside the enumeration.
    switch (e.outcome) {
    case Outcome::Flyby:
        return QCoreApplication::translate("Worksheet", "sorvolo con %1").arg(gainPhrase(e.gain, locale));
    case Outcome::Crash:
        return QCoreApplication::translate("Worksheet", "schianto al tick %1").arg(e.crashTick);
    case Outcome::Captured:
        return QCoreApplication::translate("Worksheet", "ancora nella sfera dopo %1 tick", nullptr, answerTicks).arg(answerTicks);
    case Outcome::Miss:
        return QCoreApplication::translate("Worksheet", "mancato, la sonda non entra nella sfera");
    case Outcome::Ended:
        return QCoreApplication::translate("Worksheet", "numeri fuori scala");
    }
    return {};
}

// Tells on which side the probe passes, then looks both left and right for the closest start that
// sends it past the other side and reports what the speed does there.
std::vector<WorksheetQuestion> zavrelo1(const ParameterTexts& texts, const QLocale& locale)
{
    const RunRecord r = run(texts);
    const bool behind = passesBehind(texts, r.encounter.closestTick);
    // A flyby is required as well as the opposite side. Between the two kinds of passage there may
    // be starts that crash, and those have no speed after the encounter to compare.
    const auto otherSide = [behind](const ParameterTexts& moved, const RunRecord& m) {
        return m.encounter.outcome == Outcome::Flyby && passesBehind(moved, m.encounter.closestTick) != behind;
    };
    std::optional<Found> left = nearestStart(texts, -1, otherSide);
    std::optional<Found> right = nearestStart(texts, 1, otherSide);
    // Takes the smaller shift, and the left one on a tie; left offsets are negative, hence the
    // minus. With left at -40 and right at 25, 40 <= 25 fails and right is chosen. When both are
    // empty this refers to the empty left, which the test before the second sentence catches.
    std::optional<Found>& nearest = !right || (left && -left->offset <= right->offset) ? left : right;
    QString answer = (behind ? QCoreApplication::translate("Worksheet", "Dietro: al massimo avvicinamento (tick %1, a %2 unità dal centro) la "
                                                            "sonda è dalla parte opposta al moto del pianeta; %3.")
                             : QCoreApplication::translate("Worksheet", "Davanti: al massimo avvicinamento (tick %1, a %2 unità dal centro) la "
                                                            "sonda è dalla parte verso cui si muove il pianeta; %3."))
                         .arg(r.encounter.closestTick)
                         .arg(number(r.encounter.closest, 0, locale), speedChange(r, locale));
    // Without a start on the other side within reach, the answer ends after its first sentence.
    if (nearest)
        answer += u' '
            + (behind ? QCoreApplication::translate("Worksheet", "Partendo %1 (X iniziale %2) la sonda passa davanti al pianeta: %3.")
                      : QCoreApplication::translate("Worksheet", "Partendo %1 (X iniziale %2) la sonda passa dietro al pianeta: %3."))
                  .arg(shiftWords(nearest->offset), number(armedValue(texts, Parameter::SondaX) + nearest->offset, 0, locale),
                      speedChange(nearest->run, locale));
    return {{QCoreApplication::translate("Worksheet", "La sonda è passata dietro o davanti al pianeta? Che cosa succederebbe passando "
                                               "dall'altra parte?"),
             answer}};
}

// A numbered example against "Zavrelo 1": the same question of why a larger gain in speed is a
// smaller percentage.
QString againstFirst(const ParameterTexts& texts, const QLocale& locale)
{
    // Both scenarios run for the same number of ticks, and the gains in speed are taken from the
    // first and last samples. For instance, 1.00 to 2.20 is +1.20 and 120%, while 3.00 to 4.50 is
    // +1.50 but only 50%: the larger gain has the smaller percentage.
    const RunRecord r = run(texts);
    const RunRecord first = run(firstPresetTexts());
    return QCoreApplication::translate("Worksheet", "Qui %1; in «Zavrelo 1» %2. In velocità la sonda guadagna %3 contro %4, ma parte a %5 "
                          "invece che a %6: la percentuale divide la crescita per la velocità di partenza.")
        .arg(speedChange(r, locale), speedChange(first, locale))
        .arg(signedNumber(lastSpeed(r) - firstSpeed(r), locale), signedNumber(lastSpeed(first) - firstSpeed(first), locale))
        .arg(speedText(firstSpeed(r), locale), speedText(firstSpeed(first), locale));
}

std::vector<WorksheetQuestion> zavrelo2(const ParameterTexts& texts, const QLocale& locale)
{
    // Printed without decimals, so the question reads well only when the mass is close to a whole
    // multiple of the first preset's. That the percentage is lower is fixed wording; if either
    // preset changes, the sentence must be checked against the new runs.
    const double ratio = armedValue(texts, Parameter::PlanetMassa) / armedValue(firstPresetTexts(), Parameter::PlanetMassa);
    return {{QCoreApplication::translate("Worksheet", "La massa è %1 volte quella di «Zavrelo 1», eppure il guadagno in percentuale è minore. "
                            "Di quanto cresce la velocità nei due incontri? Perché la percentuale è più bassa?")
                 .arg(number(ratio, 0, locale)),
             againstFirst(texts, locale)}};
}

// Only the two velocities in the question are computed. That this planet is faster and the
// percentage lower is fixed wording, which has to stay true of the presets' values.
std::vector<WorksheetQuestion> zavrelo3(const ParameterTexts& texts, const QLocale& locale)
{
    return {{QCoreApplication::translate("Worksheet", "Il pianeta va a %1 unità per tick, più veloce che in «Zavrelo 1» (%2): come mai il "
                            "guadagno in percentuale è più basso?")
                 .arg(number(armedValue(texts, Parameter::PlanetVel), 1, locale),
                      number(armedValue(firstPresetTexts(), Parameter::PlanetVel), 0, locale)),
             againstFirst(texts, locale)}};
}

std::vector<WorksheetQuestion> gainZero(const ParameterTexts& texts, const QLocale& locale)
{
    const RunRecord r = run(texts);
    // Only the planet's velocity changes, so the difference between the two runs is due to its
    // motion alone. The answer quotes this -1 in its text, and the two must be kept equal.
    const ParameterTexts moving = changed(texts, Parameter::PlanetVel, "-1");
    // The moving planet may lead to a different kind of outcome, so the answer describes this run
    // with outcomeWords, not with a speed change.
    const RunRecord m = run(moving);
    return {{QCoreApplication::translate("Worksheet", "La traiettoria è cambiata molto: perché la velocità no? Che cosa serve, allora, per una "
                            "fionda gravitazionale?"),
             QCoreApplication::translate("Worksheet", "La traiettoria gira di %1°, ma %2. Il pianeta è fermo: la velocità sullo schermo è quella "
                            "relativa al pianeta, che l'incontro gira senza cambiarne il modulo (%3 prima, %4 dopo). "
                            "Serve un pianeta in moto: con velocità del pianeta -1, la stessa partenza dà %5.")
                 .arg(number(r.encounter.turn, 0, locale), speedChange(r, locale),
                      speedText(r.encounter.relSpeedEnter, locale), speedText(r.encounter.relSpeedExit, locale),
                      outcomeWords(m, locale))}};
}

// The speed change opens the answer, which is why it is asked for in its capitalised form. The
// side is worked out from the run, but that the probe leaves slower is fixed wording in the
// question.
std::vector<WorksheetQuestion> gainBelowZero(const ParameterTexts& texts, const QLocale& locale)
{
    const RunRecord r = run(texts);
    const bool behind = passesBehind(texts, r.encounter.closestTick);
    return {{QCoreApplication::translate("Worksheet", "La sonda esce più lenta: di quanto? Da che parte del pianeta passa? Le missioni "
                                               "verso Mercurio usano proprio questo effetto: perché una sonda dovrebbe voler "
                                               "rallentare?"),
             (behind ? QCoreApplication::translate("Worksheet", "%1. Al massimo avvicinamento (tick %2) la sonda è dietro al pianeta, dalla parte "
                                                    "opposta al suo moto. Per scendere verso il Sole, fino a Mercurio, una "
                                                    "sonda deve perdere velocità: ogni frenata che non consuma carburante "
                                                    "conviene.")
                     : QCoreApplication::translate("Worksheet", "%1. Al massimo avvicinamento (tick %2) la sonda è davanti al pianeta, dalla parte "
                                                    "verso cui si muove. Per scendere verso il Sole, fino a Mercurio, una "
                                                    "sonda deve perdere velocità: ogni frenata che non consuma carburante "
                                                    "conviene."))
                 .arg(speedChange(r, locale, true))
                 .arg(r.encounter.closestTick)}};
}

std::vector<WorksheetQuestion> orbit(const ParameterTexts& texts, const QLocale& locale)
{
    const RunRecord r = run(texts);
    const double vy = armedValue(texts, Parameter::SondaVelY);
    // The least vel. Y, in hundredths, with which the probe leaves the sphere.
    std::optional<double> leaves;
    // Tries up to 300 hundredths, 3.00 above the preset's vel. Y, and stops at the first value
    // that works. Going upwards is what makes it the least, and what lets the answer quote the
    // value one hundredth lower as the last without a flyby.
    for (int k = 1; k <= 300 && !leaves; ++k) {
        // Rounds to a whole hundredth so that the number kept is the one cText writes for the run:
        // from 1.20 the fifth try is 125 / 100 = 1.25. Each try starts again from vy, so rounding
        // errors don't add up.
        const double tried = std::round(vy * 100 + k) / 100;
        // A crash or a capture doesn't count as leaving; the search goes on past them.
        if (run(changed(texts, Parameter::SondaVelY, cText(tried, 2))).encounter.outcome == Outcome::Flyby)
            leaves = tried;
    }
    // The first sample's distance and the extremes are read without a check for an empty record,
    // so the run must have at least one sample.
    QString answer = QCoreApplication::translate("Worksheet", "La sonda parte già dentro la sfera, a %1 unità dal centro (la sfera ne misura "
                                                       "%2), e in %3 tick non ne esce: la sua distanza resta fra %4 e %5. "
                                                       "Nessuna forza le toglie o le dà energia: resta sempre troppo lenta "
                                                       "per uscire.", nullptr, answerTicks)
                         .arg(number(r.samples.front().d, 0, locale), number(armedValue(texts, Parameter::SferaInfluenza), 0, locale))
                         .arg(answerTicks)
                         .arg(number(std::min_element(r.samples.begin(), r.samples.end(), [](auto& a, auto& b) { return a.d < b.d; })->d, 0, locale),
                              number(std::max_element(r.samples.begin(), r.samples.end(), [](auto& a, auto& b) { return a.d < b.d; })->d, 0, locale));
    // If no speed in the range gets the probe out, the hint about a faster start is left out.
    if (leaves)
        answer += u' '
            + QCoreApplication::translate("Worksheet", "Più veloce esce: provando vel. Y a passi di %1, la sonda esce dalla sfera da "
                                         "vel. Y %2 (con %3 resta dentro).")
                  .arg(number(0.01, 2, locale), number(*leaves, 2, locale), number(*leaves - 0.01, 2, locale));
    return {{QCoreApplication::translate("Worksheet", "Perché la sonda non scappa? Che cosa bisognerebbe cambiare per farla uscire?"), answer}};
}

std::vector<WorksheetQuestion> movingOrbit(const ParameterTexts& texts, const QLocale& locale)
{
    // Passed to both runs, so that samples with the same index belong to the same tick; the answer
    // quotes it too.
    constexpr int ticks = 3000;
    const RunRecord r = run(texts, ticks);
    // The same scenario seen from the planet: the planet at rest, the probe's velocity relative to
    // it, and its start as far from the planet as it is after the planet's first move.
    const double vel = armedValue(texts, Parameter::PlanetVel);
    ParameterTexts still = changed(texts, Parameter::PlanetVel, "0");
    // Subtracting the velocity accounts for the planet's first move. With the planet at 600 moving
    // at -1 and the probe at 500, the planet goes to 599 and the probe is 99 to its left; against
    // a planet resting at 600, a start at 501 gives the same 99.
    still = changed(still, Parameter::SondaX, cText(armedValue(texts, Parameter::SondaX) - vel, 2));
    // The same subtraction turns the screen velocity into the relative one: vel. X 0 beside a
    // planet moving at -1 becomes 1.
    still = changed(still, Parameter::SondaVelX, cText(armedValue(texts, Parameter::SondaVelX) - vel, 2));
    const RunRecord s = run(still, ticks);
    double apart = 0;
    // Keeps the largest difference in distance found at any one tick, which the answer gives as
    // the bound within which the two orbits agree. The shorter record sets the limit, in case one
    // run stops early.
    for (std::size_t i = 0; i < std::min(r.samples.size(), s.samples.size()); ++i)
        apart = std::max(apart, std::abs(r.samples[i].d - s.samples[i].d));
    // Both are iterators into r.samples and are dereferenced in the answer, so the record must not
    // be empty.
    const auto [nearest, farthest] = std::minmax_element(r.samples.begin(), r.samples.end(), [](auto& a, auto& b) { return a.d < b.d; });
    return {{QCoreApplication::translate("Worksheet", "La velocità sullo schermo cambia continuamente, ma la sonda resta legata al pianeta. Come si "
                            "vede che si muovono insieme?"),
             QCoreApplication::translate("Worksheet", "La distanza dal pianeta resta fra %1 e %2 unità per tutti i %3 tick, mentre la "
                                          "velocità sullo schermo va da %4 a %5. Vista dal pianeta è l'orbita di un pianeta "
                                          "fermo: con la sonda partita da X %6 e vel. X %7 (tolta la velocità del pianeta) "
                                          "le distanze coincidono entro %8.", nullptr, ticks)
                 .arg(number(nearest->d, 0, locale), number(farthest->d, 0, locale))
                 .arg(ticks)
                 .arg(speedText(std::min_element(r.samples.begin(), r.samples.end(), [](auto& a, auto& b) { return a.mod_vel < b.mod_vel; })->mod_vel, locale),
                      speedText(std::max_element(r.samples.begin(), r.samples.end(), [](auto& a, auto& b) { return a.mod_vel < b.mod_vel; })->mod_vel, locale),
                      number(armedValue(still, Parameter::SondaX), 1, locale), number(armedValue(still, Parameter::SondaVelX), 1, locale),
                      number(apart, 4, locale))}};
}

// Searches both directions for the smallest shift that avoids the crash and reports each with its
// own outcome, so the two sides may end differently.
std::vector<WorksheetQuestion> crash(const ParameterTexts& texts, const QLocale& locale)
{
    const RunRecord r = run(texts);
    // Everything except a crash is accepted, including a probe that misses the sphere or is still
    // inside at the end, so the answer has to say which of these happened.
    const auto noCrash = [](const ParameterTexts&, const RunRecord& m) { return m.encounter.outcome != Outcome::Crash; };
    const std::optional<Found> left = nearestStart(texts, -1, noCrash);
    const std::optional<Found> right = nearestStart(texts, 1, noCrash);
    const double x = armedValue(texts, Parameter::SondaX);
    QString answer = QCoreApplication::translate("Worksheet", "Così com'è la sonda entra nella sfera al tick %1 e si schianta al tick %2.")
                         .arg(r.encounter.enterTick)
                         .arg(r.encounter.crashTick);
    // Left comes before right in the answer, whichever is nearer, and a side without a result
    // within searchReach is skipped. With neither, only the sentence about the crash remains.
    for (const std::optional<Found>& found : {left, right})
        if (found)
            answer += u' ' + QCoreApplication::translate("Worksheet", "Partendo %1 (X iniziale %2): %3.")
                          .arg(shiftWords(found->offset), number(x + found->offset, 0, locale), outcomeWords(found->run, locale));
    return {{QCoreApplication::translate("Worksheet", "Di quanto bisogna spostare la partenza della sonda (X iniziale) per evitare lo schianto?"), answer}};
}

// Makes no assumption about the scenario, so each outcome has its own sentence, quoting only the
// ticks that it has.
std::vector<WorksheetQuestion> anyEncounter(const ParameterTexts& texts, const QLocale& locale)
{
    const RunRecord r = run(texts);
    const Encounter& e = r.encounter;
    QString how;
    switch (e.outcome) {
    case Outcome::Flyby:
        how = QCoreApplication::translate("Worksheet", "Sorvolo: la sonda entra nella sfera al tick %1 e ne esce al tick %2.").arg(e.enterTick).arg(e.exitTick);
        break;
    case Outcome::Crash:
        // An enterTick of 0 means that no entry was recorded before the crash, so the sentence
        // that would quote it is replaced by one with the crash tick alone.
        how = e.enterTick != 0 ? QCoreApplication::translate("Worksheet", "Schianto: la sonda entra nella sfera al tick %1 e precipita sul pianeta al tick %2.")
                                     .arg(e.enterTick).arg(e.crashTick)
                               : QCoreApplication::translate("Worksheet", "Schianto al tick %1.").arg(e.crashTick);
        break;
    case Outcome::Captured:
        how = QCoreApplication::translate("Worksheet", "La sonda entra nella sfera al tick %1 ed è ancora dentro dopo %2 tick.", nullptr,
                  answerTicks)
                  .arg(e.enterTick)
                  .arg(answerTicks);
        break;
    case Outcome::Miss:
        how = QCoreApplication::translate("Worksheet", "Mancato: la sonda non entra mai nella sfera di influenza.");
        break;
    case Outcome::Ended:
        how = QCoreApplication::translate("Worksheet", "I numeri escono dall'intervallo che il calcolo sa trattare e la corsa si ferma.");
        break;
    }
    std::vector<WorksheetQuestion> questions{{QCoreApplication::translate("Worksheet", "Com'è andato l'incontro? A quale tick la sonda entra nella sfera di "
                                                             "influenza, e a quale ne esce?"),
                                              how}};
    // Only a flyby has relative speeds both before and after the encounter; for the other outcomes
    // the worksheet keeps the single question above.
    if (e.outcome == Outcome::Flyby)
        questions.push_back({QCoreApplication::translate("Worksheet", "Di quanto cambia la velocità della sonda? E quella relativa al pianeta?"),
                             QCoreApplication::translate("Worksheet", "Sullo schermo %1. La velocità relativa al pianeta è %2 prima e %3 dopo "
                                            "l'incontro: (quasi) la stessa.")
                                 .arg(speedChange(r, locale), speedText(e.relSpeedEnter, locale), speedText(e.relSpeedExit, locale))});
    return questions;
}

} // namespace

std::vector<WorksheetQuestion> worksheetQuestions(const ParameterTexts& texts, const QLocale& locale)
{
    using Questions = std::vector<WorksheetQuestion> (*)(const ParameterTexts&, const QLocale&);
    // Ties each preset's id to the function that writes its questions. The ids must be spelled as
    // in the presets: a preset without a row here still works, but gets the general questions.
    const std::pair<std::string_view, Questions> own[] = {
        {"zavrelo-1", zavrelo1}, {"zavrelo-2", zavrelo2}, {"zavrelo-3", zavrelo3}, {"guadagno-zero", gainZero},
        {"guadagno-negativo", gainBelowZero}, {"orbita", orbit}, {"orbita-in-moto", movingOrbit}, {"crash", crash}};
    // The preset is found from the texts themselves, not from a chosen title, so the functions
    // with wording made for one preset run only on texts recognised as that preset's.
    if (const Preset* preset = presetWithTexts(texts))
        for (const auto& [id, questions] : own)
            if (id == preset->id)
                return questions(texts, locale);
    return anyEncounter(texts, locale);
}

WorksheetTicks worksheetTicks(const ParameterTexts& texts)
{
    const Encounter e = run(texts).encounter;
    // A crash at tick 221 gives 220 for the plot and 221 for the chart. For a crash at the first
    // tick the lower bound keeps the plot at 1, the same as the chart.
    if (e.outcome == Outcome::Crash)
        return {std::max(1, e.crashTick - 1), e.crashTick};
    // After a flyby, 150 more ticks show the way out, but never beyond answerTicks, the length of
    // the run that found the exit. The outcomes without an exit or a crash get a fixed 1000.
    const int ticks = e.outcome == Outcome::Flyby ? std::min(answerTicks, e.exitTick + 150) : 1000;
    return {ticks, ticks};
}

} // namespace zavrelo
