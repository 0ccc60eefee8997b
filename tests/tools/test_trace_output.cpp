// SPDX-License-Identifier: GPL-3.0-or-later

// The trace tool's writes fail loudly: a failed write says why in one line and exits 1, and a
// picture that cannot be written leaves every file as it was.

#include "folder_snapshot.h"
#include "program_run.h"
#include "write_failures.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

using zavrelo::test::fullFileSystem;
using zavrelo::test::makeFullDevice;
using zavrelo::test::ProgramRun;
using zavrelo::test::snapshot;
using zavrelo::test::runInShell;

namespace {

const QString trace = QStringLiteral(ZAVRELO_TRACE_PATH);

// The names in a folder as bytes, which Qt's own listing would decode.
std::set<std::string> namesIn(const QByteArray& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.constData())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

// Opened by its bytes, which Qt would decode.
bool isPng(const QByteArray& path)
{
    FILE* f = std::fopen(path.constData(), "rb");
    if (f == nullptr)
        return false;
    char signature[8] = {};
    const bool read = std::fread(signature, 1, 8, f) == 8;
    std::fclose(f);
    return read && QByteArray(signature, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

} // namespace

class TraceOutputTest : public QObject {
    Q_OBJECT

    // The tools draw with Qt, which wants a runtime folder of its own.
    QTemporaryDir runtime;
    const QProcessEnvironment env = zavrelo::test::withRuntimeFolder(runtime);

    ProgramRun run(const QString& script, const QString& program, const QStringList& args)
    {
        return runInShell(script, program, args, env);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
    }

    // The shell line runs the tool ("$0" "$@") with its standard output sent somewhere that fails;
    // $folder is a fresh temporary folder.
    void failedWriteOfStandardOutput_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("reason");

        const QByteArray full = "No space left on device";
        const QByteArray closed = "Bad file descriptor";
        const QString toFull = QStringLiteral("exec \"$0\" \"$@\" >/dev/full");
        const QString toClosed = QStringLiteral("exec \"$0\" \"$@\" >&-");
        // A file system with 2 kB left, as the shell's file size limit (512-byte blocks) gives it.
        const QString toFullFileSystem = QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\" >\"$folder/cut.csv\"");
        const QStringList longRun{"--preset", "Zavrelo 1", "--ticks", "2000"};
        const QStringList armed{"--armed", "--preset", "Crash"};
        QTest::addRow("2000 ticks to a full device") << toFull << longRun << full;
        QTest::addRow("one tick to a full device") << toFull << QStringList{"--preset", "Crash", "--ticks", "1"} << full;
        QTest::addRow("armed state to a full device") << toFull << armed << full;
        QTest::addRow("help to a full device") << toFull << QStringList{"--help"} << full;
        QTest::addRow("version to a full device") << toFull << QStringList{"--version"} << full;
        QTest::addRow("2000 ticks, output closed") << toClosed << longRun << closed;
        QTest::addRow("armed state, output closed") << toClosed << armed << closed;
        QTest::addRow("2000 ticks on a full file system") << toFullFileSystem << longRun << QByteArray("File too large");
    }

