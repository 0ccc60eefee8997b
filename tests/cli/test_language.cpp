// SPDX-License-Identifier: GPL-3.0-or-later

// The language a program speaks: the --language option's values, and what choosing one changes.

#include "command_line.h"
#include "language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <vector>

using namespace zavrelo;

// Checks how the value of --language becomes a Language and what installing one changes. The
// option test stops at the LanguageArgument and installs nothing, while numbersFollowTheLanguage
// installs a language and then looks at the default locale and at the language remembered. Both
// belong to the whole process, so cleanup puts Italian back. cataloguesLoad opens the embedded
// translations by itself, apart from any installed language.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every row, failed ones included, so no test
    // inherits a language from the one before.
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void option_data()
    {
        QTest::addColumn<QByteArrayList>("args");
        // The language travels through the rows as an int and is compared or cast back in the
        // test.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("given");
        QTest::addRow("not given") << QByteArrayList{} << int(Language::Italian) << QString() << false;
        QTest::addRow("it") << QByteArrayList{"--language", "it"} << int(Language::Italian) << QString() << true;
        QTest::addRow("en") << QByteArrayList{"--language=en"} << int(Language::English) << QString() << true;
        // The tokens are matched with their case. A refused value leaves Italian in place, and the
        // option still counts as given.
        QTest::addRow("capitals") << QByteArrayList{"--language", "EN"} << int(Language::Italian)
                                  << QStringLiteral("--language takes it or en, not 'EN'") << true;
        QTest::addRow("a name") << QByteArrayList{"--language", "english"} << int(Language::Italian)
                                << QStringLiteral("--language takes it or en, not 'english'") << true;
        QTest::addRow("empty") << QByteArrayList{"--language="} << int(Language::Italian)
                               << QStringLiteral("--language takes it or en, not ''") << true;
    }
    void option()
    {
        QFETCH(QByteArrayList, args);
        QFETCH(int, language);
        QFETCH(QString, error);
        QFETCH(bool, given);
        CommandLine commandLine("demo", QStringLiteral("A program of the test."));
        addLanguageOption(commandLine);
        std::vector<const char*> argv{"demo"};
        for (const QByteArray& arg : args)
            argv.push_back(arg.constData());
        argv.push_back(nullptr);
        // The null pointer at the end is not counted: demo, --language, it and null make a count
        // of 3. Refused languages pass this step too, since languageArgument is what judges the
        // value.
        QCOMPARE(commandLine.read(int(argv.size()) - 1, argv.data()), std::nullopt);
        const LanguageArgument argument = languageArgument(commandLine);
        QCOMPARE(int(argument.language), language);
        QCOMPARE(QString::fromStdString(argument.error), error);
        QCOMPARE(argument.given, given);
    }

    void tokensGoBothWays()
    {
        for (const Language language : {Language::Italian, Language::English})
            QCOMPARE(languageFromToken(languageToken(language)), language);
        QCOMPARE(languageFromToken("de"), std::nullopt);
    }

    // Numbers follow the language chosen, whatever the system's locale; the language is remembered.
    void numbersFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("number");
        QTest::addRow("Italian") << int(Language::Italian) << QStringLiteral("12.345,5");
        QTest::addRow("English") << int(Language::English) << QStringLiteral("12,345.5");
    }
    void numbersFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, number);
        // Starts from a locale that would write 12345.5 with no group separator, so either
        // expected text can only come from the installation below.
        QLocale::setDefault(QLocale::c());
        installLanguage(*QCoreApplication::instance(), Language(language));
        // A QLocale made without arguments copies the default one, which is how the installed
        // language reaches it.
        QCOMPARE(QLocale().toString(12345.5, 'f', 1), number);
        QCOMPARE(int(installedLanguage()), language);
    }

    // Every catalogue built into the programs can be read.
    void cataloguesLoad()
    {
        QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*_en.qm")}, QDir::Files);
        QStringList names;
        while (files.hasNext()) {
            const QString file = files.next();
            QTranslator catalogue;
            QVERIFY2(catalogue.load(file), qPrintable(file));
            names << files.fileName();
        }
        // The iterator promises no order, so the names are sorted before they are compared.
        names.sort();
        // Without this, an empty directory would pass, since the loop would check nothing. A new
        // catalogue has to be added here.
        QCOMPARE(names, (QStringList{"cli_en.qm", "encounters_en.qm", "model_en.qm"}));
    }
};

// Creates the QCoreApplication that installLanguage is handed, without needing a display.
QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
