// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_entries.h"

#include "number_text.h"
#include "parameter_ranges.h"
#include "presets.h"
#include "utf8_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace zavrelo {
namespace {

// Turns the texts typed in the form into a map request or into messages tied to its fields, and
// fills those texts in from presets and default ranges. A Reader parses one entry after another
// and adds problems and notes to a shared EntriesReading without stopping at the first, so that
// the user sees them together. The request is built last, and only when no problem was added.
// Presets are recognised by comparing texts, not values, so "1" typed for "1.0" already makes a
// scenario of one's own.
std::array<QString, parameterCount> presetEntryTexts(const Preset& preset)
{
    const ParameterTexts texts = presetTexts(preset);
    std::array<QString, parameterCount> out;
    for (std::size_t i = 0; i < parameterCount; ++i)
        out[i] = QString::fromStdString(texts[i]);
    return out;
}

// The result alone does not tell a typed 0 from a text without a number, so the readers call
// startsWithNumber() first.
double readNumber(const QString& text) { return lenientParse(text.toStdString()); }

// The id of the preset chosen, or none where its texts have been changed to texts of one's own.
std::string presetOf(const MapEntries& entries)
{
    // Only the preset named in the entries is compared; no other preset is searched for, even if
    // its texts would match.
    const Preset* preset = presetWithId(entries.preset.toStdString());
    if (preset == nullptr || presetEntryTexts(*preset) != entries.texts)
        return {};
    return std::string(preset->id);
}

// The boxes end a number at a comma, as the animation's boxes do; say so where it shows.
QString commaNote(const QString& text)
{
    // Any comma counts, wherever it stands. "3,7" gives a note with the value 3, since the parse
    // stops at the comma.
    if (!text.contains(QLatin1Char(',')))
        return {};
    return QCoreApplication::translate("MapEntries", "letto come %1: i decimali vanno dopo il punto")
        .arg(QString::fromStdString(roundTripText(readNumber(text))));
}

// Reads single entries and reports into the EntriesReading it was given, which must outlive it. An
// empty return from number(), whole() or axis() means that a problem has been added, and
// readEntries() relies on this when it takes the values out.
class Reader {
public:
    explicit Reader(EntriesReading& out) : m_out(out) {}

    void problem(EntryField field, const QString& text) { m_out.problems.push_back({field, text}); }

    std::optional<double> number(const QString& text, EntryField field)
    {
        if (!startsWithNumber(text.toStdString())) {
            problem(field, QCoreApplication::translate("MapEntries", "non è un numero"));
            return std::nullopt;
        }
        const double value = readNumber(text);
        // A note goes along with the value and does not make the reading fail.
        if (const QString note = commaNote(text); !note.isEmpty())
            m_out.notes.push_back({field, note});
        return value;
    }

