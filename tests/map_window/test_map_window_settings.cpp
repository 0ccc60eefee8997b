// SPDX-License-Identifier: GPL-3.0-or-later

// What the map window keeps from one run to the next: the scenario, the axes, the geometry.

#include "map_window_fixture.h"

#include "map_form.h"

#include <QFile>
#include <QSplitter>
#include <QTemporaryDir>

using namespace zavrelo;
using namespace zavrelo::test;

// Checks that map settings survive being written and read back, first through saveMapSettings and
// loadMapSettings on INI files in a temporary folder, then through two real windows, one after the
// other. The window test uses the settings MapWindow keeps for itself, so the first window must be
// closed and destroyed before the second is made. init() runs before each test, so that no test
// starts from entries an earlier one left behind.
class TestMapWindowSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    // Every value comes back as it was written, odd texts too.
    void valuesRoundTrip()
    {
        QTemporaryDir folder;
        MapWindowSettings written;
        // Entries are kept as typed, not as numbers: the decimal comma, the hex prefix and the
        // trailing newline must come back character for character.
        written.entries = entries("Orbita in mov", axis(Parameter::SferaInfluenza, "0,5", "&HFF", "17"),
                                  axis(Parameter::PlanetVel, " -1e3\n", "", "x;y=z"), "12345");
        written.entries.texts[2] = "«più» = 3, \"quattro\"";
        written.entries.texts[5] = "";
        // The length is passed because the bytes contain a zero, where a plain C string would end.
        written.geometry = QByteArray("\x01\x02\x00\xff", 4);
        written.splitter = QByteArray("\x00\x10", 2);
        written.folder = folder.filePath("cartella con spazi");
        {
            QSettings file(folder.filePath("a.conf"), QSettings::IniFormat);
            saveMapSettings(file, written);
        }
        // The writer's scope has ended by now, and its destructor has put the values on disk.
        const QSettings file(folder.filePath("a.conf"), QSettings::IniFormat);
        const MapWindowSettings read = loadMapSettings(file);
        QVERIFY(read.entries == written.entries);
        QCOMPARE(read.geometry, written.geometry);
        QCOMPARE(read.splitter, written.splitter);
        QCOMPARE(read.folder, written.folder);
    }

    // A file with values missing or unknown leaves those at their defaults.
    void missingAndUnknownValuesStayDefault()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath("b.conf");
        QFile text(name);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The unknown sonda_z costs x only its parameter: from=5 in the same group is still taken.
        text.write("[x]\nparameter=sonda_z\nfrom=5\n[y]\nparameter=planet_massa\n[window]\ngeometry=rubbish\n");
        text.close();

        const QSettings file(name, QSettings::IniFormat);
        const MapWindowSettings read = loadMapSettings(file);
        MapEntries expected = defaultEntries();
        expected.x.from = "5";
        expected.y.parameter = Parameter::PlanetMassa;
        QVERIFY(read.entries == expected);
    }

    // The window opens on the entries and the size it was closed with, and computes their map.
    void windowRemembersItsEntriesAndGeometry()
    {
        const MapEntries chosen =
            entries("Guadagno 0", axis(Parameter::PlanetX, "300", "500", "21"), axis(Parameter::SondaVelX, "0.5", "1.5", "11"), "3000");
        QList<int> shares;
        {
            MapWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.m_form->setEntries(chosen);
            w.resize(1000, 650);
            w.m_splitter->setSizes({300, 500});
            // The splitter fits the requested 300 and 500 to its real width, so the sizes it
            // settled on are what the second window must match.
            shares = w.m_splitter->sizes();
            QVERIFY(w.close());
        }
        MapWindow again;
        // Connected before show(), so that the map computed on opening, without a click, is
        // counted.
        QSignalSpy done(&again, &MapWindow::computationDone);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(again.m_form->entries() == chosen);
        QCOMPARE(again.size(), QSize(1000, 650));
        QCOMPARE(again.m_splitter->sizes(), shares);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, smallMapTimeout);
        QCOMPARE(again.map()->request().title, std::string("Guadagno 0"));
        QCOMPARE(again.map()->request().x.parameter, Parameter::PlanetX);
        QCOMPARE(again.map()->request().ticks, 3000);
    }
};

// The windows need the application object and event loop this macro sets up.
QTEST_MAIN(TestMapWindowSettings)
#include "test_map_window_settings.moc"
