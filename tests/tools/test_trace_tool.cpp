// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_size.h"
#include "exact.h"
#include "italian_c_locale.h"
#include "program_run.h"
#include "trace_options.h"
#include "version.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <charconv>
#include <cstring>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

using TraceRun = test::ProgramRun;

// The default environment is read afresh at each call, so a test that passes none runs the tool
// under the test program's own environment. A test that needs another one must pass it whole, as
// it replaces the inherited one instead of adding to it.
TraceRun trace(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    return test::runProgram(QStringLiteral(ZAVRELO_TRACE_PATH), args, env);
}

// LC_ALL outranks LANG and the other LC_ variables, so whatever the user has set cannot leak into
// a run. LOCPATH is touched only when there is a folder to name, and otherwise keeps its inherited
// value.
QProcessEnvironment withLocale(const char* locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    if (*test::ItalianCLocale::localeDir() != '\0')
        env.insert("LOCPATH", test::ItalianCLocale::localeDir());
    return env;
}

// The CSV split into its header and rows of fields; the output ends with a line feed.
struct Csv {
    QList<QByteArray> header;
    QList<QList<QByteArray>> rows;

    // Ticks count from 1 as in the table, so tick 158 is read from rows[157]. A tick, column or
    // field that is not there gives "<missing>" instead of an out-of-range access. That text is
    // not empty, so it also fails the checks that a field is blank.
    QByteArray at(int tick, const char* column) const
    {
        const qsizetype index = header.indexOf(column);
        if (tick < 1 || tick > rows.size() || index < 0 || index >= rows.at(tick - 1).size())
            return "<missing>";
        return rows.at(tick - 1).at(index);
    }
};

// Text ending in a line feed splits into one piece too many: "h\na\n" gives "h", "a" and an empty
// piece, which is dropped. Output that is empty or cut off within its last line gives a Csv
// without header or rows, so the row counts in the tests catch it. Fields are split at each comma,
// with no quoting.
Csv parseCsv(const QByteArray& out)
{
    QList<QByteArray> lines = out.split('\n');
    Csv csv;
    if (lines.size() < 2 || !lines.last().isEmpty())
        return csv;
    lines.removeLast();
    csv.header = lines.takeFirst().split(',');
    for (const QByteArray& line : lines)
        csv.rows << line.split(',');
    return csv;
}

// Names and order are both fixed here, since startUpRun compares the first line as bytes.
const QByteArray header = "tick,planet_left,planet_top,planet_x,d,inside,crash,dist,speed,gain,colour,"
                          "dot_x,dot_y,sonda_vel_x,sonda_vel_y,mod_vel,mod_vel_iniz,rel_speed";

} // namespace