    void failedWriteOfStandardOutput()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, reason);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ProgramRun r = run(QStringLiteral("folder=$1; shift; ") + line, trace, QStringList{dir.path()} + args);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "zavrelo-trace: cannot write to standard output: " + reason + "\n");
    }

    // The preparation runs in a fresh temporary folder (exit 77: the case cannot be shown here);
    // the limit is set for the tool's run, which draws to the target named relative to the folder.
    // A failed picture changes nothing in the folder: an existing file stays as it was, and no
    // half-written file is left behind.
    void pictureThatFails_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("reason");

        QTest::addRow("a folder") << "mkdir folder" << "" << "folder" << QByteArray("Is a directory");
        QTest::addRow("the folder itself") << ":" << "" << "." << QByteArray("Is a directory");
        QTest::addRow("under a plain file") << "echo text >plain" << "" << "plain/run.png" << QByteArray("Not a directory");
        QTest::addRow("in a missing folder") << ":" << "" << "missing/run.png" << QByteArray("No such file or directory");
        QTest::addRow("a full device") << makeFullDevice << "" << "full" << QByteArray("No space left on device");
        QTest::addRow("over a file, on a full file system")
            << "printf 'the old picture' >kept.png" << fullFileSystem << "kept.png" << QByteArray("File too large");
        QTest::addRow("a new file, on a full file system") << ":" << fullFileSystem << "new.png" << QByteArray("File too large");
        QTest::addRow("in a read-only folder")
            << "[ \"$(id -u)\" -ne 0 ] || exit 77; mkdir locked && chmod 555 locked" << "" << "locked/run.png"
            << QByteArray("Permission denied");
    }

    void pictureThatFails()
    {
        QFETCH(QString, prepare);
        QFETCH(QString, limit);
        QFETCH(QString, target);
        QFETCH(QByteArray, reason);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ProgramRun prepared = run(QStringLiteral("cd \"$1\" && ") + prepare, {}, {dir.path()});
        if (prepared.exitCode == 77)
            QSKIP("not to be shown here: as root, or without the right to make a device node");
        QCOMPARE(prepared.exitCode, 0);

        const QStringList before = snapshot(dir.path());
        const ProgramRun r = run(
            QStringLiteral("cd \"$1\" && %1 exec \"$0\" --preset \"Zavrelo 1\" --ticks 400 --png \"$2\"").arg(limit), trace,
            {dir.path(), target});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "zavrelo-trace: cannot write '" + target.toUtf8() + "': " + reason + "\n");
        QCOMPARE(snapshot(dir.path()), before);
    }

    // A complete picture replaces the file it is written over.
    void pictureReplacesAFile()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("run.png"));
        QVERIFY(run(QStringLiteral("printf 'the old picture' >\"$1\""), {}, {file}).exitCode == 0);
        const ProgramRun r = zavrelo::test::runProgram(trace, {"--preset", "Crash", "--png", file}, env);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(isPng(file.toUtf8()));
        QCOMPARE(namesIn(dir.path().toUtf8()), std::set<std::string>{"run.png"});
    }

    // Names that are not UTF-8, of the file and of its folder, are kept byte for byte, also when
    // an existing file is replaced.
    void fileNamesThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("name");
        QTest::addRow("file name") << QByteArray() << QByteArray("\xff\xfe.png");
        QTest::addRow("Latin-1 file name") << QByteArray() << QByteArray("traiettoria-\xe9.png");
        QTest::addRow("folder and file name") << QByteArray("\xe9") << QByteArray("\xff.png");
    }

    void fileNamesThatAreNotUtf8()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, name);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QTemporaryDir cannot remove what it cannot name.
        const struct Cleanup {
            QString folder;
            ~Cleanup() { runInShell(QStringLiteral("find \"$1\" -mindepth 1 -delete"), {}, {folder}); }
        } cleanup{dir.path()};
        // The shell turns octal escapes into the bytes.
        const auto octal = [](const QByteArray& bytes) {
            QString escaped;
            for (const char c : bytes)
                escaped += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
            return escaped;
        };
        const QByteArray place = dir.path().toUtf8() + (folder.isEmpty() ? "" : "/" + folder);
        const QString script = QStringLiteral("cd \"$1\" && folder=$(printf '%1') && name=$(printf '%2') && "
                                              "{ [ -z \"$folder\" ] || mkdir \"$folder\"; } && "
                                              "\"$0\" --preset Crash --png \"${folder:+$folder/}$name\" && "
                                              "exec \"$0\" --preset Orbita --ticks 50 --png \"${folder:+$folder/}$name\"")
                                   .arg(octal(folder), octal(name));
        const ProgramRun r = run(script, trace, {dir.path()});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(namesIn(place), std::set<std::string>{name.toStdString()});
        QVERIFY(isPng(place + "/" + name));
    }
};

QTEST_GUILESS_MAIN(TraceOutputTest)
#include "test_trace_output.moc"
