// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line conventions all our programs share, read in the process: texts that begin with a
// minus sign, the two forms of an option's value, "--", and arguments that keep their bytes. What
// the programs print for help, version and bad usage is tested on the programs themselves.

#include "command_line.h"
#include "option_values.h"
#include "presets.h"
#include "scale_argument.h"
#include "scenario_arguments.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace zavrelo;

namespace {

// Builds small command lines in memory and checks what the shared reader makes of them: the status
// it returns, the texts and option values it keeps, the usage and help it writes. Three helper
// types derive from CommandLine: one turns a list of byte arrays into argv, the other two declare
// options on top of it. Helpers that interpret a value, such as wholeNumberOption, fileOption and
// scenarioArguments, are called after a read that returned no status, because they work on what
// that read stored. Data-driven tests make a fresh object for each row, so nothing carries over
// between rows.
const QString ticks = QStringLiteral("ticks");
const QString armed = QStringLiteral("armed");

// A command line of the test, read from a list of arguments.
struct TestCommandLine : CommandLine {
    using CommandLine::CommandLine;

    // Hides the inherited read, which takes argc and argv. The pointers borrow from args only for
    // this call: wholeNumberOption passes a temporary list and asks for the value afterwards, so
    // whatever read keeps has to outlive args. An empty result means the program goes on; a number
    // is the status to exit with, 2 for bad usage.
    std::optional<int> read(const QList<QByteArray>& args)
    {
        // The braces make a vector of one element, the program's name, which stands as argument 0
        // just as in main.
        std::vector<const char*> argv{program().c_str()};
        for (const QByteArray& arg : args)
            argv.push_back(arg.constData());
        // C promises a null pointer after the last argument, so argv has one entry more than the
        // count passed below. For --ticks 7 that is four pointers and a count of 3.
        argv.push_back(nullptr);
        return CommandLine::read(int(args.size()) + 1, argv.data());
    }
};

// A program with a scenario, one option with a value and one without.
struct DemoCommandLine : TestCommandLine {
    // The scenario is added before the options, the same order in which the expected usage line
    // shows --preset, --ticks and --armed.
    DemoCommandLine() : TestCommandLine("demo", QStringLiteral("A program of the test."))
    {
        addScenario(*this);
        // The third argument names the value, and that is what makes Qt treat the option as taking
        // one; --armed below has none and is a flag.
        addOption(QCommandLineOption(ticks, QStringLiteral("Ticks."), QStringLiteral("N")));
        addOption(QCommandLineOption(armed, QStringLiteral("Armed.")));
    }
};

// A tool that needs its scenario and one option, whose value name sets how wide a column Qt's
// help leaves the descriptions.
struct ToolCommandLine : TestCommandLine {
    // A length of 1 gives the usage line its plain "--ticks N"; helpKeepsEachTitleOnOneLine passes
    // up to 60 to push the descriptions to the right.
    explicit ToolCommandLine(int valueNameLength = 1) : TestCommandLine("tool", QStringLiteral("A tool of the test."))
    {
        // Required changes the usage from two optional bracketed parts to one group in
        // parentheses, preset or texts.
        addScenario(*this, Presence::Required);
        // This QString constructor repeats the character, so a length of 3 names the value NNN.
        addOption(QCommandLineOption(ticks, QStringLiteral("Ticks."), QString(valueNameLength, u'N')), Presence::Required);
        addOption(QCommandLineOption(armed, QStringLiteral("Armed.")));
    }
};

// Copies each string by its length and without decoding, so bytes that are not UTF-8 compare as
// they are.
QList<QByteArray> bytes(const std::vector<std::string>& texts)
{
    QList<QByteArray> list;
    for (const std::string& text : texts)
        list << QByteArray::fromStdString(text);
    return list;
}

// A preset's eight texts, the preset chosen by its title.
QList<QByteArray> presetBytes(const char* title)
{
    const ParameterTexts texts = presetTexts(presetFor(title));
    // The two iterators select the vector's range constructor, which copies all the texts; they
    // are not taken as a list of two strings.
    return bytes({texts.begin(), texts.end()});
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the rows for the slot of the
// same name. A failed QCOMPARE or QVERIFY returns from the slot, so the lines after it may rely on
// what it checked.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // An argument that begins with a minus sign is a text when it reads as a negative number,
    // otherwise an option (here an unknown one: bad usage).
    void negativeNumbers_data()
    {
        QTest::addColumn<QByteArray>("argument");
        // True expects the argument back as the only text, false expects status 2.
        QTest::addColumn<bool>("number");

        QTest::addRow("-1") << QByteArray("-1") << true;
        QTest::addRow("-1.5") << QByteArray("-1.5") << true;
        QTest::addRow("-.5") << QByteArray("-.5") << true;
        QTest::addRow("-2e3") << QByteArray("-2e3") << true;
        // A blank or tab between sign and digits does not turn the argument into an option.
        QTest::addRow("blank after the sign") << QByteArray("- 5") << true;
        QTest::addRow("tab after the sign") << QByteArray("-\t5") << true;
        // The start decides: a digit after the sign is enough, whatever follows it.
        QTest::addRow("digit then letters") << QByteArray("-1abc") << true;
        // A point counts only with a digit after it, so "-.5" above is a text and this is not.
        QTest::addRow("minus and point") << QByteArray("-.") << false;
        QTest::addRow("letters") << QByteArray("-x") << false;
        QTest::addRow("exponent without digits before it") << QByteArray("-e5") << false;
        // The second minus makes this an option named 5, which the program does not have.
        QTest::addRow("two minus signs") << QByteArray("--5") << false;
    }

    void negativeNumbers()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, number);
        DemoCommandLine commandLine;
        // std::nullopt takes the type of the other branch, so both sides are std::optional<int>.
        QCOMPARE(commandLine.read({argument}), number ? std::nullopt : std::optional<int>(2));
        // There are texts to compare only when reading succeeded.
        if (number)
            QCOMPARE(bytes(commandLine.texts()), QList<QByteArray>{argument});
    }

    void goodCommandLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QList<QByteArray>>("texts");
        // The empty string cannot stand for "not given", because "--ticks=" gives the option with
        // an empty value. No row can therefore expect "-" as the value itself.
        QTest::addColumn<QByteArray>("ticksValue"); // "-" when --ticks is not given
        QTest::addColumn<bool>("armedSet");

        const QList<QByteArray> startUp{"100", "600", "-1", "150", "400", "100", "0", "1"};
        QTest::addRow("the start-up texts, -1 among them") << startUp << startUp << QByteArray("-") << false;
        QTest::addRow("negative numbers of every form")
            << QList<QByteArray>{"-0.5", "-.5", "-2e3", "- 5"} << QList<QByteArray>{"-0.5", "-.5", "-2e3", "- 5"}
            << QByteArray("-") << false;
        QTest::addRow("value after =") << QList<QByteArray>{"--ticks=7"} << QList<QByteArray>{} << QByteArray("7") << false;
        QTest::addRow("value as the next argument")
            << QList<QByteArray>{"--ticks", "7"} << QList<QByteArray>{} << QByteArray("7") << false;
        // The argument right after --ticks is its value even with a minus in front; the -1 after
        // that is a text again.
        QTest::addRow("a negative number as a value")
            << QList<QByteArray>{"--ticks", "-5", "-1"} << QList<QByteArray>{"-1"} << QByteArray("-5") << false;
        // --ticks takes the next argument without looking at it, so --armed is consumed as the
        // value and the flag stays unset.
        QTest::addRow("an option's name as a value")
            << QList<QByteArray>{"--ticks", "--armed"} << QList<QByteArray>{} << QByteArray("--armed") << false;
        // A single dash takes the whole name; -ticks is not split into the letters t, i, c, k, s.
        QTest::addRow("one dash") << QList<QByteArray>{"-ticks", "7", "-armed"} << QList<QByteArray>{} << QByteArray("7") << true;
        QTest::addRow("empty value") << QList<QByteArray>{"--ticks="} << QList<QByteArray>{} << QByteArray("") << false;
        // Taking out the options and their values leaves the texts in their order: 1, -2, 4.
        QTest::addRow("options among the texts")
            << QList<QByteArray>{"1", "--armed", "-2", "--ticks", "3", "4"} << QList<QByteArray>{"1", "-2", "4"}
            << QByteArray("3") << true;
        // The first "--" is dropped and everything after it is a text, known option names and a
        // second "--" included. The --armed before it still counts.
        QTest::addRow("-- ends the options")
            << QList<QByteArray>{"--armed", "--", "--ticks", "-x", "--"} << QList<QByteArray>{"--ticks", "-x", "--"}
            << QByteArray("-") << true;
        QTest::addRow("a lone minus is a text") << QList<QByteArray>{"-"} << QList<QByteArray>{"-"} << QByteArray("-") << false;
        // Neither \xff\xe9 nor a lone \xe9 is valid UTF-8. Decoding them to a QString and encoding
        // them again would put replacement characters in their place, so this row fails if the
        // bytes take that path.
        QTest::addRow("bytes that are not UTF-8")
            << QList<QByteArray>{"\xff\xe9", "--ticks=\xe9", "sfera \xc3\xa0"} << QList<QByteArray>{"\xff\xe9", "sfera \xc3\xa0"}
            << QByteArray("\xe9") << false;
    }

    void goodCommandLines()
    {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QList<QByteArray>, texts);
        QFETCH(QByteArray, ticksValue);
        QFETCH(bool, armedSet);
        DemoCommandLine commandLine;
        // No status means that the program may go on and the accessors below have something to
        // answer from.
        QCOMPARE(commandLine.read(args), std::nullopt);
        QCOMPARE(bytes(commandLine.texts()), texts);
        // isSet tells an option given with an empty value from one not given at all; the value
        // alone would not.
        QCOMPARE(commandLine.isSet(ticks), ticksValue != "-");
        if (ticksValue != "-")
            QCOMPARE(QByteArray::fromStdString(commandLine.value(ticks)), ticksValue);
        QCOMPARE(commandLine.isSet(armed), armedSet);
    }

    // What the program is told is bad usage; the programs' own tests check the words.
    void badCommandLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addRow("unknown option") << QList<QByteArray>{"--speed", "max"};
        QTest::addRow("unknown option with one dash") << QList<QByteArray>{"-x"};
        // Nothing follows --ticks, so there is no argument to take as its value; the text before
        // it does not help.
        QTest::addRow("value missing at the end") << QList<QByteArray>{"1", "--ticks"};
        QTest::addRow("a value for a flag") << QList<QByteArray>{"--armed=yes"};
        // A value makes this bad usage; it must not be read as a plain request for help.
        QTest::addRow("help takes no value") << QList<QByteArray>{"--help=all"};
        // The second one does not override the first, and mixing the two forms of value makes no
        // difference.
        QTest::addRow("an option twice") << QList<QByteArray>{"--ticks", "1", "--ticks=2"};
        // One dash and two name the same option, and repeating the same value is no excuse.
        QTest::addRow("an option twice, one dash and two") << QList<QByteArray>{"-ticks", "1", "--ticks", "1"};
        QTest::addRow("a flag twice") << QList<QByteArray>{"--armed", "1", "-armed"};
        // The short and the long name belong to one option, so this counts as help given twice,
        // and the result is 2 instead of the help.
        QTest::addRow("help by both its names") << QList<QByteArray>{"-h", "--help"};
    }

    void badCommandLines()
    {
        QFETCH(QList<QByteArray>, args);
        DemoCommandLine commandLine;
        QCOMPARE(commandLine.read(args), std::optional<int>(2));
    }

    void usageLineFromTheOptions()
    {
        QCOMPARE(DemoCommandLine().usage(),
                 std::string("usage: demo [--preset PRESET] [--ticks N] [--armed] "
                             "[MASSA X VEL SFERA SONDA_X SONDA_Y VEL_X VEL_Y]"));
    }

    // Required options and texts show without brackets; the texts stand as the alternative to
    // the preset.
    void usageLineShowsWhatIsRequired()
    {
        QCOMPARE(ToolCommandLine().usage(),
                 std::string("usage: tool (--preset PRESET | MASSA X VEL SFERA SONDA_X SONDA_Y VEL_X VEL_Y) --ticks N "
                             "[--armed]"));
        // A plain CommandLine will do here, since usage can be asked for without reading any
        // arguments.
        CommandLine textsOnly("texts", QStringLiteral("Texts alone."));
        textsOnly.addText(QStringLiteral("A"), QStringLiteral("The first."));
        textsOnly.addText(QStringLiteral("B"), QStringLiteral("The second."));
        QCOMPARE(textsOnly.usage(), std::string("usage: texts [A B]"));
        // The line is made anew at each call: the same object said [A B] before this and says A B
        // after it.
        textsOnly.requireTexts();
        QCOMPARE(textsOnly.usage(), std::string("usage: texts A B"));
    }

    // Qt wraps the help at blanks; it never wraps at one within a preset's title, whatever the
    // width of the column the option names leave, down to the narrowest.
    void helpKeepsEachTitleOnOneLine()
    {
        // Each extra letter in the value's name shifts the description column, so over sixty
        // widths the wrapping falls at different blanks.
        for (int length = 1; length <= 60; ++length) {
            const QString help = QString::fromStdString(ToolCommandLine(length).help());
            const QStringList lines = help.split(u'\n');
            for (const Preset& preset : presets()) {
                const QString title = QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
                // The blank before and the comma or point after mark the title's full extent, so
                // it is not found as a mere part of a longer one. If "Orbita in mov" were broken
                // after its first word, no single line would match.
                const bool whole = std::any_of(lines.begin(), lines.end(), [&title](const QString& line) {
                    return line.contains(u' ' + title + u',') || line.contains(u' ' + title + u'.');
                });
                QVERIFY2(whole, qPrintable(title + QStringLiteral(" is cut in:\n") + help));
            }
        }
    }

    // A count's value: the whole number or the sentence for bad usage.
    void wholeNumberOption_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<long>("least");
        QTest::addColumn<long>("most");
        // Rows with an error put 0 here as a filler; the test then expects no number at all.
        QTest::addColumn<long>("number");    // when read
        QTest::addColumn<QByteArray>("error"); // empty when read
        // With this as the upper limit and 0 as the lower one, the sentence leaves out "from ...
        // to ...", because the range excludes no whole number.
        const long largest = std::numeric_limits<long>::max();
        QTest::addRow("in range") << QByteArray("7") << 1L << 10L << 7L << QByteArray();
        QTest::addRow("least") << QByteArray("1") << 1L << 10L << 1L << QByteArray();
        QTest::addRow("most") << QByteArray("10") << 1L << 10L << 10L << QByteArray();
        QTest::addRow("zero of every whole number") << QByteArray("0") << 0L << largest << 0L << QByteArray();
        QTest::addRow("below")
            << QByteArray("0") << 1L << 10L << 0L << QByteArray("--ticks wants a whole number of ticks from 1 to 10, not '0'");
        // One above the limit is refused, not cut down to 10.
        QTest::addRow("above")
            << QByteArray("11") << 1L << 10L << 0L << QByteArray("--ticks wants a whole number of ticks from 1 to 10, not '11'");
        QTest::addRow("negative, every whole number")
            << QByteArray("-5") << 0L << largest << 0L << QByteArray("--ticks wants a whole number of ticks, not '-5'");
        // Twenty digits do not fit a long. The value is refused with the usual sentence and is
        // neither wrapped round nor replaced by the largest long.
        QTest::addRow("beyond long") << QByteArray("99999999999999999999") << 0L << largest << 0L
                                     << QByteArray("--ticks wants a whole number of ticks, not '99999999999999999999'");
        QTest::addRow("letters after")
            << QByteArray("12x") << 1L << 100L << 0L << QByteArray("--ticks wants a whole number of ticks from 1 to 100, not '12x'");
        // strtol would accept a plus sign, and a leading blank as in the next row; this option
        // takes digits alone.
        QTest::addRow("plus sign")
            << QByteArray("+3") << 1L << 100L << 0L << QByteArray("--ticks wants a whole number of ticks from 1 to 100, not '+3'");
        QTest::addRow("blank first")
            << QByteArray(" 3") << 1L << 100L << 0L << QByteArray("--ticks wants a whole number of ticks from 1 to 100, not ' 3'");
        QTest::addRow("empty")
            << QByteArray("") << 0L << largest << 0L << QByteArray("--ticks wants a whole number of ticks, not ''");
    }

    void wholeNumberOption()
    {
        QFETCH(QByteArray, value);
        QFETCH(long, least);
        QFETCH(long, most);
        QFETCH(long, number);
        QFETCH(QByteArray, error);
        DemoCommandLine commandLine;
        // The form with = carries every value of the table as it stands, the empty one and the one
        // with a leading blank included. Reading succeeds even for bad numbers, as their check
        // comes later.
        QCOMPARE(commandLine.read({"--ticks=" + value}), std::nullopt);
        std::string problem;
        // The qualified name is needed: inside the class, the slot of the same name hides the
        // function.
        const std::optional<long> read = zavrelo::wholeNumberOption(commandLine, ticks, least, most, "ticks", problem);
        QCOMPARE(read, error.isEmpty() ? std::optional<long>(number) : std::nullopt);
        // On success this also checks that no sentence was left in problem.
        QCOMPARE(QByteArray::fromStdString(problem), error);
    }

    // Three outcomes are kept apart: no result and a sentence for an empty name, the name when
    // there is one, and an empty string when the option was not given.
    void fileOptions()
    {
        DemoCommandLine commandLine;
        QCOMPARE(commandLine.read({"--ticks="}), std::nullopt);
        std::string problem;
        QCOMPARE(fileOption(commandLine, ticks, problem), std::nullopt);
        QCOMPARE(problem, std::string("--ticks needs a file name"));
        DemoCommandLine given;
        QCOMPARE(given.read({"--ticks", "-"}), std::nullopt);
        // The same problem string is passed again, and its content is not compared here; the
        // result alone tells success.
        QCOMPARE(fileOption(given, ticks, problem), std::optional<std::string>("-"));
        DemoCommandLine notGiven;
        QCOMPARE(notGiven.read({}), std::nullopt);
        // An empty string is a valid answer meaning "no file", unlike the empty optional above,
        // which means bad usage.
        QCOMPARE(fileOption(notGiven, ticks, problem), std::optional<std::string>(""));

        QCOMPARE(sameFileProblem({{"png", "a"}, {"window", "b"}, {"chart", "c"}}), std::string());
        // Two empty names are two options not given, so they do not clash.
        QCOMPARE(sameFileProblem({{"png", ""}, {"window", ""}, {"chart", "c"}}), std::string());
        QCOMPARE(sameFileProblem({{"png", "a"}, {"window", "b"}, {"chart", "b"}}),
                 std::string("--window and --chart name the same file"));
        // All three are equal and only the first pair, in the order of the list, is named.
        QCOMPARE(sameFileProblem({{"png", "b"}, {"window", "b"}, {"chart", "b"}}),
                 std::string("--png and --window name the same file"));
        // The equal names are not neighbours, so comparing each entry with just the next one would
        // miss them.
        QCOMPARE(sameFileProblem({{"png", "a"}, {"window", "b"}, {"chart", "a"}}),
                 std::string("--png and --chart name the same file"));
    }

    void scenario_data()
    {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QList<QByteArray>>("texts"); // empty: no scenario
        // Rows of eight texts leave this empty too: texts that are typed in do not name a preset.
        QTest::addColumn<QByteArray>("preset");       // the id of the preset named; empty for none
        QTest::addColumn<QByteArray>("error");

        const QList<QByteArray> crash = presetBytes("Crash");
        // The title ends in "mov" and the id in "moto", so neither can be worked out from the
        // other and both have to be known.
        const QList<QByteArray> moving = presetBytes("Orbita in mov");
        const QList<QByteArray> eight{"1", "2", "-3", "4", "5", "6", "7", "8"};
        // Every unknown name gets this same ending, with the ids in a fixed order; adding or
        // renaming a preset changes it.
        const QByteArray known = ": the presets are zavrelo-1, zavrelo-2, zavrelo-3, guadagno-zero, "
                                 "guadagno-negativo, orbita, orbita-in-moto, crash (or their titles)";
        QTest::addRow("preset by title") << QList<QByteArray>{"--preset", "Crash"} << true << crash << QByteArray("crash")
                                         << QByteArray();
        QTest::addRow("preset by id") << QList<QByteArray>{"--preset", "crash"} << true << crash << QByteArray("crash")
                                      << QByteArray();
        QTest::addRow("title with blanks") << QList<QByteArray>{"--preset", "Orbita in mov"} << true << moving
                                           << QByteArray("orbita-in-moto") << QByteArray();
        QTest::addRow("its id") << QList<QByteArray>{"--preset", "orbita-in-moto"} << true << moving
                                << QByteArray("orbita-in-moto") << QByteArray();
        QTest::addRow("title with <") << QList<QByteArray>{"--preset", "Guadagno < 0"} << true
                                      << presetBytes("Guadagno < 0")
                                      << QByteArray("guadagno-negativo") << QByteArray();
        QTest::addRow("preset with =") << QList<QByteArray>{"--preset=Crash"} << false << crash << QByteArray("crash")
                                       << QByteArray();
        // The third text is -3, which has to pass the reader as a number before the eight are
        // counted.
        QTest::addRow("eight texts") << eight << true << eight << QByteArray() << QByteArray();
        QTest::addRow("nothing, not required") << QList<QByteArray>{} << false << QList<QByteArray>{} << QByteArray()
                                               << QByteArray();
        QTest::addRow("nothing, required") << QList<QByteArray>{} << true << QList<QByteArray>{} << QByteArray()
                                           << QByteArray("expected 8 parameter texts, got 0");
        // mid(1) drops the first text and leaves seven. The scenario is optional here, but texts
        // once begun must be complete.
        QTest::addRow("seven texts") << eight.mid(1) << false << QList<QByteArray>{} << QByteArray()
                                     << QByteArray("expected 8 parameter texts, got 7");
        // The clash is reported ahead of the count; otherwise the single text would give "got 1".
        QTest::addRow("preset and texts") << QList<QByteArray>{"--preset", "Crash", "1"} << false << QList<QByteArray>{}
                                          << QByteArray() << QByteArray("give either --preset or the eight parameter texts, not both");
        QTest::addRow("unknown preset") << QList<QByteArray>{"--preset", "Zavrelo 9"} << false << QList<QByteArray>{}
                                        << QByteArray() << QByteArray("unknown preset 'Zavrelo 9'") + known;
        // Names must match letter for letter, in titles and, as the next row shows, in ids.
        QTest::addRow("title in another case") << QList<QByteArray>{"--preset", "CRASH"} << false << QList<QByteArray>{}
                                               << QByteArray() << QByteArray("unknown preset 'CRASH'") + known;
        QTest::addRow("id in another case") << QList<QByteArray>{"--preset", "Zavrelo-1"} << false << QList<QByteArray>{}
                                            << QByteArray() << QByteArray("unknown preset 'Zavrelo-1'") + known;
        // An empty name is still a preset asked for, so it is unknown, not absent, even where none
        // is required.
        QTest::addRow("empty") << QList<QByteArray>{"--preset", ""} << false << QList<QByteArray>{} << QByteArray()
                               << QByteArray("unknown preset ''") + known;
    }

    void scenario()
    {
        QFETCH(QList<QByteArray>, args);
        QFETCH(bool, required);
        QFETCH(QList<QByteArray>, texts);
        QFETCH(QByteArray, preset);
        QFETCH(QByteArray, error);
        DemoCommandLine commandLine;
        // Reading succeeds in every row, the wrong ones included: the number of texts and the
        // preset's name are judged by scenarioArguments.
        QCOMPARE(commandLine.read(args), std::nullopt);
        const ScenarioArguments scenario = scenarioArguments(commandLine, required);
        QCOMPARE(QByteArray::fromStdString(scenario.error), error);
        // An empty list in the row means that no scenario is expected, so this also checks that an
        // error comes without texts.
        QCOMPARE(scenario.texts.has_value(), !texts.isEmpty());
        if (scenario.texts)
            QCOMPARE(bytes({scenario.texts->begin(), scenario.texts->end()}), texts);
        // The id is copied by its length, without relying on a zero byte at its end. A null preset
        // becomes the empty array that the rows use for none.
        QCOMPARE(scenario.preset ? QByteArray(scenario.preset->id.data(), qsizetype(scenario.preset->id.size())) : QByteArray(),
                 preset);
    }

    // The scale of the window: the quarter steps from 1 to 4 and "fit", nothing else.
    void windowScale_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("factor");
        QTest::addRow("1") << QByteArray("1") << true << false << 1.0;
        QTest::addRow("2") << QByteArray("2") << true << false << 2.0;
        QTest::addRow("1.25") << QByteArray("1.25") << true << false << 1.25;
        // The number counts, not its spelling: the extra zero still gives 3.75.
        QTest::addRow("3.750") << QByteArray("3.750") << true << false << 3.75;
        QTest::addRow("4") << QByteArray("4") << true << false << 4.0;
        // With "fit" the factor is a neutral 1.
        QTest::addRow("fit") << QByteArray("fit") << true << true << 1.0;
        QTest::addRow("0.75") << QByteArray("0.75") << false << false << 0.0;
        // This is a quarter step but lies above 4; the next row lies within the limits but between
        // two steps.
        QTest::addRow("4.25") << QByteArray("4.25") << false << false << 0.0;
        QTest::addRow("1.1") << QByteArray("1.1") << false << false << 0.0;
        QTest::addRow("-2") << QByteArray("-2") << false << false << 0.0;
        QTest::addRow("+2") << QByteArray("+2") << false << false << 0.0;
        // strtod would read this as 2, and would take the plus sign above and the leading blank
        // below as well; the scale accepts none of them.
        QTest::addRow("2e0") << QByteArray("2e0") << false << false << 0.0;
        QTest::addRow("1,5") << QByteArray("1,5") << false << false << 0.0;
        QTest::addRow(" 2") << QByteArray(" 2") << false << false << 0.0;
        QTest::addRow("2x") << QByteArray("2x") << false << false << 0.0;
        QTest::addRow("Fit") << QByteArray("Fit") << false << false << 0.0;
        QTest::addRow("empty") << QByteArray("") << false << false << 0.0;
        QTest::addRow("a point alone") << QByteArray(".") << false << false << 0.0;
        QTest::addRow("inf") << QByteArray("inf") << false << false << 0.0;
    }
    void windowScale()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(bool, fit);
        QFETCH(double, factor);
        const std::optional<WindowScale> scale = readWindowScale(text.toStdString());
        QCOMPARE(scale.has_value(), valid);
        // Rows that are not valid hold fillers for fit and factor, so these are compared only when
        // there is a scale.
        if (scale) {
            QCOMPARE(scale->fit, fit);
            QCOMPARE(scale->factor, factor);
        }
    }
};

// No application object is created, so tests added here cannot count on
// QCoreApplication::instance().
QTEST_APPLESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
