// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the map window's entries: the map they ask for, what is wrong with them, and the notes.

#include "map_entries.h"
#include "number_text.h"
#include "encounter_map.h"
#include "parameters.h"
#include "presets.h"
#include "utf8_text.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace zavrelo;

Q_DECLARE_METATYPE(zavrelo::EntryField)

class TestMapEntries : public QObject {
    Q_OBJECT

private slots:
    void defaultsAskForTheStartUpMap()
    {
        const EntriesReading reading = readEntries(defaultEntries());
        QVERIFY(reading.problems.empty());
        QVERIFY(reading.notes.empty());
        QVERIFY(reading.request);
        const MapRequest& request = *reading.request;
        QCOMPARE(request.preset, std::string("zavrelo-1"));
        QVERIFY(request.texts == presetTexts(presetFor("Zavrelo 1")));
        QCOMPARE(request.x.parameter, Parameter::SondaX);
        QCOMPARE(request.x.from, 0.0);
        QCOMPARE(request.x.to, 1000.0);
        QCOMPARE(request.x.steps, 201);
        QCOMPARE(request.y.parameter, Parameter::SondaVelY);
        QCOMPARE(request.y.from, 0.2);
        QCOMPARE(request.y.to, 3.0);
        QCOMPARE(request.y.steps, 141);
        QCOMPARE(request.ticks, defaultEncounterTicks);
    }