    std::optional<int> whole(const QString& text, EntryField field, int low, int high)
    {
        const QString range = QCoreApplication::translate("MapEntries", "un numero intero da %1 a %2").arg(low).arg(high);
        if (!startsWithNumber(text.toStdString())) {
            problem(field, range);
            return std::nullopt;
        }
        const double value = readNumber(text);
        // The range is tested before the cast, since converting a double outside int's range is
        // undefined. 10.5 fails the first test, and so would a NaN, which is unequal even to
        // itself.
        if (value != std::floor(value) || value < low || value > high) {
            problem(field, range);
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    std::optional<Axis> axis(const AxisEntry& entry, EntryField from, EntryField to, EntryField steps)
    {
        // All three boxes are read before any result is tested, so that one bad box does not hide
        // the message of another.
        const std::optional<double> a = number(entry.from, from);
        const std::optional<double> b = number(entry.to, to);
        const std::optional<int> n = whole(entry.steps, steps, minAxisSteps, maxAxisSteps);
        if (!a || !b || !n)
            return std::nullopt;
        const Axis axis{entry.parameter, *a, *b, *n};
        // Equal ends are caught before axisProblem() so that they get a message of their own.
        if (*a == *b) {
            problem(to, QCoreApplication::translate("MapEntries", "deve essere diverso da «da»"));
            return std::nullopt;
        }
        if (!axisProblem(axis).empty()) {
            // This count hides the field parameter of the same name. It is passed twice: to
            // translate(), to pick the plural form, and to arg(), as the number shown.
            const int steps = axis.steps;
            problem(to, finerThanPrecision(axis)
                            ? QCoreApplication::translate("MapEntries", "intervallo troppo stretto per %1 valori diversi",
                                                          nullptr, steps)
                                  .arg(steps)
                            : QCoreApplication::translate("MapEntries", "intervallo troppo ampio"));
            return std::nullopt;
        }
        return axis;
    }

private:
    EntriesReading& m_out;
};

} // namespace

MapEntries defaultEntries()
{
    // withPreset() sets only the preset and its texts, so the axes and ticks are filled in after
    // it. The list of presets must not be empty.
    MapEntries e = withPreset({}, fromUtf8(presets().front().id));
    e.x = defaultAxisEntry(Parameter::SondaX);
    e.y = defaultAxisEntry(Parameter::SondaVelY);
    e.ticks = QString::number(defaultEncounterTicks);
    return e;
}

AxisEntry defaultAxisEntry(Parameter parameter)
{
    const ParameterRange& range = defaultRange(parameter);
    return {parameter, QString::fromStdString(roundTripText(range.from)), QString::fromStdString(roundTripText(range.to)),
            QString::number(range.steps)};
}

QString presetMatching(const std::array<QString, parameterCount>& texts, const QString& preferred)
{
    // `preferred` is tried first because two presets may have the same texts, and a search from
    // the front could then jump to the other one.
    const Preset* wanted = presetWithId(preferred.toStdString());
    if (wanted && presetEntryTexts(*wanted) == texts)
        return preferred;
    for (const Preset& preset : presets())
        if (presetEntryTexts(preset) == texts)
            return fromUtf8(preset.id);
    return {};
}

MapEntries withPreset(MapEntries entries, const QString& id)
{
    const Preset* preset = presetWithId(id.toStdString());
    // An id that no preset has leaves the entries untouched.
    if (preset == nullptr)
        return entries;
    entries.preset = id;
    entries.texts = presetEntryTexts(*preset);
    return entries;
}

EntriesReading readEntries(const MapEntries& entries)
{
    EntriesReading out;
    Reader read(out);
    const std::optional<Axis> x = read.axis(entries.x, EntryField::XFrom, EntryField::XTo, EntryField::XSteps);
    const std::optional<Axis> y = read.axis(entries.y, EntryField::YFrom, EntryField::YTo, EntryField::YSteps);
    if (entries.x.parameter == entries.y.parameter)
        read.problem(EntryField::YParameter, QCoreApplication::translate("MapEntries", "è già sull'asse x"));
    const std::optional<int> ticks = read.whole(entries.ticks, EntryField::Ticks, 1, maxWindowTicks);
    if (x && y) {
        // The steps are widened to 64 bits before they are multiplied, so the product cannot
        // overflow an int. The check needs both axes, so it is skipped when either has failed.
        const std::uint64_t cells = std::uint64_t(x->steps) * std::uint64_t(y->steps);
        if (cells > maxWindowCells)
            read.problem(EntryField::YSteps, QCoreApplication::translate("MapEntries", "troppi incontri (%1 × %2): al più %3 in tutto")
                                                 .arg(x->steps)
                                                 .arg(y->steps)
                                                 .arg(QLocale().toString(qulonglong(maxWindowCells))));
    }
    // The index into the texts is the Parameter's own value, which the cast below depends on.
    // These notes stay out of `problems`, so they do not hold the map back.
    for (std::size_t i = 0; i < parameterCount; ++i) {
        const QString& text = entries.texts[i];
        const QString note = startsWithNumber(text.toStdString())
            ? commaNote(text)
            : QCoreApplication::translate("MapEntries", "nessun numero: letto come 0");
        if (!note.isEmpty())
            out.scenarioNotes.push_back({static_cast<Parameter>(i), note});
    }
    if (!out.problems.empty())
        return out;

    MapRequest request;
    request.preset = presetOf(entries);
    for (std::size_t i = 0; i < parameterCount; ++i)
        request.texts[i] = entries.texts[i].toStdString();
    // The axes and ticks are dereferenced without a test: had one been empty, its problem would
    // have ended the function above.
    request.x = *x;
    request.y = *y;
    request.ticks = *ticks;
    out.request = std::move(request);
    return out;
}

} // namespace zavrelo
