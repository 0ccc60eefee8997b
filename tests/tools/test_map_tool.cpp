// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-map as a user runs it: bad usage stops before anything is computed or written, the
// table and the summary hold the engine's own numbers whatever the threads and the locale, the
// progress line shows on a terminal only, and a failed write says why and changes nothing.

#include "design_size.h"
#include "folder_snapshot.h"
#include "italian_c_locale.h"
#include "memory_limit.h"
#include "map_computation.h"
#include "map_report.h"
#include "number_text.h"
#include "presets.h"
#include "program_run.h"
#include "write_failures.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QFile>
#include <QTemporaryDir>
#include <QMap>
#include <QSet>
#include <QTest>

#include <csignal>

using namespace zavrelo;
using zavrelo::test::ProgramRun;
using zavrelo::test::snapshot;

// Lets an Outcome travel through a test table's column and QFETCH, which store values in a
// QVariant. It has to stand at global scope, before the first use as a column type.
Q_DECLARE_METATYPE(zavrelo::Outcome)

namespace {

// QStringLiteral takes only a string literal, so the macro must expand to one, quotes included.
const QString mapTool = QStringLiteral(ZAVRELO_MAP_PATH);

// Builds the request for the engine from the same axis texts that the tool gets on its command
// line, so that a test can compute in its own process what the tool should print. The axes are
// dereferenced unchecked: x and y must be texts that parseAxis accepts.
MapRequest presetMap(const char* title, const char* x, const char* y, int ticks = defaultEncounterTicks)
{
    // The id and the texts both come from the preset, so a request made here carries the preset's
    // id even though its numbers are read from the texts.
    return {std::string(presetFor(title).id), presetTexts(presetFor(title)), *parseAxis(x).axis, *parseAxis(y).axis, ticks};
}

// The command line that matches presetMap with the same three texts and its default ticks.
QStringList presetArgs(const char* title, const char* x, const char* y)
{
    return {"--preset", title, "--x", x, "--y", y};
}

// The engine gives std::string and the process output is QByteArray; comparing bytes keeps any
// text decoding out of the tests.
QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// A field of the table: the text that reads back as the same double, or an empty field for a value
// that is not there.
QByteArray number(double value) { return hasValue(value) ? bytes(roundTripText(value)) : QByteArray(); }

// Tick 0 stands for an event that did not happen and becomes an empty field: 158 gives "158", 0
// gives "".
QByteArray tickField(int tick) { return tick == 0 ? QByteArray() : QByteArray::number(tick); }

// A slow map: "Orbita" stays captured, so no cell stops early; two threads take two rows each,
// a row at a time, so that the first two are done while the last two are computed.
const QStringList slowMap{"--preset", "Orbita", "--x", "planet_massa=399:401:2", "--y", "sfera_influenza=249:251:4",
                          "--ticks", "60000000", "--threads", "2"};
// Sixteen cells, 4 x 4. Some tests compare the tool's table with presetMap("Zavrelo 1", ...) on
// these same two axes, so a change here has to be made there too.
const QStringList quickMap{"--preset", "Zavrelo 1", "--x", "sonda_x=0:1000:4", "--y", "sonda_vel_y=0.2:3:4"};

} // namespace

// Each test starts the built tool as a process of its own through map or inShell, then compares
// exit code, both output streams and files with fixed texts or with what the engine's functions
// give in this process. The tests share nothing but the runtime folder and the environment made
// from it; files go into a temporary folder that each test makes for itself.
class MapToolTest : public QObject {
    Q_OBJECT

    // The tools draw with Qt, which wants a runtime folder of its own.
    QTemporaryDir runtime;
    // Members are initialised in the order they are declared, so this must stay below runtime,
    // from which it is made.
    const QProcessEnvironment env = zavrelo::test::withRuntimeFolder(runtime);

    // For tests that need an environment other than env, such as another locale or a forced level
    // of lanes.
    ProgramRun map(const QStringList& args, const QProcessEnvironment& environment) const
    {
        return test::runProgram(mapTool, args, environment);
    }
    // The usual run, in the shared environment.
    ProgramRun map(const QStringList& args) const { return map(args, env); }
    // Runs a shell script in which "$0" is the tool's path and "$1" onwards are args. A script can
    // so set a limit, change folder or redirect, and then exec the tool with its arguments
    // untouched by the shell.
    ProgramRun inShell(const QString& script, const QStringList& args) const
    {
        return test::runInShell(script, mapTool, args, env);
    }

    // LC_ALL overrides LANG and every other LC_ variable, so the locale of the machine running the
    // tests does not matter.
    QProcessEnvironment withLocale(const char* locale) const
    {
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("LC_ALL"), locale);
        // LOCPATH tells glibc where to look for locales. It is set only when the helper names a
        // folder; otherwise the system's own locales are searched.
        if (*test::ItalianCLocale::localeDir() != '\0')
            e.insert(QStringLiteral("LOCPATH"), test::ItalianCLocale::localeDir());
        return e;
    }

