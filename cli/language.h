// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language the programs speak: Italian, as they were written, or English from the catalogues
// built into their libraries. The desktop's language does not choose it; --language does.

#include "language_tokens.h"

#include <string>

class QCoreApplication;

namespace zavrelo {

class CommandLine;

void addLanguageOption(CommandLine& commandLine);

struct LanguageArgument {
    Language language = Language::Italian; // Italian when the option is not given
    std::string error;                     // what is wrong with its value, for bad usage
    bool given = false;                    // the command line chose it
};
LanguageArgument languageArgument(const CommandLine& commandLine);

// Every text translated from now on is in this language, and QLocale's default writes numbers in
// its way (it_IT, en_GB). Choosing Italian again takes the English catalogues away.
void installLanguage(QCoreApplication& application, Language language);

// The language installLanguage chose last: Italian before it is called.
Language installedLanguage();

} // namespace zavrelo
