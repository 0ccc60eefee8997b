// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's files and the command that opens the animation.

#include "animation_command.h"
#include "map_computation.h"
#include "map_files.h"
#include "map_report.h"
#include "presets.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace zavrelo;

// Checks what is saved to disk and which command lines are built, using real files in temporary
// folders and a real PATH. The saving calls return a text, empty on success and "name: reason" on
// failure, so each test compares that text and then looks at what is on disk. The command builders
// start nothing: their program and argument lists are compared as values. The search for the
// animation does depend on the process's environment, so its test swaps PATH for its own folders
// and puts the old value back at the end.
Q_DECLARE_METATYPE(zavrelo::FileKind)

namespace {

// A grid of 6 by 4 cells keeps the runs few. The steps count values, not gaps, so sonda X takes 0,
// 200, 400, 600, 800 and 1000.
EncounterMap smallMap()
{
    return computeMap({"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), Axis{Parameter::SondaX, 0, 1000, 6},
                       Axis{Parameter::SondaVelY, 0.5, 3, 4}, 2000},
                      2);
}

// A file that can't be opened reads as empty bytes, so a comparison with a non-empty expected text
// fails for a missing file too.
QByteArray contents(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed before its permissions change, so its text is written out by then. Both
// variants end without write permission, so a second call for the same name needs the first file
// removed. A failing QVERIFY here leaves only this helper; the calling test goes on.
void makeProgram(const QString& name, bool executable)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
}

} // namespace

class TestMapFiles : public QObject {
    Q_OBJECT

private slots:
    void csvIsTheModelsTable()
    {
        QTemporaryDir folder;
        const EncounterMap map = smallMap();
        const QString name = folder.filePath("mappa.csv");
        QCOMPARE(saveMapCsv(name, map), QString());
        // The comparison is byte for byte, so a changed line end or an added byte order mark would
        // fail it.
        QCOMPARE(contents(name), QByteArray::fromStdString(mapCsv(map)));
    }