private slots:
    // Qt Test runs this before the first test, and runs none of them if it fails: without the
    // runtime folder every later result would be in doubt.
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
    }

    // One line naming the problem, the usage, exit 2: nothing computed, no file written or changed.
    // "%kept" stands for a file of the folder that holds an old table.
    void badUsage_data()
    {
        // One row is one mistake. The problem is the whole first line of standard error after
        // "zavrelo-map: ", compared for equality, so a changed word in a message must be changed
        // here too.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("problem");

        const QStringList scenario{"--preset", "Zavrelo 1"};
        const QStringList axes{"--x", "sonda_x=0:1000:5", "--y", "sonda_vel_y=0.2:3:5"};
        const QStringList both = scenario + axes;
        QTest::addRow("unknown name") << scenario + QStringList{"--x", "sonda_z=0:1:5", "--y", "sonda_vel_y=0:1:5"}
                                      << QByteArray("--x: unknown parameter 'sonda_z' (one of planet_massa, planet_x, "
                                                    "planet_vel, sfera_influenza, sonda_x, sonda_y, sonda_vel_x, sonda_vel_y)");
        QTest::addRow("no NAME=") << scenario + QStringList{"--x", "0:1:5", "--y", "sonda_vel_y=0:1:5"}
                                  << QByteArray("--x: expected NAME=FROM:TO:STEPS, got '0:1:5'");
        QTest::addRow("same parameter on both axes")
            << scenario + QStringList{"--x", "sonda_x=0:1:5", "--y", "sonda_x=2:3:5"} << QByteArray("sonda_x is on both axes");
        // A number out of range is told without an echo, while a text that is no number, as in the
        // row for "many", ends in ", got" and the text. The two messages differ on purpose of the
        // comparison, which is exact.
        QTest::addRow("one step") << scenario + QStringList{"--x", "sonda_x=0:1:1", "--y", "sonda_vel_y=0:1:5"}
                                  << QByteArray("--x: sonda_x: STEPS must be a whole number from 2 to 4096");
        // One above the largest count the message allows.
        QTest::addRow("4097 steps") << scenario + QStringList{"--x", "sonda_x=0:1:5", "--y", "sonda_vel_y=0:1:4097"}
                                    << QByteArray("--y: sonda_vel_y: STEPS must be a whole number from 2 to 4096");
        QTest::addRow("steps not a number")
            << scenario + QStringList{"--x", "sonda_x=0:1:many", "--y", "sonda_vel_y=0:1:5"}
            << QByteArray("--x: sonda_x: STEPS must be a whole number from 2 to 4096, got 'many'");
        QTest::addRow("FROM infinite") << scenario + QStringList{"--x", "sonda_x=inf:1:5", "--y", "sonda_vel_y=0:1:5"}
                                       << QByteArray("--x: sonda_x: FROM is not a finite number: 'inf'");
        // The text is a well-formed number, but its size is beyond the largest double, about
        // 1.8e308, so it reads as an infinity and is refused like "inf".
        QTest::addRow("FROM beyond doubles")
            << scenario + QStringList{"--x", "sonda_x=-1e999:1:5", "--y", "sonda_vel_y=0:1:5"}
            << QByteArray("--x: sonda_x: FROM is not a finite number: '-1e999'");
        QTest::addRow("TO not a number") << scenario + QStringList{"--x", "sonda_x=0:1:5", "--y", "sonda_vel_y=0:nan:5"}
                                         << QByteArray("--y: sonda_vel_y: TO is not a finite number: 'nan'");
        QTest::addRow("x missing") << scenario + QStringList{"--y", "sonda_vel_y=0:1:5"}
                                   << QByteArray("--x is missing: a map needs --x and --y");
        QTest::addRow("y missing") << scenario + QStringList{"--x", "sonda_x=0:1:5"}
                                   << QByteArray("--y is missing: a map needs --x and --y");
        // These beginnings are shared by several rows; each row adds the rejected value in quotes.
        const QByteArray ticks = "--ticks wants a whole number of ticks from 1 to 1000000000, not ";
        const QByteArray colour("--colour wants gain, closest, time or turn, not ");
        QTest::addRow("no ticks") << both + QStringList{"--ticks", "0"} << ticks + "'0'";
        QTest::addRow("negative ticks") << both + QStringList{"--ticks", "-3"} << ticks + "'-3'";
        QTest::addRow("ticks beyond the engine's count")
            << both + QStringList{"--ticks", "1000000001"} << ticks + "'1000000001'";
        // This still fits an int, so only the limit of 1000000000 can refuse it. The next row is
        // one more and no longer fits, and must be refused just the same instead of wrapping to a
        // negative number.
        QTest::addRow("ticks at the largest int") << both + QStringList{"--ticks", "2147483647"} << ticks + "'2147483647'";
        QTest::addRow("ticks beyond int") << both + QStringList{"--ticks", "2147483648"} << ticks + "'2147483648'";
        QTest::addRow("ticks in exponent form") << both + QStringList{"--ticks", "1e3"} << ticks + "'1e3'";
        QTest::addRow("unknown language") << both + QStringList{"--language", "fr"}
                                          << QByteArray("--language takes it or en, not 'fr'");
        const QByteArray threads = "--threads wants a whole number of threads from 1 to 1024, not ";
        QTest::addRow("no threads") << both + QStringList{"--threads", "0"} << threads + "'0'";
        QTest::addRow("too many threads") << both + QStringList{"--threads", "1025"} << threads + "'1025'";
        QTest::addRow("threads in words") << both + QStringList{"--threads", "all"} << threads + "'all'";
        // Only the axes are given, so there are neither texts nor a preset; the message counts the
        // texts it found, here 0.
        QTest::addRow("no scenario") << axes << QByteArray("expected 8 parameter texts, got 0");
        QTest::addRow("seven texts") << QStringList{"100", "600", "-1", "150", "400", "100", "0"} + axes
                                     << QByteArray("expected 8 parameter texts, got 7");
        QTest::addRow("preset and texts")
            << both + QStringList{"100", "600", "-1", "150", "400", "100", "0", "1"}
            << QByteArray("give either --preset or the eight parameter texts, not both");
        QTest::addRow("unknown preset") << QStringList{"--preset", "Zavrelo 9"} + axes
                                        << QByteArray("unknown preset 'Zavrelo 9': the presets are zavrelo-1, zavrelo-2, zavrelo-3, guadagno-zero, guadagno-negativo, orbita, orbita-in-moto, crash (or their titles)");
        QTest::addRow("unknown option") << both + QStringList{"--steps", "5"} << QByteArray("unknown option '--steps'");
        QTest::addRow("table and picture into one file")
            << both + QStringList{"--csv", "%kept", "--png", "%kept"} << QByteArray("--csv and --png name the same file");
        QTest::addRow("table without a file") << both + QStringList{"--csv="} << QByteArray("--csv needs a file name");
        // One file under two names: a relative and a full path, "./", a link to it; one not made yet.
        const QByteArray sameFile("--csv and --png name the same file");
        // kept.csv exists when these rows run, and badUsage also makes the folder sub and the link
        // link.png that some of the paths go through.
        QTest::addRow("one file, through ./") << both + QStringList{"--csv", "%kept", "--png", "%dir/./kept.csv"} << sameFile;
        QTest::addRow("one file, through ..")
            << both + QStringList{"--csv", "%dir/sub/../kept.csv", "--png", "%kept"} << sameFile;
        QTest::addRow("one file, through a link") << both + QStringList{"--csv", "%kept", "--png", "%dir/link.png"}
                                                  << sameFile;
        // There is no file yet whose identity could be compared, so the two names have to be
        // recognised as one by their folder and last part.
        QTest::addRow("a file still to be made, named twice")
            << both + QStringList{"--csv", "%dir/new.csv", "--png", "%dir/sub/../new.csv"} << sameFile;
        QTest::addRow("standard output twice") << both + QStringList{"--csv", "-", "--png", "-"} << sameFile;
        // This row must name --csv itself. badUsage adds both --csv and --png to a row without it,
        // and the added picture would make --colour valid.
        QTest::addRow("colouring without a picture") << both + QStringList{"--csv", "%kept", "--colour", "time"}
                                                     << QByteArray("--colour chooses the picture's colours: it needs --png");
        // A value is echoed on one line, and no longer than a line.
        QTest::addRow("a colouring ending in a newline") << both + QStringList{"--colour", "gain\n"}
                                                         << colour + "'gain'...";
        // Of 102400 letters the message shows the first 60; the dots after the closing quote tell
        // that the value was cut. In the rows with a newline the cut comes at the newline instead.
        QTest::addRow("a colouring of 100 KB") << both + QStringList{"--colour", QString(100 * 1024, u'g')}
                                               << colour + "'" + QByteArray(60, 'g') + "'...";
        QTest::addRow("ticks over two lines") << both + QStringList{"--ticks", "10\n20"} << ticks + "'10'...";
        // Given twice, an option is a mistake, whichever of its spellings or values.
        QTest::addRow("ticks twice") << both + QStringList{"--ticks", "10", "--ticks", "20"}
                                     << QByteArray("--ticks is given more than once");
        // The second spelling has a single dash and its value apart. Both must count as one
        // option, and an equal value is no excuse.
        QTest::addRow("ticks twice, the same value") << both + QStringList{"--ticks=10", "-ticks", "10"}
                                                     << QByteArray("--ticks is given more than once");
        // The list both already holds an --x, so one more makes it two.
        QTest::addRow("x twice") << both + QStringList{"--x", "sonda_x=0:1:5"} << QByteArray("--x is given more than once");
        QTest::addRow("preset twice") << both + QStringList{"--preset", "Orbita"}
                                      << QByteArray("--preset is given more than once");
        QTest::addRow("table twice") << both + QStringList{"--csv", "a.csv", "--csv", "%kept"}
                                     << QByteArray("--csv is given more than once");
        QTest::addRow("unknown colouring") << both + QStringList{"--colour", "speed"} << colour + "'speed'";
        QTest::addRow("colouring in capitals") << both + QStringList{"--colour", "GAIN"} << colour + "'GAIN'";
        // An empty value is still a value: it is refused with empty quotes and not taken for the
        // default.
        QTest::addRow("empty colouring") << both + QStringList{"--colour="} << colour + "''";
    }

    // The gain is the picture's default; each other colouring draws a picture of its own.
    void colouringChoosesThePicture()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QMap<QString, QByteArray> pictures;
        // The empty name stands for a run without --colour, so the loop makes five pictures under
        // five keys.
        for (const QString& colouring : {QString(), QStringLiteral("gain"), QStringLiteral("closest"),
                 QStringLiteral("time"), QStringLiteral("turn")}) {
            const QString png = dir.filePath(QStringLiteral("map-%1.png").arg(colouring));
            QStringList args = quickMap + QStringList{"--png", png};
            if (!colouring.isEmpty())
                args << "--colour" << colouring;
            const ProgramRun r = map(args);
            QCOMPARE(r.exitCode, 0);
            QFile file(png);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The whole file is kept, since the pictures are compared byte by byte below. That
            // works only because the same request draws the same bytes.
            pictures[colouring] = file.readAll();
            QVERIFY(pictures[colouring].startsWith("\x89PNG"));
        }
        QCOMPARE(pictures[QStringLiteral("gain")], pictures[QString()]);
        const QList<QByteArray> all = pictures.values();
        // Five pictures but four different ones: the default and gain are equal, and no other two
        // may be.
        QCOMPARE(QSet<QByteArray>(all.begin(), all.end()).size(), 4);
    }

    // "-" is standard output for the picture as for the table: the same picture, and no file "-".
    void pictureOnStandardOutput()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath(QStringLiteral("map.png"));
        // A picture written to a file first, as the measure for the one on standard output.
        QCOMPARE(map(quickMap + QStringList{"--png", png}).exitCode, 0);
        QFile file(png);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first argument is the folder to change to, and shift drops it before the tool sees
        // the rest. The tool runs inside the empty-handed folder so that a file wrongly named "-"
        // would land where the last check looks. A relative path to the tool would no longer hold
        // after the cd.
        const ProgramRun r = inShell(QStringLiteral("cd \"$1\" && shift && exec \"$0\" \"$@\""),
                                     QStringList{dir.path()} + quickMap + QStringList{"--png", "-"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        QVERIFY(r.out.startsWith("\x89PNG"));
        QCOMPARE(r.out, file.readAll());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("-"))));
    }

    // A range a few units in the last place wide draws its axis with its two ends, at once.
    void rangeOfOneUnitInTheLastPlace()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath(QStringLiteral("narrow.png"));
        // A memory limit, so that ticks that never end fail fast instead of filling the machine.
        const ProgramRun r = inShell(test::memoryLimit(4000) + QStringLiteral(" exec \"$0\" \"$@\""),
                                     {"--preset", "Zavrelo 1", "--x", "sonda_x=400:400.00000000000006:2", "--y",
                                      "sonda_vel_y=0.2:3:3", "--png", png});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QFile picture(png);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(picture.readAll().startsWith("\x89PNG"));
    }

    // Runs one row in a folder prepared with an old table, an empty folder and a link, and checks
    // that the folder is the same afterwards.
    void badUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, problem);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString kept = dir.filePath(QStringLiteral("kept.csv"));
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an old table\n") > 0);
        old.close();
        // The rows are made before the folder exists, so its paths are filled in here.
        args.replaceInStrings(QStringLiteral("%kept"), kept);
        args.replaceInStrings(QStringLiteral("%dir"), dir.path());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(kept, dir.filePath(QStringLiteral("link.png"))));
        // Rows that name no table get a table over the old file and a new picture. If the tool
        // went on in spite of the mistake, the snapshot would show it.
        if (!args.join(u' ').contains(QStringLiteral("--csv")))
            args << "--csv" << kept << "--png" << dir.filePath(QStringLiteral("new.png"));
        // Taken after the folder is fully prepared, so that any difference later is the tool's
        // doing.
        const QStringList before = snapshot(dir.path());

        const ProgramRun r = map(args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        const QList<QByteArray> lines = r.err.split('\n');
        // Two lines that each end in a newline split into three pieces, the last one empty.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "zavrelo-map: " + problem);
        QVERIFY2(lines[1].startsWith("usage: zavrelo-map "), lines[1]);
        QCOMPARE(lines[2], QByteArray());
        QCOMPARE(snapshot(dir.path()), before);
    }

    // The summary and the table are for scripts: the same in every language.
    void outputInEveryLanguage()
    {
        const QStringList args{"--preset", "Crash", "--x", "sonda_x=300:400:4", "--y", "sonda_y=600:700:4"};
        // The summary first, then the table: the two kinds of text that can go to standard output.
        for (const QStringList& output : {QStringList{}, QStringList{"--csv", "-"}}) {
            const ProgramRun italian = map(args + output);
            const ProgramRun english = map(args + output + QStringList{"--language", "en"});
            QCOMPARE(english.exitCode, 0);
            QVERIFY(!italian.out.isEmpty());
            // Two failed runs could also be equal, both empty, hence the checks before this one.
            QCOMPARE(english.out, italian.out);
        }
    }

    // Help and version go to standard output.
    void helpAndVersion()
    {
        // Only the start and some telling pieces are checked, so the wording of the help may
        // change freely; the usage line is held in full by the next test.
        const ProgramRun help = map({"--help"});
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.err, QByteArray());
        QVERIFY(help.out.startsWith("usage: zavrelo-map "));
        for (const char* option : {"--preset <PRESET>", "-x <NAME=FROM:TO:STEPS>", "--threads <N>", "--csv <FILE>",
                                   "--png <FILE>", "--language <L>", "sonda_vel_y", "VEL_Y"})
            QVERIFY2(help.out.contains(option), option);
        const ProgramRun version = map({"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith("zavrelo-map "));
    }

    // The scenario and both axes are required, and the usage line shows them so.
    void usageShowsWhatIsRequired()
    {
        const ProgramRun help = map({"--help"});
        // Everything up to the first newline must match. Round brackets group the two ways to give
        // a scenario, square ones mark what may be left out.
        QCOMPARE(help.out.left(help.out.indexOf('\n')),
                 QByteArray("usage: zavrelo-map (--preset PRESET | MASSA X VEL SFERA SONDA_X SONDA_Y VEL_X VEL_Y) "
                            "--x NAME=FROM:TO:STEPS --y NAME=FROM:TO:STEPS [--ticks N] [--threads N] [--csv FILE] "
                            "[--png FILE] [--colour WHAT] [--language L]"));
    }

    // The cell at a preset's own values, as the engine runs it: its outcome, ticks and numbers in
    // the first row of the table; the whole table is the engine's.
    void presetCells_data()
    {
        // Both axes of a row begin at the preset's own values, so the first cell of the map is the
        // preset itself. The ranges may run downwards, as 350:0:2 does. A tick of 0 in enter, exit
        // or crash means that the event does not happen.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("exit");
        QTest::addColumn<int>("crash");
        QTest::addColumn<QByteArray>("gain"); // as the monitor shows it

        QTest::addRow("start-up run")
            << "Zavrelo 1" << "sonda_x=400:1000:2" << "sonda_vel_y=1:3:2" << Outcome::Flyby << 158 << 350 << 0
            << QByteArray("120%");
        QTest::addRow("Crash") << "Crash" << "sonda_x=350:0:2" << "sonda_vel_y=-1.2:3:2" << Outcome::Crash << 141 << 0
                               << 221 << QByteArray("290%");
        // A captured probe enters and neither leaves nor crashes, so two of its ticks are 0 and
        // their fields empty.
        QTest::addRow("Orbita") << "Orbita" << "planet_massa=400:100:3" << "sfera_influenza=250:10:2"
                                << Outcome::Captured << 1 << 0 << 0 << QByteArray("115%");
    }

    // Checks the first row field by field, so that a failure names the field, and then the whole
    // table at once.
    void presetCells()
    {
        QFETCH(QString, title);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(Outcome, outcome);
        QFETCH(int, enter);
        QFETCH(int, exit);
        QFETCH(int, crash);
        QFETCH(QByteArray, gain);
        // These strings must be named: presetMap takes plain pointers, which would dangle if they
        // came from temporaries that end before the call.
        const std::string t = title.toStdString(), xs = x.toStdString(), ys = y.toStdString();
        const MapRequest request = presetMap(t.c_str(), xs.c_str(), ys.c_str());

        const ProgramRun r = map({"--preset", title, "--x", x, "--y", y, "--csv", "-"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        const QList<QByteArray> lines = r.out.split('\n');
        // The header constant carries its own newline, which the split has taken off the line.
        QCOMPARE(lines[0] + "\n", bytes(std::string(mapCsvHeader)));
        const QList<QByteArray> cell = lines[1].split(',');
        QCOMPARE(cell.size(), 13);

        // The engine's run of the preset's unchanged texts, made without any map code, so the cell
        // is compared with an independent result.
        const Encounter e = runEncounter(designedArmedRun(request.texts), {request.ticks, false, {}});
        // The expected x is read back from the armed run and not from the axis text, because the
        // run may hold a rounded value.
        QCOMPARE(cell[0], number(parameterValue(designedArmedRun(request.texts), request.x.parameter)));
        QCOMPARE(cell[2], bytes(std::string(outcomeName(outcome))));
        QCOMPARE(cell[3], tickField(enter));
        QCOMPARE(cell[4], tickField(exit));
        QCOMPARE(cell[5], tickField(crash));
        QCOMPARE(cell[6], number(e.gain));
        // Ties the double to the percentage a user sees, with a point as decimal mark whatever the
        // locale.
        QCOMPARE(bytes(formatReadout(e.gain, ReadoutPattern::Percent, ".")), gain);
        QCOMPARE(cell[7], number(e.relSpeedEnter));
        QCOMPARE(cell[8], number(e.relSpeedExit));
        QCOMPARE(cell[9], QByteArray("1"));
        QCOMPARE(cell[10], number(e.closest));
        QCOMPARE(cell[11], tickField(e.closestTick));
        // The turn is written for a flyby only; a crash or a capture leaves the field empty.
        QCOMPARE(cell[12], outcome == Outcome::Flyby ? number(e.turn) : QByteArray());
        // This covers what the checks above leave out: the second field and all the other rows.
        QCOMPARE(r.out, bytes(mapCsv(computeMap(request, 1))));
    }

    // The same table to the byte for any number of threads, in any locale, with a picture or without.
    // A preset named by its id gives the table and the picture that its title gives, the picture
    // titled with the title.
    void presetByIdOrTitle_data()
    {
        // Title and id are both written out because neither can be derived from the other: "Orbita
        // in mov" ends short of its id, and "<" becomes a word.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("id");
        QTest::addRow("blanks") << "Orbita in mov" << "orbita-in-moto";
        QTest::addRow("blanks and <") << "Guadagno < 0" << "guadagno-negativo";
        QTest::addRow("one word") << "Crash" << "crash";
    }

    void presetByIdOrTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, id);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // By title, by id, and the same texts one by one, which name no preset.
        QStringList texts{"--"};
        for (const std::string& text : presetTexts(presetFor(title.toStdString())))
            texts << QString::fromStdString(text);
        const QStringList scenarios[3] = {{"--preset", title}, {"--preset", id}, texts};
        QByteArray tables[3];
        QByteArray pictures[3];
        for (int i = 0; i < 3; ++i) {
            const QString png = dir.filePath(QStringLiteral("map%1.png").arg(i));
            // The scenario has to come last. The third one begins with "--", and options placed
            // after it would be read as texts.
            const ProgramRun run = map(QStringList{"--x", "sonda_x=0:1000:12", "--y", "sonda_vel_y=0.2:3:9", "--csv", "-",
                                                   "--png", png} + scenarios[i]);
            QCOMPARE(run.exitCode, 0);
            tables[i] = run.out;
            QFile file(png);
            QVERIFY(file.open(QIODevice::ReadOnly));
            pictures[i] = file.readAll();
        }
        // One header line and one line per cell: 1 + 12 * 9 = 109.
        QCOMPARE(tables[1].count('\n'), 1 + 12 * 9);
        QVERIFY(tables[0] == tables[1] && tables[1] == tables[2]);
        QVERIFY(!pictures[0].isEmpty());
        QVERIFY(pictures[0] == pictures[1]);
        // The eight texts give the same numbers but name no preset, so only the drawn title can
        // make this picture differ from the other two.
        QVERIFY2(pictures[1] != pictures[2], "the preset's title is drawn");
    }

    void sameTableEverywhere_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("italian");
        QTest::addRow("4 threads") << QStringList{"--threads", "4"} << false;
        QTest::addRow("one per core") << QStringList{} << false;
        // The map has 48 rows, the STEPS of its y axis, so at least 52 of the 100 threads find no
        // row of their own.
        QTest::addRow("more threads than rows") << QStringList{"--threads", "100"} << false;
        // The largest number that --threads accepts.
        QTest::addRow("the most threads") << QStringList{"--threads", "1024"} << false;
        QTest::addRow("Italian locale, 4 threads") << QStringList{"--threads", "4"} << true;
        QTest::addRow("Italian locale, a picture too")
            << QStringList{"--threads", "4", "--png", "%dir/map.png"} << true;
    }

    void sameTableEverywhere()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, italian);
        // The skip comes before any run. Without the locale the tool would fall back to another
        // one and the row would pass without showing anything.
        if (italian && !test::ItalianCLocale().active())
            QSKIP("no it_IT.UTF-8 locale to run the tool under");
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        args.replaceInStrings(QStringLiteral("%dir"), dir.path());
        const QStringList table = presetArgs("Zavrelo 1", "sonda_x=0:1000:64", "sonda_vel_y=0.2:3:48");
        // The measure for every row: one thread, in the C locale.
        const ProgramRun one = map(table + QStringList{"--threads", "1", "--csv", "-"}, withLocale("C"));
        QCOMPARE(one.exitCode, 0);
        // 64 * 48 = 3072 cells and the header make 3073 lines.
        QCOMPARE(one.out.count('\n'), 1 + 64 * 48);
        // Makes sure that the map holds different outcomes; a table of one kind would compare
        // equal too easily.
        QVERIFY(one.out.contains("flyby") && one.out.contains("crash") && one.out.contains("miss"));

        // Italian writes 0,2 for 0.2. A number formatted by the C locale would bring a comma into
        // the table and split its field in two.
        const ProgramRun other
            = map(table + args + QStringList{"--csv", "-"}, withLocale(italian ? test::ItalianCLocale::name() : "C"));
        QCOMPARE(other.exitCode, 0);
        QCOMPARE(other.err, QByteArray());
        QVERIFY(other.out == one.out);
    }

    // The texts one by one read as the window reads its boxes: "-1" is a text, not an option.
    void summaryOnStandardOutput()
    {
        // Three steps of x by two of y are the 6 cells of the first line; no --ticks is given, so
        // the limit of 2000 is the default.
        const MapRequest request = presetMap("Zavrelo 1", "sonda_x=0:1000:3", "sonda_vel_y=0.2:3:2");
        const ProgramRun preset = map(presetArgs("Zavrelo 1", "sonda_x=0:1000:3", "sonda_vel_y=0.2:3:2"));
        QCOMPARE(preset.exitCode, 0);
        QCOMPARE(preset.err, QByteArray());
        QCOMPARE(preset.out, bytes(mapSummary(computeMap(request))));
        QVERIFY(preset.out.startsWith("cells: 6 (3 x 2, at most 2000 ticks each)\ncrash: "));

        // Here no "--" protects the negative text, and options follow the eight texts: the tool
        // itself has to tell "-1" from an option.
        const ProgramRun texts = map({"100", "600", "-1", "150", "400", "100", "0", "1", "--x", "sonda_x=0:1000:3",
                                      "--y", "sonda_vel_y=0.2:3:2"});
        QCOMPARE(texts.exitCode, 0);
        QCOMPARE(texts.out, preset.out);
    }

    // A line on standard error, redrawn in place, while a map takes more than a second on a terminal.
    void progressOnATerminalOnly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<bool>("shown");
        // Only this row may show the line. The second takes away the terminal and the third the
        // waiting time, so each condition is tested alone.
        QTest::addRow("slow, on a terminal") << slowMap << true << true;
        QTest::addRow("slow, not on a terminal") << slowMap << false << false;
        QTest::addRow("quick, on a terminal") << quickMap << true << false;
    }

    void progressOnATerminalOnly()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, terminal);
        QFETCH(bool, shown);
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        // Only the rows with a terminal need script; the other one runs without it.
        if (terminal && script.isEmpty())
            QSKIP("no script(1) to give the tool a terminal");
        // script runs the tool on a terminal of its own and copies all it writes to its output.
        QString quoted;
        // script takes the command as one string for a shell, so each argument is put in single
        // quotes. None of them may hold a single quote itself.
        for (const QString& arg : args)
            quoted += QStringLiteral(" '") + arg + u'\'';
        // In util-linux script, -q drops its own messages, -e hands on the tool's exit code and -c
        // gives the command. The typescript goes to /dev/null.
        const ProgramRun r = terminal
            ? test::runProgram(script, {"-qec", mapTool + quoted, "/dev/null"}, env)
            : map(args);
        QCOMPARE(r.exitCode, 0);
        // A terminal is one stream, so what the tool writes to standard error arrives in script's
        // output, mixed with the summary.
        const QByteArray err = terminal ? r.out : r.err;
        // Matches a line such as "cells 3 of 8 (37.5 %), 1 cells/s, 0:05 left". It starts with a
        // carriage return to overwrite the line before, and ends with the sequence that erases
        // what a longer line left behind.
        const QRegularExpression line(QStringLiteral("\\rcells \\d+ of \\d+ \\(\\d+\\.\\d %\\), \\d+ cells/s, \\d+:\\d\\d left\\e\\[K"));
        QCOMPARE(QString::fromLatin1(err).contains(line), shown);
        // The progress line must be erased before the summary is written over it. The 8 cells are
        // the 2 x 4 of slowMap.
        if (shown)
            QVERIFY(err.contains("\r\033[Kcells: 8 (2 x 4"));
        else if (!terminal)
            QCOMPARE(err, QByteArray());
    }

    // One line with the reason, exit 1, every file as it was. The preparation runs in a fresh
    // folder (exit 77: the case cannot be shown here); the limit holds for the tool's run.
    void failedWrites_data()
    {
        // prepare is a shell command run inside the folder beforehand. limit is put in front of
        // the tool's exec, so it has to end in a semicolon or be empty. target is relative to the
        // folder.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("reason");

        for (const QString& option : {QStringLiteral("--csv"), QStringLiteral("--png")}) {
            // Goes into the row names, so that the same failure can be told apart for a table and
            // a picture.
            const char* o = option == QStringLiteral("--csv") ? "table" : "picture";
            QTest::addRow("%s into a folder", o) << option << "mkdir folder" << "" << "folder" << QByteArray("Is a directory");
            // The colon is the shell's command that does nothing: this case needs no preparation.
            QTest::addRow("%s in a missing folder", o)
                << option << ":" << "" << "missing/map" << QByteArray("No such file or directory");
            QTest::addRow("%s into a full device", o) << option << test::makeFullDevice << "" << "full"
                                                      << QByteArray("No space left on device");
            QTest::addRow("%s over a file, on a full file system", o)
                << option << "printf 'the old map' >kept" << test::fullFileSystem << "kept" << QByteArray("File too large");
            // The limit as a shell sets it, with SIGXFSZ not ignored: the tool ignores it itself.
            QTest::addRow("%s over a file, past a file size limit", o)
                << option << "printf 'the old map' >kept" << "ulimit -f 1;" << "kept" << QByteArray("File too large");
        }
    }

    void failedWrites()
    {
        QFETCH(QString, option);
        QFETCH(QString, prepare);
        QFETCH(QString, limit);
        QFETCH(QString, target);
        QFETCH(QByteArray, reason);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // No program is run here, only the preparation; "$1" is the folder.
        const ProgramRun prepared = test::runInShell(QStringLiteral("cd \"$1\" && ") + prepare, {}, {dir.path()});
        // Has to come before the check for 0, or a machine that cannot show the case would report
        // a failure.
        if (prepared.exitCode == 77)
            QSKIP("not to be shown here: without the right to make a device node");
        QCOMPARE(prepared.exitCode, 0);

        const QStringList before = snapshot(dir.path());
        // Both places are filled by one call of arg, so a percent sign in the limit is not taken
        // for a place to fill. The target stays an argument of its own, "$2", and reaches the tool
        // as written, which is why the message must repeat it without the folder.
        const ProgramRun r = inShell(QStringLiteral("cd \"$1\" && %1 exec \"$0\" --preset \"Zavrelo 1\" --x "
                                                    "sonda_x=0:1000:20 --y sonda_vel_y=0.2:3:20 %2 \"$2\"")
                                         .arg(limit, option),
                                     {dir.path(), target});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "zavrelo-map: cannot write '" + target.toUtf8() + "': " + reason + "\n");
        // Compares the whole folder, so a leftover temporary file fails the test as surely as a
        // damaged old map.
        QCOMPARE(snapshot(dir.path()), before);
    }

    // Under a memory limit the largest map is computed, or ends in one line and exit 1: never an
    // abort from a thread that ran out, never a picture that waits for ever for a thread.
    void memoryLimits_data()
    {
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<QStringList>("output");
        // Fourteen limits with three kinds of output make 42 rows. The steps are there so that
        // memory runs out at different points of the work: in the cells, at the start of a thread
        // or while drawing.
        for (int megabytes = 1300; megabytes <= 2600; megabytes += 100) {
            QTest::addRow("summary, %d MB", megabytes) << megabytes << QStringList{};
            QTest::addRow("table, %d MB", megabytes) << megabytes << QStringList{"--csv", "/dev/null"};
            QTest::addRow("picture, %d MB", megabytes) << megabytes << QStringList{"--png", "%dir/map.png"};
        }
    }

    void memoryLimits()
    {
        // AddressSanitizer reserves a huge range of addresses for itself, which a limit on memory
        // would forbid.
        if (test::addressSanitized)
            QSKIP("no memory limit can be set under AddressSanitizer");
        QFETCH(int, megabytes);
        QFETCH(QStringList, output);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        output.replaceInStrings(QStringLiteral("%dir"), dir.path());
        // 4096 * 4096 are 16777216 cells, of one tick each so that memory and not time is what
        // they cost. The summary is thrown away by the script: only the exit code and the messages
        // count here.
        const ProgramRun r = inShell(test::memoryLimit(megabytes) + QStringLiteral(" exec \"$0\" \"$@\" >/dev/null"),
                                     QStringList{"--preset", "Zavrelo 1", "--x", "sonda_x=0:1000:4096", "--y",
                                                 "sonda_vel_y=0.2:3:4096", "--ticks", "1", "--threads", "4"}
                                         + output);
        // Success is one of two right endings, since how much memory suffices depends on the
        // machine.
        if (r.exitCode == 0) {
            QCOMPARE(r.err, QByteArray());
            return;
        }
        QCOMPARE(r.exitCode, 1);
        // The whole of standard error has to match, from first to last character, so a warning by
        // a library beside the message fails too.
        static const QRegularExpression oneLine(
            "^zavrelo-map: (a map of 4096 x 4096 cells: not enough memory|cannot start 4 threads: [^\n]+)\n$");
        QVERIFY2(oneLine.match(QString::fromUtf8(r.err)).hasMatch(), r.err.constData());
        // After a failure the folder must be empty, hidden files included: neither half a picture
        // nor a temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A table written while memory runs out replaces the old one only when it is whole.
    void memoryLimitsKeepTheOldTable()
    {
        if (test::addressSanitized)
            QSKIP("no memory limit can be set under AddressSanitizer");
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString table = dir.filePath(QStringLiteral("map.csv"));
        const QStringList args{"--preset", "Zavrelo 1", "--x", "sonda_x=0:1000:512", "--y", "sonda_vel_y=0.2:3:512",
                               "--ticks", "1", "--threads", "4", "--csv", table};
        // A run without a limit shows how large the whole table is. Equal requests give equal
        // tables, so the size is enough to tell a whole one from a cut one below.
        QCOMPARE(map(args).exitCode, 0);
        const qint64 whole = QFileInfo(table).size();
        static const QRegularExpression oneLine(
            "^zavrelo-map: (a map of 512 x 512 cells: not enough memory|cannot start 4 threads: [^\n]+)\n$");
        // Forty-six limits, close together, because the point where memory fails moves only a
        // little from one to the next.
        for (int megabytes = 80; megabytes <= 260; megabytes += 4) {
            // Written anew each time, as a run that succeeded has replaced it.
            QFile old(table);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an old table\n") > 0);
            old.close();
            const ProgramRun r = inShell(test::memoryLimit(megabytes) + QStringLiteral(" exec \"$0\" \"$@\""), args);
            // Put before the messages, as all the limits run inside one test and a failure would
            // not show which one it was.
            const QByteArray limit = QByteArray::number(megabytes) + " MB: ";
            QVERIFY2(r.exitCode == 0 || r.exitCode == 1, limit + r.err);
            if (r.exitCode == 0) {
                QVERIFY2(r.err.isEmpty(), limit + r.err);
                QCOMPARE(QFileInfo(table).size(), whole);
            } else {
                QVERIFY2(oneLine.match(QString::fromUtf8(r.err)).hasMatch(), limit + r.err);
                QVERIFY(old.open(QIODevice::ReadOnly));
                // A failed run must leave the old table word for word, not emptied or begun anew.
                QCOMPARE(old.readAll(), QByteArray("an old table\n"));
                old.close();
            }
            // Holds after both endings: the table is the only file, so no temporary one is left
            // beside it.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"map.csv"});
        }
    }

    // Where no file can be made without a name (FAT, a USB stick), the table is written under a
    // temporary name beside the old one; a signal that ends the tool removes it and keeps the old.
    void signalRemovesTheTemporaryFile_data()
    {
        // The three usual ways to end a tool from outside: Ctrl+C, a plain kill and a closed
        // terminal.
        QTest::addColumn<int>("signal");
        QTest::addRow("SIGINT") << SIGINT;
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGHUP") << SIGHUP;
    }

    // Starts a slow map under the preloaded library, waits until its temporary file is there,
    // sends the signal and compares the folder with its state before the start.
    void signalRemovesTheTemporaryFile()
    {
        QFETCH(int, signal);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString table = dir.filePath(QStringLiteral("out.csv"));
        QFile old(table);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an old table\n") > 0);
        old.close();
        const QStringList before = snapshot(dir.path());

        QProcessEnvironment e = env;
        // The library refuses opens with O_TMPFILE, which drives the tool to a temporary file that
        // has a name. Without it there might be no second file to wait for.
        e.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZAVRELO_NO_UNNAMED_FILES));
        // Under AddressSanitizer the preloaded library comes before its runtime.
        e.insert(QStringLiteral("ASAN_OPTIONS"), e.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        QProcess tool;
        tool.setProcessEnvironment(e);
        // The map has to be slow: the tool must still be computing when the signal comes. QProcess
        // is used directly because the test needs the process id while the tool runs.
        tool.start(mapTool, slowMap + QStringList{"--csv", table});
        QVERIFY(tool.waitForStarted());
        // The temporary file, named beside the old one.
        const QDir folder(dir.path());
        // Two files are the old table and the temporary one. A signal sent earlier could end the
        // tool before there was anything to remove.
        QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files | QDir::Hidden).size(), 2, 20000);
        QCOMPARE(::kill(pid_t(tool.processId()), signal), 0);
        QVERIFY(tool.waitForFinished(20000));
        // QProcess reports CrashExit when a signal ended the process. So the tool must remove its
        // file and still die by the signal, as its parent expects, and not leave with an ordinary
        // exit code.
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
        QCOMPARE(snapshot(dir.path()), before);
    }

    // One output failing fails the run whatever the other did; the other is still written in full.
    void oneOutputFails_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("png");
        QTest::addColumn<QString>("written");
        // The failing output has a full path into a folder that does not exist; the other is a
        // bare name, to be placed in the test's folder.
        QTest::addRow("table") << "/no/such/folder/a.csv" << "ok.png" << "ok.png";
        QTest::addRow("picture") << "ok.csv" << "/no/such/folder/a.png" << "ok.csv";
    }

    void oneOutputFails()
    {
        QFETCH(QString, csv);
        QFETCH(QString, png);
        QFETCH(QString, written);
        // Whichever of the two is not the written one must be the one named in the message.
        const QString failing = written == csv ? png : csv;
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QDir::filePath returns a full path unchanged and puts only a relative name into the
        // folder.
        const QDir folder(dir.path()); // keeps the failing output's own path
        const ProgramRun r = map(quickMap + QStringList{"--csv", folder.filePath(csv), "--png", folder.filePath(png)});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "zavrelo-map: cannot write '" + failing.toUtf8() + "': No such file or directory\n");
        // Exactly one entry, so the failing output has left nothing here either.
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{written});
        QFile file(folder.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A picture is recognised by the eight bytes that begin each PNG file; a table can be
        // compared in full with the engine's.
        if (written.endsWith(QStringLiteral(".png")))
            QVERIFY(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        else
            QCOMPARE(file.readAll(), bytes(mapCsv(computeMap(presetMap("Zavrelo 1", "sonda_x=0:1000:4", "sonda_vel_y=0.2:3:4")))));
    }

    void failedWriteOfStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("reason");
        // Every write to /dev/full fails as on a full disk, and opening it works: the error comes
        // only when the tool writes.
        const QString full = QStringLiteral("\"$0\" \"$@\" >/dev/full");
        // The brackets make a subshell, so the limit does not touch the commands after it. Inside
        // it $$ is still the outer shell's process id, and the file name is therefore the same for
        // the rm that follows.
        const QString limited = QStringLiteral("(ulimit -f 1; exec \"$0\" \"$@\" >\"${TMPDIR:-/tmp}/zavrelo-limited-$$\")");
        QTest::addRow("table") << quickMap + QStringList{"--csv", "-"} << full << QByteArray("No space left on device");
        QTest::addRow("summary") << quickMap << full << QByteArray("No space left on device");
        QTest::addRow("picture") << quickMap + QStringList{"--png", "-"} << full << QByteArray("No space left on device");
        QTest::addRow("table, past a file size limit")
            << QStringList{"--preset", "Zavrelo 1", "--x", "sonda_x=0:1000:20", "--y", "sonda_vel_y=0.2:3:20", "--csv", "-"}
            << limited << QByteArray("File too large");
    }

    void failedWriteOfStandardOutput()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QFETCH(QByteArray, reason);
        // The exit code is saved before rm overwrites it. Rows that use /dev/full have made no
        // such file, and rm -f is silent about that.
        const ProgramRun r = inShell(output + QStringLiteral("; status=$?; rm -f \"${TMPDIR:-/tmp}/zavrelo-limited-$$\"; exit $status"), args);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "zavrelo-map: cannot write to standard output: " + reason + "\n");
    }

    void forcedLanes_data()
    {
        QTest::addColumn<QString>("simd");
        // The last value is no level at all: it too must give the same table, without a word on
        // standard error.
        for (const char* simd : {"off", "sse2", "avx2", "avx512", "no such level"})
            QTest::newRow(simd) << QString::fromLatin1(simd);
    }

    // ZAVRELO_SIMD forces one cell at a time or a level of lanes (the widest below it the processor
    // has): the same table to the byte as the default lanes give.
    void forcedLanes()
    {
        QFETCH(QString, simd);
        // Neither 37 nor 23 can be divided by two, four or eight, so groups of those sizes do not
        // fill a row evenly: 37 is four eights and five cells over. Those left over must come out
        // the same as well.
        const QStringList args = presetArgs("Zavrelo 1", "sonda_x=0:1000:37", "sonda_vel_y=0.2:3:23")
            + QStringList{"--ticks", "3000", "--csv", "-"};
        // A copy, so that only the second run has the variable set.
        QProcessEnvironment forced = env;
        forced.insert(QStringLiteral("ZAVRELO_SIMD"), simd);
        const ProgramRun lanes = map(args);
        const ProgramRun one = map(args, forced);
        QCOMPARE(lanes.exitCode, 0);
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(one.err, QByteArray());
        // 37 * 23 = 851 cells and the header, 852 lines: two tables that are equally short would
        // not pass.
        QVERIFY(lanes.out.count('\n') == 1 + 37 * 23);
        QVERIFY(one.out == lanes.out);
    }

    // Ticks up to the engine's limit end: probes that start on the planet crash at once.
    void ticksAtTheLimit()
    {
        // Six probes, all starting so close to the planet that they crash. One that flew on could
        // take a thousand million ticks and the test would hardly end.
        const ProgramRun r = map({"--preset", "Zavrelo 1", "--x", "sonda_x=599:599.5:3", "--y", "sonda_y=399.5:400:2",
                                  "--ticks", "1000000000", "--threads", "2"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        QVERIFY2(r.out.startsWith("cells: 6 (3 x 2, at most 1000000000 ticks each)\ncrash: 6\nmiss: 0\n"), r.out);
    }

    // A FROM that underflows is the number 0, as any number is rounded to its nearest double.
    void underflowingEnds()
    {
        // The smallest double above zero is about 4.9e-324, so 1e-400 rounds to 0. A number too
        // small is accepted, where one too large, such as -1e999, is bad usage.
        const ProgramRun tiny = map(presetArgs("Zavrelo 1", "sonda_x=1e-400:1000:3", "sonda_vel_y=0.2:3:2")
                                    + QStringList{"--csv", "-"});
        const ProgramRun zero = map(presetArgs("Zavrelo 1", "sonda_x=0:1000:3", "sonda_vel_y=0.2:3:2")
                                    + QStringList{"--csv", "-"});
        QCOMPARE(tiny.exitCode, 0);
        QCOMPARE(tiny.err, QByteArray());
        QCOMPARE(tiny.out, zero.out);
        // The first cell shows x as a plain 0. Its y is 0.2 rounded to single precision and
        // written with all the digits a double needs, hence 0.20000000298023224.
        QVERIFY(tiny.out.contains("\n0,0.20000000298023224,"));
    }

    // Without a runtime folder Qt would warn about it: the tool says nothing but its own messages.
    void pictureWithoutRuntimeFolder()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment bare = env;
        // Taken out of a copy of the environment, so the other tests keep their runtime folder.
        bare.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString png = dir.filePath(QStringLiteral("map.png"));
        const ProgramRun r = map(quickMap + QStringList{"--png", png}, bare);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray());
        QVERIFY(QFile::exists(png));
        // A failing picture too must give its one message and nothing from Qt around it.
        const ProgramRun failed = map(quickMap + QStringList{"--png", dir.filePath(QStringLiteral("no/map.png"))}, bare);
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.err, "zavrelo-map: cannot write '" + dir.filePath(QStringLiteral("no/map.png")).toUtf8()
                                 + "': No such file or directory\n");
    }

    // A complete table and picture replace the files they are written over, and nothing else is left.
    void filesReplaced()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("map.csv")), png = dir.filePath(QStringLiteral("map.png"));
        // Each QFile closes at the end of its turn, which brings the old bytes to the disk before
        // the tool starts.
        for (const QString& file : {csv, png}) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        const ProgramRun r = map(quickMap + QStringList{"--csv", csv, "--png", png});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray());
        QFile table(csv);
        QVERIFY(table.open(QIODevice::ReadOnly));
        // Equality with the engine's table also shows that nothing of the old contents is left,
        // before or after it.
        QCOMPARE(table.readAll(), bytes(mapCsv(computeMap(presetMap("Zavrelo 1", "sonda_x=0:1000:4", "sonda_vel_y=0.2:3:4")))));
        QFile picture(png);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(picture.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        // QDir sorts by name unless told otherwise, so the order of the two names is fixed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"map.csv", "map.png"}));
    }
};

// Gives the test a QCoreApplication only, so it runs without a display; any drawing is done in the
// tool's process. The generated file after it is needed because the Q_OBJECT class is declared in
// a source file and not in a header.
QTEST_GUILESS_MAIN(MapToolTest)
#include "test_map_tool.moc"
