// SPDX-License-Identifier: GPL-3.0-or-later

#include "italian_c_locale.h"
#include "presets.h"

#include <QStringList>
#include <QTest>

#include <memory>

using namespace zavrelo;

namespace {

// Pins the preset titles, the eight texts behind each title and the texts the window starts with,
// all compared as string lists. A title goes through presetFor to a preset and from there through
// presetTexts to its texts. Titles that match no preset exactly must give the texts of "Zavrelo
// 1", so lookup has no failure result for a caller to handle.
QStringList toList(const ParameterTexts& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list << QString::fromStdString(t);
    return list;
}

// Shared by the row for the title itself and by the fallback rows, so both expect the very same
// texts.
const QStringList zavrelo1{"100", "600", "-1", "150", "400", "100", "0", "1"};

} // namespace

class PresetsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ItalianCLocale> m_locale;

private slots:
    // Created before the first test and released after the last one, so the tests in between run
    // while the locale object exists.
    void initTestCase() { m_locale = std::make_unique<test::ItalianCLocale>(); }
    void cleanupTestCase() { m_locale.reset(); }

    void titlesInListOrder()
    {
        QStringList titles;
        for (const Preset& p : presets())
            titles << QString::fromUtf8(p.title.data(), qsizetype(p.title.size()));
        QCOMPARE(titles, (QStringList{"Zavrelo 1", "Zavrelo 2", "Zavrelo 3", "Guadagno 0", "Guadagno < 0",
                                      "Orbita", "Orbita in mov", "Crash"}));
    }

    // The ids are what settings, command lines and the web page keep: documented, so fixed.
    void idsInListOrder()
    {
        QStringList ids;
        for (const Preset& p : presets()) {
            ids << QString::fromUtf8(p.id.data(), qsizetype(p.id.size()));
            QCOMPARE(presetWithId(p.id), &p);
        }
        QCOMPARE(ids, (QStringList{"zavrelo-1", "zavrelo-2", "zavrelo-3", "guadagno-zero", "guadagno-negativo",
                                   "orbita", "orbita-in-moto", "crash"}));
        QCOMPARE(presetIdList(), std::string("zavrelo-1, zavrelo-2, zavrelo-3, guadagno-zero, guadagno-negativo, "
                                             "orbita, orbita-in-moto, crash"));
    }

    // A command line names a preset by its id or by its title, each exactly as written.
    void named_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id"); // empty: no preset

        QTest::addRow("id") << "orbita-in-moto" << "orbita-in-moto";
        QTest::addRow("title") << "Orbita in mov" << "orbita-in-moto";
        QTest::addRow("title with <") << "Guadagno < 0" << "guadagno-negativo";
        QTest::addRow("id that is its title in lower case") << "crash" << "crash";
        QTest::addRow("title that is its id in upper case") << "Crash" << "crash";
        QTest::addRow("id in upper case") << "ZAVRELO-1" << "";
        QTest::addRow("title in lower case") << "zavrelo 1" << "";
        QTest::addRow("trailing blank") << "orbita " << "";
        QTest::addRow("id's leading part") << "orbita-in" << "";
        QTest::addRow("unknown") << "Zavrelo 4" << "";
        QTest::addRow("empty") << "" << "";
    }

    void named()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        const Preset* preset = presetNamed(name.toStdString());
        QCOMPARE(preset ? QString::fromUtf8(preset->id.data(), qsizetype(preset->id.size())) : QString(), id);
        // By id alone, only the ids.
        const Preset* byId = presetWithId(name.toStdString());
        QCOMPARE(byId != nullptr, preset != nullptr && preset->id == name.toStdString());
        QCOMPARE(presetTitle(id.toStdString()), preset ? std::string(preset->title) : std::string());
    }

    // A preset's texts name it, whichever way they were written in; texts of one's own none.
    void withTexts()
    {
        for (const Preset& p : presets())
            QCOMPARE(presetWithTexts(presetTexts(p)), &p);
        ParameterTexts own = presetTexts(presets().front());
        own[0] = "101";
        QCOMPARE(presetWithTexts(own), nullptr);
        // The window's start-up texts read as "Zavrelo 1" but are not its texts as written.
        QCOMPARE(presetWithTexts(zavrelo::startUpTexts()), nullptr);
    }

    // Texts in box order: massa, planet x, planet vel, sfera, sonda x, sonda y, vel x, vel y.
    void rowTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");

        QTest::addRow("Zavrelo 1") << "Zavrelo 1" << zavrelo1;
        QTest::addRow("Zavrelo 2") << "Zavrelo 2" << QStringList{"500", "700", "-1", "200", "400", "100", "1", "1"};
        QTest::addRow("Zavrelo 3") << "Zavrelo 3" << QStringList{"400", "800", "-1.5", "200", "900", "150", "-1", "1.6"};
        QTest::addRow("Guadagno 0") << "Guadagno 0" << QStringList{"150", "400", "0", "200", "200", "250", "1", "0"};
        QTest::addRow("Guadagno < 0")
            << "Guadagno < 0" << QStringList{"200", "800", "-1.5", "150", "640", "180", "-1.2", "1.7"};
        QTest::addRow("Orbita") << "Orbita" << QStringList{"400", "750", "0", "250", "700", "250", "-0.7", "1"};
        QTest::addRow("Orbita in mov")
            << "Orbita in mov" << QStringList{"400", "750", "-0.5", "250", "700", "250", "-1.2", "1"};
        QTest::addRow("Crash") << "Crash" << QStringList{"400", "700", "-1", "200", "350", "650", "0.2", "-1.2"};

        QTest::addRow("empty text") << "" << zavrelo1;
        QTest::addRow("other letter case") << "zavrelo 1" << zavrelo1;
        QTest::addRow("upper case") << "CRASH" << zavrelo1;
        QTest::addRow("trailing blank") << "Orbita " << zavrelo1;
        QTest::addRow("leading part of a title") << "Orbita in" << zavrelo1;
        QTest::addRow("unknown") << "Zavrelo 4" << zavrelo1;
        QTest::addRow("an id is no title of the list") << "orbita-in-moto" << zavrelo1;
    }

    void rowTexts()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        const std::string utf8 = title.toStdString();
        QCOMPARE(toList(presetTexts(presetFor(utf8))), texts);
    }

    // The window opens with the texts of "Zavrelo 1", the planet's X followed by a line break.
    void startUpTexts()
    {
        // Qualified because this slot has the same name and would hide the function.
        QCOMPARE(toList(zavrelo::startUpTexts()), (QStringList{"100", "600\r\n", "-1", "150", "400", "100", "0", "1"}));
    }
};

QTEST_APPLESS_MAIN(PresetsTest)
#include "test_presets.moc"
