// SPDX-License-Identifier: GPL-3.0-or-later

// What the map window keeps from one run to the next: the scenario, the axes, the geometry.

#include "map_window_fixture.h"

#include "map_form.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>

using namespace zavrelo;
using namespace zavrelo::test;

class TestMapWindowSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    // Every value comes back as it was written, odd texts too.
    void valuesRoundTrip()
    {
        QTemporaryDir folder;
        MapWindowSettings written;
        written.entries = entries("orbita-in-moto", axis(Parameter::SferaInfluenza, "0,5", "&HFF", "17"),
                                  axis(Parameter::PlanetVel, " -1e3\n", "", "x;y=z"), "12345");
        written.entries.texts[2] = "«più» = 3, \"quattro\"";
        written.entries.texts[5] = "";
        written.geometry = QByteArray("\x01\x02\x00\xff", 4);
        written.splitter = QByteArray("\x00\x10", 2);
        written.folder = folder.filePath("cartella con spazi");
        {
            QSettings file(folder.filePath("a.conf"), QSettings::IniFormat);
            saveMapSettings(file, written);
        }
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

    // The preset is kept by its id; a file saved before ids kept its title, which is read as its id
    // once and written back as the id. Anything else names no preset.
    void presetReadAsItsId_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("id");
        QTest::addRow("id") << QByteArray("orbita-in-moto") << QStringLiteral("orbita-in-moto");
        QTest::addRow("title, before ids") << QByteArray("Orbita in mov") << QStringLiteral("orbita-in-moto");
        QTest::addRow("title with < and blanks") << QByteArray("\"Guadagno < 0\"") << QStringLiteral("guadagno-negativo");
        QTest::addRow("title that is no id") << QByteArray("Zavrelo 1") << QStringLiteral("zavrelo-1");
        QTest::addRow("title in another case") << QByteArray("ORBITA") << QString();
        QTest::addRow("unknown") << QByteArray("Nessuno") << QString();
        QTest::addRow("empty") << QByteArray("") << QString();
    }

    void presetReadAsItsId()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QString, id);
        QTemporaryDir folder;
        const QString name = folder.filePath("c.conf");
        QFile text(name);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("[scenario]\npreset=" + saved + "\n");
        text.close();
        const QSettings file(name, QSettings::IniFormat);
        QCOMPARE(loadMapSettings(file).entries.preset, id);
    }

    // A teacher's map window saved before ids comes back: the preset by its title, its texts and
    // axes; closed again, the file holds the preset's id.
    void windowSavedBeforeIdsComesBack()
    {
        const QString name = openMapSettings()->fileName();
        QVERIFY(QDir().mkpath(QFileInfo(name).path())); // a first run has no folder yet
        {
            QFile text(name);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("[General]\nticks=1500\n[scenario]\npreset=Orbita in mov\nplanet_massa=400\nplanet_x=750\nplanet_vel=-0.5\n"
                       "sfera_influenza=250\nsonda_x=700\nsonda_y=250\nsonda_vel_x=-1.2\nsonda_vel_y=1\n"
                       "[x]\nparameter=planet_vel\nfrom=-1\nto=0\nsteps=21\n"
                       "[y]\nparameter=sonda_vel_x\nfrom=-2\nto=0\nsteps=11\n");
        }
        {
            MapWindow w;
            QSignalSpy done(&w, &MapWindow::computationDone);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.m_form->m_presetList->currentText(), QStringLiteral("Orbita in mov"));
            const MapEntries e = w.m_form->entries();
            QCOMPARE(e.preset, QStringLiteral("orbita-in-moto"));
            QCOMPARE(e.x.parameter, Parameter::PlanetVel);
            QCOMPARE(e.y.steps, QStringLiteral("11"));
            QCOMPARE(e.ticks, QStringLiteral("1500"));
            QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, smallMapTimeout);
            QCOMPARE(w.map()->request().preset, std::string("orbita-in-moto"));
            QVERIFY(w.close());
        }
        const QSettings file(name, QSettings::IniFormat);
        QCOMPARE(file.value("scenario/preset").toString(), QStringLiteral("orbita-in-moto"));
    }

    // The window opens on the entries and the size it was closed with, and computes their map.
    void windowRemembersItsEntriesAndGeometry()
    {
        const MapEntries chosen =
            entries("guadagno-zero", axis(Parameter::PlanetX, "300", "500", "21"), axis(Parameter::SondaVelX, "0.5", "1.5", "11"), "3000");
        QList<int> shares;
        {
            MapWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.m_form->setEntries(chosen);
            w.resize(790, 650); // within the test screen, 800 × 800
            w.m_splitter->setSizes({300, 500});
            shares = w.m_splitter->sizes();
            QVERIFY(w.close());
        }
        MapWindow again;
        QSignalSpy done(&again, &MapWindow::computationDone);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(again.m_form->entries() == chosen);
        QCOMPARE(again.size(), QSize(790, 650));
        QCOMPARE(again.m_splitter->sizes(), shares);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, smallMapTimeout);
        QCOMPARE(again.map()->request().preset, std::string("guadagno-zero"));
        QCOMPARE(again.map()->request().x.parameter, Parameter::PlanetX);
        QCOMPARE(again.map()->request().ticks, 3000);
    }

    // A saved geometry that no longer fits the screen (another screen, a file edited by hand) is
    // fitted to it; one that fits is kept as it is.
    void savedGeometryFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("kept");
        QTest::addRow("fits") << QRect(10, 10, 780, 580) << true;
        QTest::addRow("larger than the screen") << QRect(0, 0, 5000, 2800) << false;
        QTest::addRow("larger than any window") << QRect(0, 0, 100000, 100000) << false;
        QTest::addRow("off the screen") << QRect(5000, 4000, 770, 570) << false;
        QTest::addRow("partly off the screen") << QRect(300, 200, 780, 580) << false;
        QTest::addRow("above and left of it") << QRect(-2000, -900, 770, 570) << false;
    }

    void savedGeometryFitsTheScreen()
    {
        QFETCH(QRect, saved);
        QFETCH(bool, kept);
        MapWindowSettings settings;
        {
            MapWindow shaped;
            shaped.setGeometry(saved);
            settings.geometry = shaped.saveGeometry();
        }
        saveMapSettings(*openMapSettings(), settings);
        MapWindow w;
        const QRect room = w.screen()->availableGeometry();
        QVERIFY2(room.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                  .arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())
                                                                  .arg(room.width()).arg(room.height())));
        QVERIFY(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight());
        if (kept)
            QCOMPARE(w.size(), saved.size());
    }

    // A rate read from the file is one a map could have measured: neither a slow one that
    // overflows the estimate nor a fast one makes the largest map start at once.
    void savedRatesAreClamped_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("read");
        QTest::addRow("beyond any machine, slow") << "1e300" << slowestRate;
        QTest::addRow("beyond any machine, fast") << "1e-300" << fastestRate;
        QTest::addRow("measured") << "2.5e-6" << 2.5e-6;
        QTest::addRow("negative") << "-1" << 0.0;
        QTest::addRow("not a number") << "nan" << 0.0;
        QTest::addRow("infinite") << "inf" << 0.0;
    }

    void savedRatesAreClamped()
    {
        QFETCH(QString, rate);
        QFETCH(double, read);
        MapWindowSettings settings;
        settings.entries = entries("orbita", axis(Parameter::SondaX, "690", "710", "1024"),
                                   axis(Parameter::SondaY, "240", "260", "1024"), "100000");
        saveMapSettings(*openMapSettings(), settings);
        {
            const std::unique_ptr<QSettings> file = openMapSettings();
            file->setValue(QStringLiteral("speed/msPerCellTick"), rate);
            file->sync();
        }
        QCOMPARE(loadMapSettings(*openMapSettings()).msPerCellTick, read);
        const MapWindow w;
        QVERIFY(w.map() == nullptr);
        QVERIFY(!w.computing());
    }

    // A run that ended while its map was being computed (a crash, a kill) leaves the map for
    // "Calcola" at the next start, however quick it is.
    void mapLeftUnfinishedIsNotComputedAtStartUp()
    {
        MapWindowSettings settings;
        settings.entries = roundGrid();
        settings.computing = true;
        saveMapSettings(*openMapSettings(), settings);
        MapWindow w;
        QSignalSpy done(&w, &MapWindow::computationDone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(200);
        QVERIFY(w.map() == nullptr);
        QVERIFY(w.m_summaryLabel->text().contains(QStringLiteral("durante il calcolo")));
        QVERIFY(loadMapSettings(*openMapSettings()).computing);

        // Computed by hand it is marked while it computes, and unmarked at its end.
        QTest::mouseClick(w.m_computeButton, Qt::LeftButton);
        QVERIFY(w.computing());
        QVERIFY(loadMapSettings(*openMapSettings()).computing);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, smallMapTimeout);
        QVERIFY(w.map()->complete());
        QVERIFY(!loadMapSettings(*openMapSettings()).computing);
    }
};

// The windows need the application object and event loop this macro sets up.
QTEST_MAIN(TestMapWindowSettings)
#include "test_map_window_settings.moc"
