// SPDX-License-Identifier: GPL-3.0-or-later

// What zavrelo does before it opens its window: its command line, answered without a display, and
// the one line it says when there is no display to open the window on.

#include "program_run.h"
#include "version.h"

#include <QTest>

#include <utility>

using zavrelo::test::ProgramRun;

namespace {

// Compared byte for byte, as the first line of the help on standard output and as the last line of
// each bad usage error, so a change to the program's usage line has to be made here too.
const QByteArray usage = "usage: zavrelo [--guide] [--scale F] [--speed S] [--language L] [--preset PRESET] [MASSA X VEL SFERA SONDA_X SONDA_Y VEL_X VEL_Y]";

// The environment of a machine without any display.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well as the two display variables: a test run started with it set to
    // offscreen would hand it on to the program, which could then open its window without a
    // display. Everything else in the environment is passed on unchanged.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(variable));
    return env;
}

// The default environment is built anew at each call, so a row that adds variables to its own copy
// leaves the other runs alone.
ProgramRun runZavrelo(const QStringList& args, const QProcessEnvironment& env = withoutDisplay())
{
    // ZAVRELO_PATH has to expand to a plain string literal, since QStringLiteral works only on
    // one.
    return zavrelo::test::runProgram(QStringLiteral(ZAVRELO_PATH), args, env);
}

} // namespace

