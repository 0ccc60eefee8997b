// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace zavrelo {
namespace {

// The speed list's texts for the catalogue, the speed table's own texts (the Italian test of the
// window's languages holds them equal).
struct SpeedText {
    Speed speed;
    const char* text;
};
constexpr SpeedText speedTexts[] = {
    {Speed::Media, QT_TRANSLATE_NOOP("Speed", "media")},
    {Speed::Min, QT_TRANSLATE_NOOP("Speed", "min")},
    {Speed::Max, QT_TRANSLATE_NOOP("Speed", "max")},
};

} // namespace

QString presetListText(const Preset& preset)
{
    // The table's title ends at its size, not at a NUL.
    const QByteArray title(preset.title.data(), qsizetype(preset.title.size()));
    return QCoreApplication::translate("Preset", title.constData());
}

const Preset& presetForListText(const QString& text)
{
    const auto all = presets();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Preset& p) { return presetListText(p) == text; });
    // No title is empty: the empty text selects the fallback row.
    return found == all.end() ? presetFor(std::string_view()) : *found;
}

QString speedListText(Speed speed)
{
    const auto found = std::find_if(std::begin(speedTexts), std::end(speedTexts),
                                    [&](const SpeedText& t) { return t.speed == speed; });
    return QCoreApplication::translate("Speed", found->text);
}

QStringList speedList()
{
    QStringList list;
    for (const SpeedInfo& info : speedTable())
        list << speedListText(info.speed);
    return list;
}

std::string_view speedForListText(const QString& text)
{
    const auto all = speedTable();
    const auto found = std::find_if(all.begin(), all.end(), [&](const SpeedInfo& info) { return speedListText(info.speed) == text; });
    return found == all.end() ? std::string_view() : found->text;
}

} // namespace zavrelo