    // A scenario text read other than it may look gets a note for its box, and the map is still
    // asked for: the animation reads the box the same way.
    void scenarioNotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::addRow("decimal comma") << "0,5" << "letto come 0: i decimali vanno dopo il punto";
        QTest::addRow("comma after digits") << "1,75" << "letto come 1: i decimali vanno dopo il punto";
        QTest::addRow("letters") << "abc" << "nessun numero: letto come 0";
        QTest::addRow("empty") << "" << "nessun numero: letto come 0";
        QTest::addRow("lone minus") << "-" << "nessun numero: letto come 0";
        QTest::addRow("decimal point") << "1.75" << "";
        QTest::addRow("line end, as the start-up box holds it") << "600\r\n" << "";
        QTest::addRow("trailing letters") << "12abc" << "";
    }

    void scenarioNotes()
    {
        QFETCH(QString, text);
        QFETCH(QString, note);
        MapEntries e = defaultEntries();
        e.texts[parameterIndex(Parameter::SondaVelY)] = text;
        const EntriesReading reading = readEntries(e);
        QVERIFY(reading.request);
        QVERIFY(reading.notes.empty());
        if (note.isEmpty())
            QVERIFY(reading.scenarioNotes.empty());
        else
            QCOMPARE(reading.scenarioNotes, (std::vector<ScenarioNote>{{Parameter::SondaVelY, note}}));
    }

    // Over each parameter's default range, every preset whose value lies in it has a cell of its
    // own: the cell's run uses the preset's value, rounded as the boxes round it. A double reached
    // by a decimal step from a non-zero start may differ in its last bit (vel. X 0.2 is
    // −2 + 110 × 4 / 200), never by a step's fraction.
    void defaultRangesHoldThePresetsValues()
    {
        for (const ParameterInfo& info : parameterTable()) {
            const Parameter p = info.parameter;
            const AxisEntry entry = defaultAxisEntry(p);
            const Parameter other = p == Parameter::SondaX ? Parameter::SondaY : Parameter::SondaX;
            int inRange = 0;
            for (const Preset& preset : presets()) {
                MapEntries e = withPreset(defaultEntries(), fromUtf8(preset.id));
                e.x = entry;
                e.y = defaultAxisEntry(other);
                const EntriesReading reading = readEntries(e);
                QVERIFY2(reading.request, info.name.data());
                const EncounterMap map(*reading.request);
                const double own = parameterValue(map.scenarioState(), p);
                if (own < map.xValue(0) || own > map.xValue(map.columns() - 1))
                    continue;
                ++inRange;
                bool found = false;
                for (int column = 0; column < map.columns() && !found; ++column)
                    found = std::fabs(map.xValue(column) - own) <= 1e-15 * std::max(1.0, std::fabs(own));
                QVERIFY2(found, qPrintable(QString("%1 of %2 falls between cells").arg(info.name.data(), preset.title.data())));
            }
            // The range is the presets' own: most of them lie in it.
            QVERIFY2(inRange >= 6, info.name.data());
        }
    }

    // Numbers are read as the animation's boxes read them.
    void numbersReadAsTheBoxesReadThem()
    {
        MapEntries e = defaultEntries();
        e.x = {Parameter::PlanetX, " 1e2\n", "&H3E8", "2e1"};
        e.ticks = "5000.0";
        const EntriesReading reading = readEntries(e);
        QVERIFY(reading.request);
        QCOMPARE(reading.request->x.from, 100.0);
        QCOMPARE(reading.request->x.to, 1000.0);
        QCOMPARE(reading.request->x.steps, 20);
        QCOMPARE(reading.request->ticks, 5000);
    }

    // The map names the preset only while its eight texts are the preset's, and only by its id.
    void presetOnlyForThePresetsOwnTexts()
    {
        MapEntries e = withPreset(defaultEntries(), "crash");
        QCOMPARE(readEntries(e).request->preset, std::string("crash"));
        e.texts[static_cast<std::size_t>(Parameter::PlanetMassa)] = "401";
        QCOMPARE(readEntries(e).request->preset, std::string());
        e = withPreset(e, "crash");
        e.preset = "Nessuno";
        QCOMPARE(readEntries(e).request->preset, std::string());
        // A title is no id: the entries it would name are left as they are.
        QCOMPARE(withPreset(defaultEntries(), "Crash"), defaultEntries());
        e = withPreset(defaultEntries(), "crash");
        e.preset = "Crash";
        QCOMPARE(readEntries(e).request->preset, std::string());
    }

    // A field holds a number when the lenient parse finds one at its front, whatever follows.
    void numberFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");
        QTest::addRow("blanks and a sign") << " - 5" << true;
        QTest::addRow("hexadecimal") << "&H10" << true;
        QTest::addRow("trailing letters") << "7 metri" << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("lone minus") << "-" << false;
        QTest::addRow("hexadecimal without digits") << "&H" << false;
        QTest::addRow("letters") << "sette" << false;
    }

    void numberFields()
    {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        MapEntries e = defaultEntries();
        e.x.to = text;
        const EntriesReading reading = readEntries(e);
        const std::vector<EntryMessage> notANumber{{EntryField::XTo, "non è un numero"}};
        QCOMPARE(reading.problems == notANumber, !holds);
        if (holds)
            QCOMPARE(reading.request->x.to, lenientParse(text.toStdString()));
    }

    // A comma ends a number, as in the animation: the map is computed, with a note beside the field.
    void commaGetsANote()
    {
        MapEntries e = defaultEntries();
        e.y.from = "0,5";
        const EntriesReading reading = readEntries(e);
        QVERIFY(reading.request);
        QCOMPARE(reading.request->y.from, 0.0);
        QCOMPARE(reading.notes.size(), std::size_t(1));
        QCOMPARE(reading.notes[0].field, EntryField::YFrom);
        QCOMPARE(reading.notes[0].text, QString("letto come 0: i decimali vanno dopo il punto"));
    }

    // The limits themselves are accepted: the fewest and the most steps on either axis, one tick
    // and the most ticks.
    void limitsAccepted_data()
    {
        QTest::addColumn<int>("xSteps");
        QTest::addColumn<int>("ySteps");
        QTest::addColumn<int>("ticks");
        QTest::addRow("the fewest of each") << minAxisSteps << minAxisSteps << 1;
        QTest::addRow("the most steps across") << maxAxisSteps << minAxisSteps << defaultEncounterTicks;
        QTest::addRow("the most steps up") << minAxisSteps << maxAxisSteps << defaultEncounterTicks;
        QTest::addRow("the most ticks") << 201 << 201 << maxWindowTicks;
    }

    void limitsAccepted()
    {
        QFETCH(int, xSteps);
        QFETCH(int, ySteps);
        QFETCH(int, ticks);
        MapEntries e = defaultEntries();
        e.x.steps = QString::number(xSteps);
        e.y.steps = QString::number(ySteps);
        e.ticks = QString::number(ticks);
        const EntriesReading reading = readEntries(e);
        QVERIFY2(reading.problems.empty(), qPrintable(reading.problems.empty() ? QString() : reading.problems[0].text));
        QVERIFY(reading.request);
        QCOMPARE(reading.request->x.steps, xSteps);
        QCOMPARE(reading.request->y.steps, ySteps);
        QCOMPARE(reading.request->ticks, ticks);
    }

    // Each axis may have up to 4096 steps, but the window holds at most a million cells or so.
    void tooManyCells()
    {
        MapEntries e = defaultEntries();
        e.x.steps = "1024";
        e.y.steps = "1024";
        QVERIFY(readEntries(e).request);
        e.y.steps = "1025";
        const EntriesReading reading = readEntries(e);
        QVERIFY(!reading.request);
        QCOMPARE(reading.problems.size(), std::size_t(1));
        QCOMPARE(reading.problems[0].field, EntryField::YSteps);
        QVERIFY(reading.problems[0].text.startsWith("troppi incontri (1024 × 1025)"));
    }

    // Every problem is reported, each beside its own field.
    void everyProblemAtItsField()
    {
        MapEntries e = defaultEntries();
        e.x.from = "x";
        e.x.steps = "1";
        e.y.parameter = e.x.parameter;
        e.y.to = e.y.from;
        e.ticks = "0";
        const EntriesReading reading = readEntries(e);
        QVERIFY(!reading.request);
        const std::vector<EntryMessage> expected{
            {EntryField::XFrom, "non è un numero"},
            {EntryField::XSteps, "un numero intero da 2 a 4096"},
            {EntryField::YTo, "deve essere diverso da «da»"},
            {EntryField::YParameter, "è già sull'asse x"},
            {EntryField::Ticks, "un numero intero da 1 a 100000"},
        };
        QVERIFY(reading.problems == expected);
    }
};

QTEST_APPLESS_MAIN(TestMapEntries)
#include "test_map_entries.moc"
