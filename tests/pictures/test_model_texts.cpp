// SPDX-License-Identifier: GPL-3.0-or-later

// The plain C++ tables' texts as the Qt layers show them: Italian, or English from the catalogues,
// each looked up under the context its table names.

#include "language.h"
#include "model_texts.h"
#include "presets.h"

#include <QCoreApplication>
#include <QTest>

using namespace zavrelo;

// Installs a language on the running application, calls the text functions and compares what they
// return. One test checks chosen texts against literal rows for each language, while another
// sweeps the tables and compares the two languages with each other. The installed language is
// state shared by the tests, so each test that depends on it installs its own before asking for a
// text.
class ModelTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included, so
    // English does not leak into the next.
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void texts_data()
    {
        // The language travels as an int, which texts() casts back; QFETCH there must name the
        // same type as the column.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        // Expected strings are matched by position, so their order must follow the list built in
        // texts().
        QTest::addRow("Italian") << int(Language::Italian)
                                 << QStringList{"Pianeta", "sfera infl.", "Sonda: X iniziale", "sonda X", "Orbita in mov",
                                                "Zavrelo 1", "media", "sorvolo", "mancato: mai nella sfera",
                                                "distanza minima", "deviazione (gradi)"};
        QTest::addRow("English") << int(Language::English)
                                 << QStringList{"Planet", "sphere", "Probe: start X", "probe X", "Orbita in mov",
                                                "Zavrelo 1", "medium", "fly-by", "miss: never in the sphere",
                                                "closest approach", "turn (degrees)"};
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        installLanguage(*QCoreApplication::instance(), Language(language));
        const QStringList shown{parameterGroupText(Parameter::PlanetMassa), parameterLabelText(Parameter::SferaInfluenza),
                                parameterTitle(Parameter::SondaX), parameterShortText(Parameter::SondaX),
                                presetTitleText("Orbita in mov"), presetTitleText("Zavrelo 1"), speedText(Speed::Media),
                                outcomeWord(Outcome::Flyby), outcomeLegend(Outcome::Miss),
                                colouringText(MapColouring::Closest), colouringLegendText(MapColouring::Turn)};
        QCOMPARE(shown, texts);
    }

    // A text whose context differs from its table's stays Italian in English: every outcome's and
    // colouring's texts and each body's name read otherwise in the two languages. The presets'
    // titles are names, the same in both, as --preset takes them.
    void everyTableTextHasItsEnglish()
    {
        // Takes a callable rather than a string, because the text has to be looked up again after
        // each installation. English is left installed on return.
        const auto both = [](auto text) {
            installLanguage(*QCoreApplication::instance(), Language::Italian);
            const QString italian = text();
            installLanguage(*QCoreApplication::instance(), Language::English);
            const QString english = text();
            return std::pair{italian, english};
        };
        // Gathers the untranslated texts instead of stopping at the first, so one failure shows
        // them together.
        QStringList same;
        // The cast relies on the outcomes being numbered from 0 to outcomeCount - 1 without gaps.
        for (int i = 0; i < outcomeCount; ++i) {
            const auto outcome = static_cast<Outcome>(i);
            for (const auto& [italian, english] : {both([&] { return outcomeWord(outcome); }),
                                                   both([&] { return outcomeLegend(outcome); })})
                if (italian == english)
                    same << italian;
        }
        for (const MapColouring colouring : mapColourings)
            for (const auto& [italian, english] : {both([&] { return colouringText(colouring); }),
                                                   both([&] { return colouringLegendText(colouring); })})
                if (italian == english)
                    same << italian;
        // The bodies are listed by hand, so a new one must be added here to be covered.
        for (const Body body : {Body::Planet, Body::Probe})
            if (const auto [italian, english] = both([&] { return bodyText(body); }); italian == english)
                same << italian;
        // A failed QCOMPARE returns from the function, so the presets are compared only when this
        // list is empty.
        QCOMPARE(same, QStringList());
        for (const Preset& preset : presets()) {
            const auto [italian, english] = both([&] { return presetTitleText(preset.title); });
            QCOMPARE(english, italian);
        }
    }

    // QString's equality treats null and empty alike, so either result passes.
    void anEmptyPresetTitleStaysEmpty() { QCOMPARE(presetTitleText(""), QString()); }
};

// Creates the application object that QCoreApplication::instance() returns and the tests
// dereference.
QTEST_MAIN(ModelTextsTest)
#include "test_model_texts.moc"
