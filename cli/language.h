// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language the programs speak: Italian, as they were written, or English from the catalogues
// built into their libraries. The desktop's language does not choose it; --language does.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QCoreApplication;

namespace zavrelo {

class CommandLine;

enum class Language { Italian, English };

// "it" and "en": the command line's and the settings' names of the languages.
std::optional<Language> languageFromToken(std::string_view token);
std::string_view languageToken(Language language);

void addLanguageOption(CommandLine& commandLine);

struct LanguageArgument {
    Language language = Language::Italian; // Italian when the option is not given
    std::string error;                     // what is wrong with its value, for bad usage
};
LanguageArgument languageArgument(const CommandLine& commandLine);

// Every text translated from now on is in this language, and QLocale's default writes numbers in
// its way (it_IT, en_GB). Choosing Italian again takes the English catalogues away.
void installLanguage(QCoreApplication& application, Language language);

// The language installLanguage chose last: Italian before it is called.
Language installedLanguage();

} // namespace zavrelo
