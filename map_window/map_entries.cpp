// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_entries.h"

#include "number_text.h"
#include "parameter_ranges.h"
#include "presets.h"
#include "utf8_text.h"

#include <QLocale>

#include <cmath>

namespace zavrelo {
namespace {

std::array<QString, parameterCount> presetEntryTexts(const Preset& preset)
{
    const ParameterTexts texts = presetTexts(preset);
    std::array<QString, parameterCount> out;
    for (std::size_t i = 0; i < parameterCount; ++i)
        out[i] = QString::fromStdString(texts[i]);
    return out;
}

double readNumber(const QString& text) { return lenientParse(text.toStdString()); }

// The title of the preset whose texts these are, or none for texts of one's own.
std::string titleOf(const MapEntries& entries)
{
    const Preset& preset = presetFor(entries.preset.toStdString());
    if (fromUtf8(preset.title) != entries.preset || presetEntryTexts(preset) != entries.texts)
        return {};
    return std::string(preset.title);
}

class Reader {
public:
    explicit Reader(EntriesReading& out) : m_out(out) {}

    void problem(EntryField field, const QString& text) { m_out.problems.push_back({field, text}); }

    std::optional<double> number(const QString& text, EntryField field)
    {
        if (!holdsNumber(text)) {
            problem(field, QStringLiteral("non è un numero"));
            return std::nullopt;
        }
        const double value = readNumber(text);
        // The boxes end a number at a comma, as the animation's boxes do; say so where it shows.
        if (text.contains(QLatin1Char(',')))
            m_out.notes.push_back({field, QStringLiteral("letto come %1: i decimali vanno dopo il punto")
                                             .arg(QString::fromStdString(roundTripText(value)))});
        return value;
    }

    std::optional<int> whole(const QString& text, EntryField field, int low, int high)
    {
        const QString range = QStringLiteral("un numero intero da %1 a %2").arg(low).arg(high);
        if (!holdsNumber(text)) {
            problem(field, range);
            return std::nullopt;
        }
        const double value = readNumber(text);
        if (value != std::floor(value) || value < low || value > high) {
            problem(field, range);
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    std::optional<Axis> axis(const AxisEntry& entry, EntryField from, EntryField to, EntryField steps)
    {
        const std::optional<double> a = number(entry.from, from);
        const std::optional<double> b = number(entry.to, to);
        const std::optional<int> n = whole(entry.steps, steps, minAxisSteps, maxAxisSteps);
        if (!a || !b || !n)
            return std::nullopt;
        const Axis axis{entry.parameter, *a, *b, *n};
        if (*a == *b) {
            problem(to, QStringLiteral("deve essere diverso da «da»"));
            return std::nullopt;
        }
        if (!axisProblem(axis).empty()) {
            problem(to, QStringLiteral("intervallo troppo ampio"));
            return std::nullopt;
        }
        return axis;
    }

private:
    EntriesReading& m_out;
};

bool isDropped(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

bool isRadixDigit(QChar c, int radix)
{
    const qsizetype d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    return d >= 0 && d < radix;
}

} // namespace

MapEntries defaultEntries()
{
    MapEntries e = withPreset({}, fromUtf8(presets().front().title));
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

MapEntries withPreset(MapEntries entries, const QString& title)
{
    entries.preset = title;
    entries.texts = presetEntryTexts(presetFor(title.toStdString()));
    return entries;
}

bool holdsNumber(const QString& text)
{
    QString s;
    for (QChar c : text)
        if (!isDropped(c))
            s += c;
    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar kind = s[1].toUpper();
        if (kind == QLatin1Char('H') || kind == QLatin1Char('O'))
            return s.size() > 2 && isRadixDigit(s[2], kind == QLatin1Char('H') ? 16 : 8);
    }
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    if (i < s.size() && s[i] == QLatin1Char('.'))
        ++i;
    return i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9');
}

EntriesReading readEntries(const MapEntries& entries)
{
    EntriesReading out;
    Reader read(out);
    const std::optional<Axis> x = read.axis(entries.x, EntryField::XFrom, EntryField::XTo, EntryField::XSteps);
    const std::optional<Axis> y = read.axis(entries.y, EntryField::YFrom, EntryField::YTo, EntryField::YSteps);
    if (entries.x.parameter == entries.y.parameter)
        read.problem(EntryField::YParameter, QStringLiteral("è già sull'asse x"));
    const std::optional<int> ticks = read.whole(entries.ticks, EntryField::Ticks, 1, maxWindowTicks);
    if (x && y) {
        const std::uint64_t cells = std::uint64_t(x->steps) * std::uint64_t(y->steps);
        if (cells > maxWindowCells)
            read.problem(EntryField::YSteps, QStringLiteral("troppi incontri (%1 × %2): al più %3 in tutto")
                                                 .arg(x->steps)
                                                 .arg(y->steps)
                                                 .arg(QLocale().toString(qulonglong(maxWindowCells))));
    }
    if (!out.problems.empty())
        return out;

    MapRequest request;
    request.title = titleOf(entries);
    for (std::size_t i = 0; i < parameterCount; ++i)
        request.texts[i] = entries.texts[i].toStdString();
    request.x = *x;
    request.y = *y;
    request.ticks = *ticks;
    out.request = std::move(request);
    return out;
}

} // namespace zavrelo