// Each slot starts the tool as a separate process and judges it by its exit code, standard output
// and standard error: 0 for success, 1 for a picture that cannot be written, 2 for bad usage.
// Slots share no state, so they can run alone or in any order. Qt Test calls a slot once for each
// row that its "_data" partner adds.
class TraceToolTest : public QObject {
    Q_OBJECT

private slots:
    void startUpRun()
    {
        const TraceRun r = trace({"--preset", "Zavrelo 1", "--ticks", "400"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        // Taking one byte beyond the header brings the line feed into the comparison, so an extra
        // column at the end would fail too.
        QCOMPARE(r.out.left(header.size() + 1), header + "\n");
        const Csv csv = parseCsv(r.out);
        QCOMPARE(csv.rows.size(), 400);
        // Checks the shape of all the rows first: as many fields as the header, and ticks that run
        // 1, 2, 3 without a gap.
        for (int tick = 1; tick <= 400; ++tick) {
            QCOMPARE(csv.rows.at(tick - 1).size(), csv.header.size());
            QCOMPARE(csv.at(tick, "tick"), QByteArray::number(tick));
        }
        QCOMPARE(csv.at(1, "dist"), QByteArray("360"));
        QCOMPARE(csv.at(1, "colour"), QByteArray("15"));
        // The probe is inside from tick 158 to tick 349, and the pairs 157/158 and 349/350 pin
        // both edges. The colour follows the phase: 15 before, 12 inside, 14 after.
        // pictureOfTheRun relies on these same phases.
        QCOMPARE(csv.at(157, "inside"), QByteArray("0"));
        QCOMPARE(csv.at(158, "inside"), QByteArray("1"));
        QCOMPARE(csv.at(158, "colour"), QByteArray("12"));
        QCOMPARE(csv.at(349, "inside"), QByteArray("1"));
        QCOMPARE(csv.at(350, "inside"), QByteArray("0"));
        QCOMPARE(csv.at(350, "speed"), QByteArray("2.20"));
        // The preset starts with velocity (0, 1), so at speed 1; leaving at 2.20 is a gain of
        // (2.20 − 1) / 1 = 120%.
        QCOMPARE(csv.at(350, "gain"), QByteArray("120%"));
        QCOMPARE(csv.at(350, "colour"), QByteArray("14"));
        QCOMPARE(csv.at(400, "colour"), QByteArray("14"));
    }

    void crashEndsTheTrace()
    {
        const TraceRun r = trace({"--preset", "Crash"});
        QCOMPARE(r.exitCode, 0);
        const Csv csv = parseCsv(r.out);
        // No tick count is given, so the crash itself must end the run. The tick of the crash
        // still gets a row, which makes 221 the last one.
        QCOMPARE(csv.rows.size(), 221);
        QCOMPARE(csv.at(220, "crash"), QByteArray("0"));
        QCOMPARE(csv.at(220, "speed"), QByteArray("4.74"));
        QCOMPARE(csv.at(221, "crash"), QByteArray("1"));
        QCOMPARE(csv.at(221, "inside"), QByteArray("1"));
        // On the crash row these fields are left blank, not filled with zeros or the values of
        // tick 220. The column name is passed as the message so that a failure tells which one was
        // filled.
        for (const char* column : {"dist", "speed", "gain", "colour", "dot_x", "dot_y"})
            QVERIFY2(csv.at(221, column).isEmpty(), column);
        QVERIFY(!csv.at(221, "sonda_vel_x").isEmpty());
    }

    void armedState_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<QByteArray>>("lines");

        // The rows built with this share one scenario and differ in the probe's velocity only. The
        // planet's radius is left out because armedState checks it apart.
        const auto lines = [](const char* velX, const char* velY) {
            return QList<QByteArray>{"planet_massa=100", "planet_x=600", "planet_vel=-1", "sfera_influenza=150",
                                     "sonda_x=400", "sonda_y=100", QByteArray("sonda_vel_x=") + velX,
                                     QByteArray("sonda_vel_y=") + velY, "msec=1"};
        };
        QTest::addRow("preset") << QStringList{"--armed", "--preset", "Zavrelo 1"} << lines("0", "1");
        // X keeps double precision while Y goes through a single, so the same text 0.1 prints as
        // two different numbers. The planet's "600\r\n" shows that a line end after a number does
        // no harm.
        QTest::addRow("texts, single 0.1")
            << QStringList{"--armed", "100", "600\r\n", "-1", "150", "400", "100", "0.1", "0.1"}
            << lines("0.10000000000000001", "0.10000000149011612");
        QTest::addRow("preset after =") << QStringList{"--armed", "--preset=Zavrelo 1"} << lines("0", "1");
        // Names and numbers for scripts: the same in every language.
        QTest::addRow("in English") << QStringList{"--armed", "--language", "en", "--preset", "Zavrelo 1"} << lines("0", "1");
        // The option stands between the third and fourth text, and the texts must still keep their
        // order. "-.0" keeps its sign and prints as -0, and "- 1" is read as -1 in spite of the
        // space.
        QTest::addRow("texts and options mixed, negative numbers without --")
            << QStringList{"100", "600", "-1", "--armed", "150", "400", "100", "-.0", "- 1"}
            << QList<QByteArray>{"planet_massa=100", "planet_x=600", "planet_vel=-1", "sfera_influenza=150",
                                 "sonda_x=400", "sonda_y=100", "sonda_vel_x=-0", "sonda_vel_y=-1", "msec=1"};
        // Behind the separator "--7" is a parameter text, not an unknown option. It does not read
        // as a number, and the expected velocity is 0.
        QTest::addRow("a text after -- may begin with --")
            << QStringList{"--armed", "--", "100", "600", "-1", "150", "400", "100", "--7", "1"} << lines("0", "1");
    }

    void armedState()
    {
        QFETCH(QStringList, args);
        QFETCH(QList<QByteArray>, lines);
        const TraceRun r = trace(args);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        QList<QByteArray> printed = r.out.split('\n');
        // Ten lines, each with its line feed, split into eleven pieces. The empty last piece and
        // then the radius are taken off the end, which leaves the nine lines that the row lists.
        QCOMPARE(printed.size(), 11);
        QCOMPARE(printed.takeLast(), QByteArray());
        const QByteArray radius = printed.takeLast();
        QCOMPARE(printed, lines);

        QVERIFY(radius.startsWith("raggio_planet="));
        const QByteArray value = radius.mid(int(std::strlen("raggio_planet=")));
        double parsed = 0.0;
        // std::from_chars ignores the locale and reports where it stopped, so the check on the end
        // pointer refuses anything after the number.
        const auto [end, ec] = std::from_chars(value.constData(), value.constData() + value.size(), parsed);
        QVERIFY(ec == std::errc() && end == value.constData() + value.size());
        // The expected radius is computed by the shared design code, not written here as digits.
        // QCOMPARE on plain doubles would accept a small relative difference, hence exact() on
        // both sides.
        QCOMPARE(exact(parsed), exact(double(designedPlanetRadius())));
    }

    // Each row holds only the part of the message that changes; badUsage adds the program's name
    // before it and the usage text after it.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("error");

        QTest::addRow("unknown preset") << QStringList{"--preset", "Zavrelo 9"} << QByteArray("unknown preset 'Zavrelo 9': the presets are zavrelo-1, zavrelo-2, zavrelo-3, guadagno-zero, guadagno-negativo, orbita, orbita-in-moto, crash (or their titles)");
        // Titles are matched by case: "Crash" works in the other rows, "CRASH" does not.
        QTest::addRow("preset in other case") << QStringList{"--preset", "CRASH"} << QByteArray("unknown preset 'CRASH': the presets are zavrelo-1, zavrelo-2, zavrelo-3, guadagno-zero, guadagno-negativo, orbita, orbita-in-moto, crash (or their titles)");
        QTest::addRow("three texts") << QStringList{"1", "2", "3"} << QByteArray("expected 8 parameter texts, got 3");
        QTest::addRow("nothing") << QStringList{} << QByteArray("expected 8 parameter texts, got 0");
        QTest::addRow("ticks not a number")
            << QStringList{"--preset", "Crash", "--ticks", "abc"}
            << QByteArray("--ticks wants a whole number of ticks, not 'abc'");
        QTest::addRow("ticks with letters")
            << QStringList{"--ticks", "12x", "--preset", "Crash"}
            << QByteArray("--ticks wants a whole number of ticks, not '12x'");
        // The argument after --ticks is taken as its value even with a leading dash, so the
        // complaint is about the number and not about an option "-5".
        QTest::addRow("negative ticks")
            << QStringList{"--ticks", "-5", "--preset", "Crash"}
            << QByteArray("--ticks wants a whole number of ticks, not '-5'");
        QTest::addRow("ticks without value") << QStringList{"--preset", "Crash", "--ticks"} << QByteArray("--ticks needs a value");
        QTest::addRow("unknown option") << QStringList{"--speed", "max"} << QByteArray("unknown option '--speed'");
        // A dash before a letter makes an option, while "-1" and "-.0" in armedState_data pass as
        // parameter texts.
        QTest::addRow("unknown option, one dash") << QStringList{"-x", "--preset", "Crash"} << QByteArray("unknown option '-x'");
        // The name ends at the equals sign, so the message quotes "--speed" without its value.
        QTest::addRow("unknown option with a value") << QStringList{"--speed=max", "--preset", "Crash"}
                                                     << QByteArray("unknown option '--speed'");
        QTest::addRow("a value for a flag") << QStringList{"--armed=1", "--preset", "Crash"}
                                            << QByteArray("unexpected value after '--armed'");
        QTest::addRow("preset without value") << QStringList{"--preset"} << QByteArray("--preset needs a value");
        QTest::addRow("unknown language") << QStringList{"--preset", "Crash", "--language", "de"}
                                          << QByteArray("--language takes it or en, not 'de'");
        QTest::addRow("language twice") << QStringList{"--preset", "Crash", "--language=en", "--language=en"}
                                        << QByteArray("--language is given more than once");
        // An equals sign with nothing after it does give a value, an empty one. It therefore fails
        // as a number, unlike a bare --ticks at the end, which "needs a value".
        QTest::addRow("ticks after =, not a number")
            << QStringList{"--ticks=", "--preset", "Crash"} << QByteArray("--ticks wants a whole number of ticks, not ''");
        QTest::addRow("armed and picture")
            << QStringList{"--armed", "--png", "a.png", "--preset", "Crash"}
            << QByteArray("give either --armed or --png, not both");
        QTest::addRow("picture without file") << QStringList{"--preset", "Crash", "--png", ""}
                                              << QByteArray("--png needs a file name");
        QTest::addRow("armed and chart")
            << QStringList{"--preset", "Crash", "--armed", "--chart", "a.png"}
            << QByteArray("give either --armed or --chart, not both");
        QTest::addRow("chart without file") << QStringList{"--preset", "Crash", "--chart="}
                                            << QByteArray("--chart needs a file name");
        // 0 and 1000001 lie just outside the accepted range at either end, so a limit moved
        // inwards or outwards by one is only half covered: these rows catch the outward move.
        QTest::addRow("chart of no tick") << QStringList{"--preset", "Crash", "--ticks", "0", "--chart", "a.png"}
                                          << QByteArray("--chart draws from 1 to 1000000 ticks");
        QTest::addRow("chart of too many ticks")
            << QStringList{"--preset", "Crash", "--ticks", "1000001", "--chart", "a.png"}
            << QByteArray("--chart draws from 1 to 1000000 ticks");
        QTest::addRow("armed and vectors")
            << QStringList{"--preset", "Crash", "--armed", "--vectors", "a.png"}
            << QByteArray("give either --armed or --vectors, not both");
        QTest::addRow("vectors of no tick") << QStringList{"--preset", "Crash", "--ticks", "0", "--vectors", "a.png"}
                                            << QByteArray("--vectors draws from 1 to 1000000 ticks");
        QTest::addRow("chart and vectors into one file")
            << QStringList{"--preset", "Crash", "--chart", "a.png", "--vectors", "a.png"}
            << QByteArray("--chart and --vectors name the same file");
        QTest::addRow("plot view and chart into one file")
            << QStringList{"--preset", "Crash", "--png", "a.png", "--chart", "a.png"}
            << QByteArray("--png and --chart name the same file");
        // The two names differ as text but lead to one file, so comparing the arguments letter by
        // letter would not be enough.
        QTest::addRow("plot view and chart into one file, through ./")
            << QStringList{"--preset", "Crash", "--png", "a.png", "--chart", "./a.png"}
            << QByteArray("--png and --chart name the same file");
        QTest::addRow("plot view and chart on standard output")
            << QStringList{"--preset", "Crash", "--png", "-", "--chart", "-"}
            << QByteArray("--png and --chart name the same file");
        // The message names --png first although --window comes first in the arguments: its order
        // does not follow the command line.
        QTest::addRow("window and plot view into one file")
            << QStringList{"--preset", "Crash", "--window", "a.png", "--png", "a.png"}
            << QByteArray("--png and --window name the same file");
        QTest::addRow("armed and window")
            << QStringList{"--preset", "Crash", "--armed", "--window", "a.png"}
            << QByteArray("give either --armed or --window, not both");
        // Eight texts are the right number, so nothing but the clash with --preset can cause this
        // error.
        QTest::addRow("preset and texts")
            << QStringList{"--preset", "Crash", "1", "2", "3", "4", "5", "6", "7", "8"}
            << QByteArray("give either --preset or the eight parameter texts, not both");
    }

