// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_texts.h"

#include "run_state.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace zavrelo {
namespace {

// The speeds in the list's order: the text the run reads, which names it on command lines too,
// and the text people read.
struct SpeedItem {
    std::string_view speed;
    const char* text;
};
constexpr SpeedItem speedItems[] = {
    {speedMedia, QT_TRANSLATE_NOOP("Speed", "media")},
    {speedMin, QT_TRANSLATE_NOOP("Speed", "min")},
    {speedMax, QT_TRANSLATE_NOOP("Speed", "max")},
};

QString shown(const SpeedItem& item) { return QCoreApplication::translate("Speed", item.text); }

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

QStringList speedList()
{
    QStringList list;
    for (const SpeedItem& item : speedItems)
        list << shown(item);
    return list;
}

QString speedListText(std::string_view speed)
{
    const auto found = std::find_if(std::begin(speedItems), std::end(speedItems),
                                    [&](const SpeedItem& item) { return item.speed == speed; });
    return found == std::end(speedItems) ? QString::fromUtf8(speed.data(), qsizetype(speed.size())) : shown(*found);
}

std::string_view speedForListText(const QString& text)
{
    const auto found = std::find_if(std::begin(speedItems), std::end(speedItems),
                                    [&](const SpeedItem& item) { return shown(item) == text; });
    return found == std::end(speedItems) ? std::string_view() : found->speed;
}

} // namespace zavrelo
