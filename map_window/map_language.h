// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language the map window was last set to speak, kept in its settings by its token.

#include "language.h"

#include <QString>

#include <optional>

class QSettings;

namespace zavrelo {

// The language chosen in the window's "Lingua" menu; none before any choice or for an unknown token.
std::optional<Language> rememberedLanguage(const QSettings& settings);
void rememberLanguage(QSettings& settings, Language language);

// A language's name in that language, as the menu offers it to someone who may not read the other:
// "Italiano", "English".
QString languageName(Language language);

} // namespace zavrelo