    void pngIsThePicture()
    {
        QTemporaryDir folder;
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 30));
        const QString name = folder.filePath("mappa.png");
        QCOMPARE(savePng(name, picture), QString());
        QImageReader reader(name);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage read = reader.read();
        QCOMPARE(read.size(), picture.size());
        // PNG is lossless, so the colour can be compared exactly.
        QCOMPARE(read.pixelColor(5, 5), QColor(10, 20, 30));
    }

    // A file that cannot be written leaves nothing behind and says why, naming the file.
    void failedWriteSaysWhy_data()
    {
        QTest::addColumn<bool>("csv");
        QTest::addRow("csv") << true;
        QTest::addRow("png") << false;
    }

    void failedWriteSaysWhy()
    {
        QFETCH(bool, csv);
        QTemporaryDir folder;
        const QString missing = folder.filePath("non-esiste/mappa");
        const QString aFolder = folder.filePath("cartella");
        QVERIFY(QDir().mkpath(aFolder));
        // Two different failures: the parent folder does not exist, and the name already belongs
        // to a folder.
        for (const QString& name : {missing, aFolder}) {
            // The 2 counts the colon and the blank, so an error that names the file but gives no
            // reason fails.
            const QString error = csv ? saveMapCsv(name, smallMap()) : savePng(name, QImage(4, 4, QImage::Format_RGB32));
            QVERIFY2(error.startsWith(name + ": ") && error.size() > name.size() + 2, qPrintable(error));
        }
        // Only files are listed, so the folder made above does not count, while a temporary file
        // left beside the target would.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFile::exists(missing));
    }

    // Where Qt says why a file cannot be written, the window shows Qt's words in Qt's Italian.
    void failureInQtsItalian()
    {
        QTranslator italian;
        if (!italian.load(QLocale(QLocale::Italian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Italian texts are not installed");
        QCoreApplication::installTranslator(&italian);
        QTemporaryDir folder;
        const QString missing = folder.filePath("non-esiste/mappa.csv");
        QSaveFile qtsOwn(missing);
        QVERIFY(!qtsOwn.open(QIODevice::WriteOnly));
        // The expected reason comes from Qt itself while the translator is installed, so the test
        // does not depend on the wording of one Qt release.
        const QString reason = qtsOwn.errorString();
        QCoreApplication::removeTranslator(&italian);
        QSaveFile inEnglish(missing);
        QVERIFY(!inEnglish.open(QIODevice::WriteOnly));
        // Shows that the translation really changes this message. Were both texts the same, the
        // comparisons below would pass even with untranslated words.
        QVERIFY2(reason != inEnglish.errorString(), qPrintable(reason));

        QCoreApplication::installTranslator(&italian);
        QCOMPARE(saveMapCsv(missing, smallMap()), missing + ": " + reason);
        QCOMPARE(savePng(missing, QImage(4, 4, QImage::Format_RGB32)), missing + ": " + reason);
        QCoreApplication::removeTranslator(&italian);
    }

    void fileChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<FileKind>("kind");
        QTest::addRow("png by name") << "/t/m.png" << csvFilter() << "/t/m.png" << FileKind::Png;
        QTest::addRow("csv by name") << "/t/m.csv" << pngFilter() << "/t/m.csv" << FileKind::Csv;
        QTest::addRow("upper case") << "/t/M.CSV" << pngFilter() << "/t/M.CSV" << FileKind::Csv;
        QTest::addRow("png by filter") << "/t/m" << pngFilter() << "/t/m.png" << FileKind::Png;
        // A suffix that is neither kind is kept and the filter's is added after it: "m.dati"
        // becomes "m.dati.csv", not "m.csv".
        QTest::addRow("csv by filter") << "/t/m.dati" << csvFilter() << "/t/m.dati.csv" << FileKind::Csv;
    }

    void fileChoice()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, fileName);
        QFETCH(FileKind, kind);
        // The namespace is needed because this slot has the same name and would hide the function
        // under test.
        QCOMPARE(zavrelo::fileChoice(name, filter), (FileChoice{fileName, kind}));
    }

    // The animation beside the program comes first, then the one on the PATH.
    void animationProgramIsFound()
    {
        QTemporaryDir beside, onPath, empty;
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced, not extended, so an animation installed on the machine can't be found
        // by accident.
        qputenv("PATH", QFile::encodeName(onPath.path()));
        QCOMPARE(findAnimationProgram(beside.path()), QString());
        makeProgram(onPath.filePath("zavrelo"), true);
        QCOMPARE(findAnimationProgram(beside.path()), onPath.filePath("zavrelo"));
        makeProgram(beside.filePath("zavrelo"), false);
        QCOMPARE(findAnimationProgram(beside.path()), onPath.filePath("zavrelo")); // not a program
        // The file is read-only for its owner, so it has to go before makeProgram can write the
        // name again.
        QFile::remove(beside.filePath("zavrelo"));
        makeProgram(beside.filePath("zavrelo"), true);
        QCOMPARE(findAnimationProgram(beside.path()), beside.filePath("zavrelo"));
        QVERIFY(QDir().mkpath(empty.filePath("zavrelo")));
        // The same folder serves as the program's own and as the PATH, so one call covers both
        // places.
        qputenv("PATH", QFile::encodeName(empty.path()));
        QCOMPARE(findAnimationProgram(empty.path()), QString()); // a folder of that name is none
        qputenv("PATH", path);
    }

    void animationCommandPutsTheTextsAfterTheOptions()
    {
        // Texts that are easily lost or misread: "--help" looks like an option, one is empty, one
        // ends in a blank and one is not ASCII. Each must arrive unchanged as an argument of its
        // own.
        const ParameterTexts texts{"100", "600", "-1", "150", "--help", "", "0 ", "«1»"};
        const AnimationCommand command = animationCommand("/usr/bin/zavrelo", texts);
        QCOMPARE(command.program, QString("/usr/bin/zavrelo"));
        // The animation opens on the speed a class can follow.
        QCOMPARE(command.arguments,
                 (QStringList{"--speed", "media", "--", "100", "600", "-1", "150", "--help", "", "0 ", "«1»"}));
        // A scale goes before the texts, in the C locale's digits.
        const AnimationCommand scaled = animationCommand("/usr/bin/zavrelo", texts, 1.75);
        QCOMPARE(scaled.arguments.mid(0, 2), (QStringList{"--scale", "1.75"}));
        // Dropping the first two arguments must give the unscaled command again, so the scale is
        // put in front and changes nothing else. The language below goes in front of the scale in
        // the same way.
        QCOMPARE(scaled.arguments.mid(2), command.arguments);
        // In English the animation opens in English too; Italian is its own language.
        const AnimationCommand english = animationCommand("/usr/bin/zavrelo", texts, 1.75, Language::English);
        QCOMPARE(english.arguments.mid(0, 2), (QStringList{"--language", "en"}));
        QCOMPARE(english.arguments.mid(2), scaled.arguments);
        // Leaving out the scale and the language equals passing no scale and Italian.
        QCOMPARE(animationCommand("/usr/bin/zavrelo", texts, std::nullopt, Language::Italian), command);
    }

    void worksheetCommandInTheWindowsLanguage()
    {
        const ParameterTexts texts{"100", "600", "-1", "150", "400", "100", "0", "-1"};
        // The blank in the file name needs no quotes, because the path is one element of the list.
        QCOMPARE(worksheetCommand("/usr/bin/zavrelo-trace", "/tmp/a b.pdf", texts).arguments,
                 (QStringList{"--worksheet", "/tmp/a b.pdf", "--", "100", "600", "-1", "150", "400", "100", "0", "-1"}));
        QCOMPARE(worksheetCommand("/usr/bin/zavrelo-trace", "/tmp/a b.pdf", texts, Language::English).arguments.mid(0, 4),
                 (QStringList{"--language", "en", "--worksheet", "/tmp/a b.pdf"}));
    }
};

// Installing a translator needs an application object, which this macro creates before the tests
// run.
QTEST_MAIN(TestMapFiles)
#include "test_map_files.moc"
