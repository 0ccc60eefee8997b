// SPDX-License-Identifier: GPL-3.0-or-later

// The plain C++ tables' texts as the Qt layers show them: Italian, or English from the catalogues,
// each looked up under the context its table names.

#include "language.h"
#include "model_texts.h"

#include <QCoreApplication>
#include <QTest>

using namespace zavrelo;

class ModelTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("Italian") << int(Language::Italian)
                                 << QStringList{"Pianeta", "sfera infl.", "Sonda: X iniziale", "sorvolo",
                                                "mancato: mai nella sfera", "distanza minima"};
        QTest::addRow("English") << int(Language::English)
                                 << QStringList{"Planet", "sphere infl.", "Probe: start X", "fly-by",
                                                "miss: never in the sphere", "closest approach"};
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        installLanguage(*QCoreApplication::instance(), Language(language));
        const QStringList shown{parameterGroupText(Parameter::PlanetMassa), parameterLabelText(Parameter::SferaInfluenza),
                                parameterTitle(Parameter::SondaX), outcomeWord(Outcome::Flyby),
                                outcomeLegend(Outcome::Miss), colouringText(MapColouring::Closest)};
        QCOMPARE(shown, texts);
    }

    // A text whose context differs from its table's stays Italian in English: every outcome's and
    // colouring's texts, and each parameter's heading, read otherwise in the two languages.
    void everyTableTextHasItsEnglish()
    {
        const auto both = [](auto text) {
            installLanguage(*QCoreApplication::instance(), Language::Italian);
            const QString italian = text();
            installLanguage(*QCoreApplication::instance(), Language::English);
            const QString english = text();
            return std::pair{italian, english};
        };
        QStringList same;
        for (int i = 0; i < outcomeCount; ++i) {
            const auto outcome = static_cast<Outcome>(i);
            for (const auto& [italian, english] : {both([&] { return outcomeWord(outcome); }),
                                                   both([&] { return outcomeLegend(outcome); })})
                if (italian == english)
                    same << italian;
        }
        for (const MapColouring colouring : mapColourings)
            if (const auto [italian, english] = both([&] { return colouringText(colouring); }); italian == english)
                same << italian;
        for (const Parameter parameter : {Parameter::PlanetMassa, Parameter::SondaX})
            if (const auto [italian, english] = both([&] { return parameterGroupText(parameter); }); italian == english)
                same << italian;
        QCOMPARE(same, QStringList());
    }

    void anEmptyPresetTitleStaysEmpty() { QCOMPARE(presetTitleText(""), QString()); }
};

QTEST_MAIN(ModelTextsTest)
#include "test_model_texts.moc"
