// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_language.h"

#include <QSettings>

namespace zavrelo {
namespace {

// Keeps the window's language in the settings as a token: rememberLanguage() writes it under this
// key, rememberedLanguage() parses it back, and languageName() gives the fixed name of a language,
// which is not translated.
const QString languageKey = QStringLiteral("window/language");

} // namespace

std::optional<Language> rememberedLanguage(const QSettings& settings)
{
    return languageFromToken(settings.value(languageKey).toString().toStdString());
}

void rememberLanguage(QSettings& settings, Language language)
{
    settings.setValue(languageKey, QString::fromLatin1(languageToken(language).data(), qsizetype(languageToken(language).size())));
}

QString languageName(Language language)
{
    return language == Language::English ? QStringLiteral("English") : QStringLiteral("Italiano");
}

} // namespace zavrelo