    void badUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, error);
        const TraceRun r = trace(args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        // Standard error is compared whole: one line with the error, then the usage text and a
        // line feed. Standard output has to stay empty, so that a script reading the table gets
        // nothing.
        QCOMPARE(r.err, "zavrelo-trace: " + error + "\n" + traceUsage().c_str() + "\n");
    }

    // "-" is standard output for each picture, as it is for the map tool's.
    void picturesOnStandardOutput_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addRow("plot view") << "--png";
        QTest::addRow("window") << "--window";
        QTest::addRow("chart") << "--chart";
    }

    // Runs the same scenario twice, once into a file and once to "-", and wants the same bytes.
    // That holds only while the table and other messages stay off standard output and the picture
    // does not vary from run to run.
    void picturesOnStandardOutput()
    {
        QFETCH(QString, option);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        const QStringList run{"--preset", "Crash", "--ticks", "300"};
        QCOMPARE(trace(run + QStringList{option, file}).exitCode, 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const TraceRun r = trace(run + QStringList{option, "-"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        // The hex escape stops at the P, which is no hex digit, so this is the byte 0x89 followed
        // by "PNG", the start of a PNG file's signature.
        QVERIFY(r.out.startsWith("\x89PNG"));
        QCOMPARE(r.out, written.readAll());
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addRow("--help") << QStringList{"--help"} << true;
        // "--ticks abc" alone is bad usage with exit code 2; asking for help must win over it and
        // exit with 0.
        QTest::addRow("-h, with other options") << QStringList{"-h", "--ticks", "abc"} << true;
        QTest::addRow("--version") << QStringList{"--version"} << false;
        QTest::addRow("-v") << QStringList{"-v", "--preset", "Crash"} << false;
    }

    // On standard output, without a display.
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, help);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables go, one for X11 and one for Wayland, since either alone could still lead
        // the tool to a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const TraceRun r = trace(args, env);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        if (help) {
            // Only the beginning has to match the usage text, as the help goes on after it; the
            // loop then looks for the options anywhere in the output.
            QVERIFY(r.out.startsWith(traceUsage().c_str() + QByteArray("\n")));
            for (const char* option : {"--preset <PRESET>", "--ticks <N>", "--armed", "--png <FILE>", "--chart <FILE>", "--vectors <FILE>", "VEL_Y"})
                QVERIFY2(r.out.contains(option), option);
        } else {
            QCOMPARE(r.out, QByteArray("zavrelo-trace ") + programVersion + "\n");
        }
    }

    // The picture is the window's plot view after the run: dots of each phase where the CSV puts them.
    void pictureOfTheRun()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("run.png"));
        // With a file for the picture no table is printed, so a second run of the same scenario
        // supplies the positions to compare with.
        const TraceRun picture = trace({"--preset", "Zavrelo 1", "--ticks", "400", "--png", file});
        QCOMPARE(picture.exitCode, 0);
        QCOMPARE(picture.out, QByteArray());

        const QImage image(file);
        // An image that failed to load has no size, so this stops the test before pixel() is asked
        // for anything.
        QCOMPARE(image.size(), QSize(pixelsFromTwips(viewWidthTwips), pixelsFromTwips(viewHeightTwips)));
        const Csv csv = parseCsv(trace({"--preset", "Zavrelo 1", "--ticks", "400"}).out);
        const struct {
            int tick;
            // One tick from each phase of the run: 100 lies before the sphere, 250 within ticks
            // 158 to 349, and 400 after it.
            QRgb colour;
        } dots[] = {{100, qRgb(255, 255, 255)}, {250, qRgb(255, 0, 0)}, {400, qRgb(255, 255, 0)}};
        for (const auto& dot : dots) {
            const double x = csv.at(dot.tick, "dot_x").toDouble();
            const double y = csv.at(dot.tick, "dot_y").toDouble();
            // Maps world units to pixels: the share of scaleWidth that lies left of the dot, times
            // the inner width, plus the border. A dot at worldScale.left lands on column
            // viewBorderPixels. The cast drops the fraction after the border is added.
            const int px = int(viewBorderPixels + (x - worldScale.left) * designedViewInnerWidth() / scaleWidth);
            const int py = int(viewBorderPixels + (y - worldScale.top) * designedViewInnerHeight() / scaleHeight);
            QCOMPARE(image.pixel(px, py), dot.colour);
        }
    }

    // The table is for scripts: the same in every language.
    void tableInEveryLanguage()
    {
        const TraceRun italian = trace({"--preset", "Crash"});
        const TraceRun english = trace({"--preset", "Crash", "--language", "en"});
        QCOMPARE(english.exitCode, 0);
        // Without this, two runs that both printed nothing would count as equal.
        QVERIFY(!italian.out.isEmpty());
        QCOMPARE(english.out, italian.out);
    }

    // --language reaches the picture helper: the window's texts change, its plot (the probe out of
    // the sphere again, without the notice) does not.
    void windowPictureInEnglish()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage pictures[2];
        const char* languages[] = {"it", "en"};
        for (int i = 0; i < 2; ++i) {
            const QString file = dir.filePath(QString::fromLatin1(languages[i]) + QStringLiteral(".png"));
            const TraceRun r = trace({"--preset", "Zavrelo 1", "--ticks", "400", "--language", languages[i], "--window", file});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.err, QByteArray());
            // Both pictures are brought to one pixel format, so that differing() compares colours
            // alone. A file that cannot be read stays a null image through the conversion and is
            // caught on the next line.
            pictures[i] = QImage(file).convertToFormat(QImage::Format_RGB32);
            QVERIFY(!pictures[i].isNull());
        }
        // differing() reads the same coordinates from both pictures, so they must have the same
        // size before it is called.
        QCOMPARE(pictures[1].size(), pictures[0].size());
        const PixelRect view = pixelsFromTwips(viewTwips);
        // Counts the pixels that differ in a rectangle, each unequal pair adding 1. The rectangle
        // must lie within the pictures, as pixel() has no valid answer outside them.
        const auto differing = [&](int left, int top, int width, int height) {
            int count = 0;
            for (int y = top; y < top + height; ++y)
                for (int x = left; x < left + width; ++x)
                    count += pictures[0].pixel(x, y) != pictures[1].pixel(x, y);
            return count;
        };
        QCOMPARE(differing(view.left, view.top, view.width, view.height), 0);
        // The left column of labels and the buttons' row.
        QVERIFY(differing(0, 0, view.left, view.height) > 0);
        // The strip runs from the lower edge of the plot to the bottom of the picture, hence the
        // height less the plot's top and height.
        QVERIFY(differing(view.left, view.top + view.height, view.width, pictures[0].height() - view.top - view.height) > 0);
    }

    void pictureThatCannotBeWritten()
    {
        const TraceRun r = trace({"--preset", "Crash", "--png", "/nonexistent-folder/run.png"});
        // A well-formed command that fails in its work exits with 1, which keeps it apart from the
        // 2 of bad usage.
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(r.err.contains("cannot write '/nonexistent-folder/run.png'"));
    }

    void ignoresTheUserLocale_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("trace") << QStringList{"--preset", "Zavrelo 3", "--ticks", "400"};
        QTest::addRow("armed state") << QStringList{"--armed", "--preset", "Guadagno < 0"};
    }

    void ignoresTheUserLocale()
    {
        QFETCH(QStringList, args);
        // A machine without the locale skips the test: the tool would then fall back to the C
        // locale and the comparison would pass without showing anything.
        if (!test::ItalianCLocale().active())
            QSKIP("no it_IT.UTF-8 locale to run the tool under");
        const TraceRun plain = trace(args, withLocale("C"));
        const TraceRun italian = trace(args, withLocale(test::ItalianCLocale::name()));
        QCOMPARE(plain.exitCode, 0);
        QCOMPARE(italian.exitCode, 0);
        // Makes sure that the output holds a decimal point at all. The Italian locale writes 1.5
        // as 1,5, which in the table would also split one field into two.
        QVERIFY(plain.out.contains('.'));
        QCOMPARE(italian.out, plain.out);
        QCOMPARE(italian.err, QByteArray());
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display; QImage works without
// one. The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TraceToolTest)
#include "test_trace_tool.moc"
