// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_texts.h"

#include "model_texts.h"

#include <algorithm>
#include <iterator>

namespace zavrelo {

// Turns presets and speeds into the texts their lists show, and a shown text back into its row, by
// building each row's shown text anew and comparing until the first match.
QString presetListText(const Preset& preset) { return presetTitleText(preset.title); }

const Preset& presetForListText(const QString& text)
{
    const auto all = presets();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Preset& p) { return presetListText(p) == text; });
    // No title is empty: the empty text selects the fallback row.
    return found == all.end() ? presetFor(std::string_view()) : *found;
}

QString speedListText(Speed speed) { return speedText(speed); }

QStringList speedList()
{
    QStringList list;
    for (const SpeedInfo& info : speedTable())
        list << speedListText(info.speed);
    return list;
}

std::string_view speedForListText(const QString& text)
{
    // The match yields the table's own text, so the run gets the same word in either language.
    const auto all = speedTable();
    const auto found = std::find_if(all.begin(), all.end(), [&](const SpeedInfo& info) { return speedListText(info.speed) == text; });
    return found == all.end() ? std::string_view() : found->text;
}

} // namespace zavrelo
