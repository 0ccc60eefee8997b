// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include "command_line.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zavrelo {
namespace {

// Registers the language option, turns its value into a Language, and switches the application's
// texts and number formats to it. languageArgument only reads the command line; nothing changes
// until installLanguage runs, which swaps the translators, then QLocale's default, then the
// remembered choice that installedLanguage returns. The catalogues and the choice live in
// function-local statics, with no lock around them.
const QString languageName = QString::fromLatin1(languageOptionName.data(), qsizetype(languageOptionName.size()));

// The English catalogues installed now, one for each library that has texts.
std::vector<std::unique_ptr<QTranslator>>& installedCatalogues()
{
    // The application keeps only a plain pointer to each translator it installs, so these
    // unique_ptrs must own them for as long as they are in use.
    static std::vector<std::unique_ptr<QTranslator>> catalogues;
    return catalogues;
}

Language& chosenLanguage()
{
    static Language language = Language::Italian;
    return language;
}

} // namespace

void addLanguageOption(CommandLine& commandLine)
{
    commandLine.addOption(QCommandLineOption(
        languageName,
        QStringLiteral("Speaks the language L: it, Italian (what it speaks without this option, whatever "
                       "the desktop's language), or en, English."),
        QStringLiteral("L")));
}

LanguageArgument languageArgument(const CommandLine& commandLine)
{
    if (!commandLine.isSet(languageName))
        return {};
    const std::string value = commandLine.value(languageName);
    if (const std::optional<Language> language = languageFromToken(value))
        return {*language, {}, true};
    // An unknown token still counts as given, and Italian only fills the field: look at the error
    // before using the language.
    return {Language::Italian, languageProblem(value), true};
}

void installLanguage(QCoreApplication& application, Language language)
{
    // Starts from no catalogues whichever language comes, so that choosing English twice does not
    // install each one twice.
    auto& catalogues = installedCatalogues();
    for (const auto& catalogue : catalogues)
        application.removeTranslator(catalogue.get());
    catalogues.clear();
    if (language == Language::English) {
        QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*_en.qm")}, QDir::Files);
        while (files.hasNext()) {
            auto catalogue = std::make_unique<QTranslator>();
            // A catalogue that fails to load or install is dropped at the end of this turn, and
            // the loop goes on with the others.
            if (catalogue->load(files.next()) && application.installTranslator(catalogue.get()))
                catalogues.push_back(std::move(catalogue));
        }
    }
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                      : QLocale(QLocale::Italian, QLocale::Italy));
    chosenLanguage() = language;
}

Language installedLanguage()
{
    return chosenLanguage();
}

} // namespace zavrelo