// Each test starts the real program as a separate process and checks its exit code and both output
// streams: 0 with the answer on standard output, 2 for bad usage and 1 for a display that is
// missing or cannot be opened, these two with their message on standard error only.
class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void helpWithoutDisplay()
    {
        const ProgramRun r = runZavrelo({"--help"});
        QCOMPARE(r.exitCode, 0);
        // Standard error must stay empty, so even a stray warning from a library fails the test.
        QCOMPARE(r.err, QByteArray());
        // Only the opening line is held exactly; the checks after it look for pieces, which leaves
        // the rest of the help free to change in wording and order.
        QVERIFY(r.out.startsWith(usage + "\n"));
        QVERIFY(r.out.contains("--preset <PRESET>"));
        QVERIFY(r.out.contains("--scale <F>"));
        QVERIFY(r.out.contains("--speed <S>"));
        QVERIFY(r.out.contains("--language <L>"));
        // Where the guide is, installed beside the programs.
        QVERIFY(r.out.contains("--guide"));
        // The slash right after "or" asks for an absolute path. The directories between it and
        // /share/doc depend on where the program is installed, so this check and the next hold the
        // two ends and leave the middle open.
        QVERIFY(r.out.contains("F1 in the window, or /"));
        QVERIFY(r.out.contains("/share/doc/zavrelo/guida.md (guida.pdf beside it, for printing)"));
        QVERIFY(r.out.contains("Crash"));
    }

    void versionWithoutDisplay()
    {
        const ProgramRun r = runZavrelo({"--version"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        // The number comes from the version header, so a new version needs no change here, while
        // the whole output must still be this one line.
        QCOMPARE(r.out, QByteArray("zavrelo ") + zavrelo::programVersion + "\n");
    }

    // Bad usage is told before the display is looked for, and no window opens.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        // Holds only the part that differs between rows; badUsage() puts the program's name before
        // it and the usage line after it.
        QTest::addColumn<QByteArray>("error");

        // The message lists the presets in order, so adding, renaming or moving one changes this
        // row.
        QTest::addRow("unknown preset") << QStringList{"--preset", "Zavrelo 9"} << QByteArray("unknown preset 'Zavrelo 9': the presets are zavrelo-1, zavrelo-2, zavrelo-3, guadagno-zero, guadagno-negativo, orbita, orbita-in-moto, crash (or their titles)");
        QTest::addRow("preset without title") << QStringList{"--preset"} << QByteArray("--preset needs a value");
        // The count of 3 shows that "-2" is taken as a parameter text and not as an unknown
        // option.
        QTest::addRow("three texts") << QStringList{"1", "-2", "3"} << QByteArray("expected 8 parameter texts, got 3");
        QTest::addRow("preset and texts") << QStringList{"--preset", "Crash", "1", "2", "3", "4", "5", "6", "7", "8"}
                                          << QByteArray("give either --preset or the eight parameter texts, not both");
        QTest::addRow("unknown option") << QStringList{"--ticks", "5"} << QByteArray("unknown option '--ticks'");
        const QByteArray scaleSteps = "--scale takes 1 to 4 in steps of 0.25, or fit, not ";
        // The first three scale rows separate the two conditions: 0.75 and 4.25 are whole quarter
        // steps outside the range, while 1.3 is inside it but falls between 1.25 and 1.5.
        QTest::addRow("scale below 1") << QStringList{"--scale", "0.75"} << scaleSteps + "'0.75'";
        QTest::addRow("scale above 4") << QStringList{"--scale=4.25"} << scaleSteps + "'4.25'";
        QTest::addRow("scale between steps") << QStringList{"--scale", "1.3"} << scaleSteps + "'1.3'";
        QTest::addRow("scale with a comma") << QStringList{"--scale", "1,5"} << scaleSteps + "'1,5'";
        QTest::addRow("scale as a word") << QStringList{"--scale", "big"} << scaleSteps + "'big'";
        // An equals sign with nothing after it gives an empty value, which is quoted as a bad one;
        // the next row has no value at all and gets a different message.
        QTest::addRow("scale empty") << QStringList{"--scale="} << scaleSteps + "''";
        QTest::addRow("scale without value") << QStringList{"--scale"} << QByteArray("--scale needs a value");
        QTest::addRow("bad scale before a good preset") << QStringList{"--scale", "9", "--preset", "Crash"} << scaleSteps + "'9'";
        const QByteArray speeds = "--speed takes media, min or max, not ";
        QTest::addRow("speed in capitals") << QStringList{"--speed", "Media"} << speeds + "'Media'";
        // The value is matched as it stands, without trimming, and the quotes in the message make
        // the trailing blank visible.
        QTest::addRow("speed with a blank") << QStringList{"--speed", "max "} << speeds + "'max '";
        QTest::addRow("speed as a number") << QStringList{"--speed=100"} << speeds + "'100'";
        QTest::addRow("speed empty") << QStringList{"--speed="} << speeds + "''";
        QTest::addRow("speed without value") << QStringList{"--speed"} << QByteArray("--speed needs a value");
        // Both values are good by themselves, so only the repetition can be what is refused.
        QTest::addRow("speed twice") << QStringList{"--speed", "min", "--speed", "max"} << QByteArray("--speed is given more than once");
        const QByteArray languages = "--language takes it or en, not ";
        QTest::addRow("language in capitals") << QStringList{"--language", "EN"} << languages + "'EN'";
        QTest::addRow("language by its name") << QStringList{"--language=english"} << languages + "'english'";
        QTest::addRow("language without value") << QStringList{"--language"} << QByteArray("--language needs a value");
        QTest::addRow("language twice") << QStringList{"--language", "en", "--language", "it"}
                                        << QByteArray("--language is given more than once");
        // The language is the one option the guide accepts beside it, as a row of noDisplay_data()
        // shows, so the complaint here is about the value and not about the combination.
        QTest::addRow("bad language with the guide") << QStringList{"--guide", "--language", "de"} << languages + "'de'";
        const QByteArray alone = "--guide opens the guide alone: give it no window option, preset or texts";
        QTest::addRow("guide and a preset") << QStringList{"--guide", "--preset", "Crash"} << alone;
        // The guide comes last here and first in the rows around it: the order of the arguments
        // makes no difference.
        QTest::addRow("guide and a speed") << QStringList{"--speed", "media", "--guide"} << alone;
        QTest::addRow("guide and texts") << QStringList{"--guide", "1", "2", "3", "4", "5", "6", "7", "8"} << alone;
        QTest::addRow("guide with a value") << QStringList{"--guide=guida.md"} << QByteArray("unexpected value after '--guide'");
        // QApplication takes -platform out of the arguments when it is constructed, so the program
        // has to check its command line before that for this error to appear.
        QTest::addRow("Qt's own option") << QStringList{"-platform", "offscreen"} << QByteArray("unknown option '-platform'");
    }

    void badUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, error);
        const ProgramRun r = runZavrelo(args);
        // Exit code 2 keeps bad usage apart from a display problem, which gives 1. The run has no
        // display either, so getting 2 also proves which check comes first.
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "zavrelo: " + error + "\n" + usage + "\n");
    }

    // Good command lines get as far as the display; without one the program says what is missing.
    void noDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        // A dash stands for unset because the empty string is needed as a value of its own, in the
        // row with an empty DISPLAY.
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, "-" for unset
        QTest::addColumn<QString>("display");  // DISPLAY, "-" for unset
        QTest::addColumn<QByteArray>("missing");

        // In the order of the usage line, so VEL is -1: a good command line may hold a negative
        // number without its being read as an option.
        const QStringList startUp{"100", "600", "-1", "150", "400", "100", "0", "1"};
        const QByteArray neither = "DISPLAY and WAYLAND_DISPLAY are not set";
        QTest::addRow("nothing set") << QStringList{} << "-" << "-" << neither;
        QTest::addRow("a preset") << QStringList{"--preset", "Crash"} << "-" << "-" << neither;
        QTest::addRow("a scale and a preset") << QStringList{"--scale", "2", "--preset", "Crash"} << "-" << "-" << neither;
        QTest::addRow("the largest scale") << QStringList{"--scale=4"} << "-" << "-" << neither;
        QTest::addRow("a quarter step") << QStringList{"--scale", "1.25"} << "-" << "-" << neither;
        // Fitting needs the size of a screen, yet without a display it must end in the same
        // message as a fixed scale.
        QTest::addRow("the scale that fits") << QStringList{"--scale", "fit"} << "-" << "-" << neither;
        QTest::addRow("for the whiteboard") << QStringList{"--scale", "fit", "--speed", "media"} << "-" << "-" << neither;
        QTest::addRow("the guide") << QStringList{"--guide"} << "-" << "-" << neither;
        QTest::addRow("the slowest speed and a preset") << QStringList{"--speed=min", "--preset", "Orbita"} << "-" << "-" << neither;
        QTest::addRow("eight texts, -1 among them") << startUp << "-" << "-" << neither;
        QTest::addRow("in English") << QStringList{"--language", "en", "--preset", "Crash"} << "-" << "-" << neither;
        QTest::addRow("in Italian, chosen") << QStringList{"--language=it"} << "-" << "-" << neither;
        QTest::addRow("the guide in English") << QStringList{"--guide", "--language", "en"} << "-" << "-" << neither;
        // A variable that is set but empty counts as not set.
        QTest::addRow("empty DISPLAY") << QStringList{} << "-" << "" << neither;
        // Once a platform is named, the message speaks only of the variable that platform needs;
        // WAYLAND_DISPLAY is left out here.
        QTest::addRow("X11 asked for") << QStringList{} << "xcb" << "-" << QByteArray("QT_QPA_PLATFORM is xcb, and DISPLAY is not set");
        // DISPLAY is set in this row and does not help, because the platform asked for is Wayland
        // alone.
        QTest::addRow("Wayland asked for")
            << QStringList{} << "wayland" << ":0" << QByteArray("QT_QPA_PLATFORM is wayland, and WAYLAND_DISPLAY is not set");
        // The value is a list of platforms, each with optional arguments after a colon. The
        // message repeats it whole, but names the variables by platform, in the order of the list:
        // wayland first, then xcb without its "nograb".
        QTest::addRow("either, with plugin arguments")
            << QStringList{} << "wayland;xcb:nograb" << "-"
            << QByteArray("QT_QPA_PLATFORM is wayland;xcb:nograb, and WAYLAND_DISPLAY and DISPLAY are not set");
    }

    void noDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QByteArray, missing);
        QProcessEnvironment env = withoutDisplay();
        if (platform != "-")
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (display != "-")
            env.insert(QStringLiteral("DISPLAY"), display);
        const ProgramRun r = runZavrelo(args, env);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        // Unlike bad usage, this error has no usage line after it. With nothing set, the brackets
        // hold "DISPLAY and WAYLAND_DISPLAY are not set".
        QCOMPARE(r.err, "zavrelo: no display to open the window on (" + missing
                     + "): run it on a desktop, or in a virtual display with xvfb-run zavrelo\n");
    }

    // A display named that cannot be opened: one line naming it, exit 1, for both windows.
    void unreachableDisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name"); // as the program names itself
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("variables"); // NAME=VALUE
        QTest::addColumn<QByteArray>("named");
        // Both programs go through the same four cases, and the name in each row's title keeps the
        // titles distinct. Built from literals, the pairs hold character pointers, so they share
        // one type although the strings differ in length.
        for (const auto& [path, name] : {std::pair{ZAVRELO_PATH, "zavrelo"}, std::pair{ZAVRELO_MAP_WINDOW_PATH, "zavrelo-mappa"}}) {
            // Relies on no X server answering at display 9173 on the machine that runs the test.
            QTest::addRow("%s: no X server there", name) << path << name << QStringList{} << QStringList{"DISPLAY=:9173"}
                                                         << QByteArray("DISPLAY is ':9173'");
            QTest::addRow("%s: not a display", name) << path << name << QStringList{} << QStringList{"DISPLAY=garbage"}
                                                     << QByteArray("DISPLAY is 'garbage'");
            // Only the first line of the value is quoted, with dots for the rest, so that a line
            // break in a variable cannot split the message.
            QTest::addRow("%s: a display over two lines", name)
                << path << name << QStringList{} << QStringList{"DISPLAY=:9173\n:0"} << QByteArray("DISPLAY is ':9173'...");
            // The platform is quoted along with the display here, because this row sets both
            // variables.
            QTest::addRow("%s: a dead Wayland display", name)
                << path << name << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=zavrelo-gone-0"}
                << QByteArray("QT_QPA_PLATFORM is 'wayland', WAYLAND_DISPLAY is 'zavrelo-gone-0'");
        }
        // The scale that fits the screen looks at the display first.
        QTest::addRow("zavrelo --scale fit: no X server there")
            << ZAVRELO_PATH << "zavrelo" << QStringList{"--scale", "fit"} << QStringList{"DISPLAY=:9173"}
            << QByteArray("DISPLAY is ':9173'");
    }

    void unreachableDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QStringList, args);
        QFETCH(QStringList, variables);
        QFETCH(QByteArray, named);
        QProcessEnvironment env = withoutDisplay();
        // Splits at the first equals sign only: "DISPLAY=:9173" gives DISPLAY and ":9173", and a
        // value with further equals signs would stay whole.
        for (const QString& variable : variables)
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const ProgramRun r = zavrelo::test::runProgram(program, args, env);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        // The program's own name appears twice, at the start and in the xvfb-run advice, so each
        // of the two programs must use its own in both places.
        QCOMPARE(r.err, name.toUtf8() + ": cannot open the display (" + named
                     + "): run it on a desktop, or in a virtual display with xvfb-run " + name.toUtf8() + "\n");
    }
};

// Runs the tests under a QCoreApplication, so the test program itself starts on a machine without
// a display; only the programs it launches look for one.
QTEST_GUILESS_MAIN(ProgramStartTest)
#include "test_program_start.moc"
