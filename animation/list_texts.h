// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the window's two lists in the language installed, and what a list's text selects.
// The window compares a list's text with its items' texts exactly; both come from here, so the
// comparison holds in either language.

#include "presets.h"
#include "speeds.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace zavrelo {

// A preset as the preset list shows it: its title, translated.
QString presetListText(const Preset& preset);
// The row a text of the preset list selects: the preset whose shown title it is, exactly, else the
// fallback row (the texts of "Zavrelo 1").
const Preset& presetForListText(const QString& text);

// The speed list's items as it shows them, in its order: "media", "min", "max" in Italian.
QStringList speedList();
// A speed as the speed list shows it.
QString speedListText(Speed speed);
// The speed's text as the run reads it ("media") for a text of the speed list: the item's whose
// shown text it is, exactly, else a text that is no item's (the run then takes the interval of any
// other text).
std::string_view speedForListText(const QString& text);

} // namespace zavrelo
