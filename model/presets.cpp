// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets.h"

#include "number_text.h"
#include "translatable.h"

namespace zavrelo {
namespace {

using namespace std::string_view_literals;
using V = PresetValue;
using I = std::int16_t;

// The titles are Italian; the Qt layers translate them under the context "Preset".
constexpr std::array<Preset, 8> table{{
    {"zavrelo-1", QT_TRANSLATE_NOOP("Preset", "Zavrelo 1"),
     {V{I(100)}, V{I(600)}, V{I(-1)}, V{I(150)}, V{I(400)}, V{I(100)}, V{I(0)}, V{I(1)}}},
    {"zavrelo-2", QT_TRANSLATE_NOOP("Preset", "Zavrelo 2"),
     {V{I(500)}, V{I(700)}, V{I(-1)}, V{I(200)}, V{I(400)}, V{I(100)}, V{I(1)}, V{I(1)}}},
    {"zavrelo-3", QT_TRANSLATE_NOOP("Preset", "Zavrelo 3"),
     {V{I(400)}, V{I(800)}, V{"-1.5"sv}, V{I(200)}, V{I(900)}, V{I(150)}, V{I(-1)}, V{"1.6"sv}}},
    {"guadagno-zero", QT_TRANSLATE_NOOP("Preset", "Guadagno 0"),
     {V{I(150)}, V{I(400)}, V{I(0)}, V{I(200)}, V{I(200)}, V{I(250)}, V{I(1)}, V{I(0)}}},
    {"guadagno-negativo", QT_TRANSLATE_NOOP("Preset", "Guadagno < 0"),
     {V{I(200)}, V{I(800)}, V{"-1.5"sv}, V{I(150)}, V{I(640)}, V{I(180)}, V{"-1.2"sv}, V{"1.7"sv}}},
    {"orbita", QT_TRANSLATE_NOOP("Preset", "Orbita"),
     {V{I(400)}, V{I(750)}, V{I(0)}, V{I(250)}, V{I(700)}, V{I(250)}, V{"-0.7"sv}, V{I(1)}}},
    {"orbita-in-moto", QT_TRANSLATE_NOOP("Preset", "Orbita in mov"),
     {V{I(400)}, V{I(750)}, V{"-0.5"sv}, V{I(250)}, V{I(700)}, V{I(250)}, V{"-1.2"sv}, V{I(1)}}},
    {"crash", QT_TRANSLATE_NOOP("Preset", "Crash"),
     {V{I(400)}, V{I(700)}, V{I(-1)}, V{I(200)}, V{I(350)}, V{I(650)}, V{"0.2"sv}, V{"-1.2"sv}}},
}};

// Carries the same values as "zavrelo-1" but stands outside the table, so the searches by id,
// title or texts never return it.
constexpr Preset fallback{
    "", "", {V{I(100)}, V{I(600)}, V{I(-1)}, V{I(150)}, V{I(400)}, V{I(100)}, V{I(0)}, V{I(1)}}};

// Visitor for the two kinds of preset value: whole numbers are turned into digits, while fractions
// are kept as text and so appear exactly as written, such as "-1.5".
struct TextOf {
    std::string operator()(std::int16_t n) const { return integerToText(n); }
    std::string operator()(std::string_view s) const { return std::string(s); }
};

} // namespace

std::span<const Preset> presets() { return table; }

const Preset* presetWithId(std::string_view id)
{
    for (const Preset& p : table)
        if (p.id == id)
            return &p;
    return nullptr;
}

const Preset* presetNamed(std::string_view name)
{
    // Ids are tried before titles, so a name that is both finds the preset by id. Titles match
    // only in their untranslated Italian form.
    if (const Preset* p = presetWithId(name))
        return p;
    for (const Preset& p : table)
        if (p.title == name)
            return &p;
    return nullptr;
}

// Compares texts, not numbers: a box holding "1.0" does not match a preset's "1", though both
// parse to the same value.
const Preset* presetWithTexts(const ParameterTexts& texts)
{
    for (const Preset& p : table)
        if (presetTexts(p) == texts)
            return &p;
    return nullptr;
}

// An unknown id gives an empty string here, not the fallback's values or an error.
std::string presetTitle(std::string_view id)
{
    const Preset* p = presetWithId(id);
    return p ? std::string(p->title) : std::string();
}

std::string presetIdList()
{
    std::string list;
    for (const Preset& p : table)
        list += (list.empty() ? "" : ", ") + std::string(p.id);
    return list;
}

// Takes a title only: "Orbita" finds its preset, while the id "orbita" gets the fallback. The
// reference is to static data either way.
const Preset& presetFor(std::string_view title)
{
    for (const Preset& p : table)
        if (p.title == title)
            return p;
    return fallback;
}

ParameterTexts presetTexts(const Preset& preset)
{
    ParameterTexts texts;
    // Position i means the same parameter in values and texts, so a preset's values must be listed
    // in parameter order.
    for (std::size_t i = 0; i < parameterCount; ++i)
        texts[i] = std::visit(TextOf{}, preset.values[i]);
    return texts;
}

const ParameterTexts& startUpTexts()
{
    // Built on the first call and shared afterwards. The second text keeps its line break, which
    // lenientParse passes over: it drops the line feed, stops at the carriage return and reads
    // 600.
    static const ParameterTexts texts{"100", "600\r\n", "-1", "150", "400", "100", "0", "1"};
    return texts;
}

} // namespace zavrelo
