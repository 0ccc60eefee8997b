// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-trace --worksheet, read back as a teacher's printer would get it: two A4 pages, the
// questions with the scenario's numbers on the first, the answers on the second; and every number
// of an answer checked against what zavrelo-trace and zavrelo-map compute for the scenario, or for
// the changed scenario the answer names.

#include "presets.h"
#include "program_run.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using zavrelo::test::ProgramRun;
using zavrelo::test::runProgram;

namespace {

const QString trace = QStringLiteral(ZAVRELO_TRACE_PATH);
const QString mapTool = QStringLiteral(ZAVRELO_MAP_PATH);
const QString pdftotext = QStringLiteral(ZAVRELO_PDFTOTEXT);

QStringList presetArguments(const char* title)
{
    QStringList args;
    for (const std::string& text : zavrelo::presetTexts(zavrelo::presetFor(title)))
        args << QString::fromStdString(text);
    return args;
}

// The preset's texts with some changed: {index, text}.
QStringList changedPreset(const char* title, std::initializer_list<std::pair<int, QString>> changes)
{
    QStringList args = presetArguments(title);
    for (const auto& [index, text] : changes)
        args[index] = text;
    return args;
}

// A number as the worksheet writes it, "1,36", read back.
double italian(const QString& text) { return QString(text).replace(u',', u'.').toDouble(); }

struct Csv {
    QStringList header;
    std::vector<QStringList> rows;
    QString at(std::size_t row, const QString& column) const { return rows.at(row).value(header.indexOf(column)); }
    double number(std::size_t row, const QString& column) const { return at(row, column).toDouble(); }
};

Csv csvOf(const ProgramRun& run)
{
    Csv csv;
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return csv;
    csv.header = lines.front().split(u',');
    for (qsizetype i = 1; i < lines.size(); ++i)
        csv.rows.push_back(lines[i].split(u','));
    return csv;
}

// One CSV row per tick of the scenario, as zavrelo-trace prints it.
Csv traced(const QStringList& texts, int ticks = 2000)
{
    return csvOf(runProgram(trace, QStringList{"--ticks", QString::number(ticks), "--"} + texts));
}

// The map's cells of the scenario along one parameter, with a second axis of two rows.
Csv mapped(const QStringList& texts, const QString& axis, const QString& other)
{
    return csvOf(runProgram(mapTool, QStringList{"--x", axis, "--y", other, "--csv", "-", "--"} + texts));
}

bool crashes(const Csv& run)
{
    for (std::size_t i = 0; i < run.rows.size(); ++i)
        if (run.at(i, "crash") == "1")
            return true;
    return false;
}

// The run's final speed less its first, as the answers print it.
QString speedGained(const Csv& run)
{
    return QString::number(run.number(run.rows.size() - 1, "mod_vel") - run.number(0, "mod_vel"), 'f', 2);
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The worksheet's text, page by page, its "fi" ligatures spelt out and its lines joined.
    QStringList pages(const QStringList& scenario)
    {
        const QString pdf = m_dir.filePath(QStringLiteral("scheda.pdf"));
        QFile::remove(pdf);
        const ProgramRun written = runProgram(trace, QStringList{"--worksheet", pdf} + scenario);
        if (written.exitCode != 0 || !written.err.isEmpty()) {
            qWarning("%s", written.err.constData());
            return {};
        }
        const ProgramRun text = runProgram(pdftotext, {pdf, "-"});
        QStringList pages = QString::fromUtf8(text.out).normalized(QString::NormalizationForm_KC).split(u'\f');
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }

    QString answers(const char* preset, const QStringList& more = {})
    {
        const QStringList both = pages(QStringList{"--preset", preset} + more);
        return both.size() == 2 ? both[1] : QString();
    }

    static QRegularExpressionMatch find(const QString& text, const QString& pattern)
    {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
        if (!m.hasMatch())
            qWarning("'%s' not found in: %s", qPrintable(pattern), qPrintable(text));
        return m;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (pdftotext.isEmpty())
            QSKIP("pdftotext not found; run scripts/install-deps");
    }

    // Two pages: the scenario's title, the name line, its eight numbers and its questions; then
    // the same questions with their answers.
    void twoPages_data()
    {
        QTest::addColumn<QStringList>("scenario");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        for (const zavrelo::Preset& preset : zavrelo::presets()) {
            const QString title = QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
            const QStringList texts = presetArguments(title.toUtf8().constData());
            QTest::addRow("%s", qPrintable(title)) << QStringList{"--preset", title} << QStringLiteral("«%1»").arg(title) << texts;
        }
        // A preset's texts given one by one are that preset; any other texts are a scenario of one's own.
        QTest::addRow("Crash's texts") << (QStringList{"--"} + presetArguments("Crash")) << "«Crash»" << presetArguments("Crash");
        const QStringList own = changedPreset("Zavrelo 1", {{4, "420"}});
        QTest::addRow("a scenario of one's own") << (QStringList{"--"} + own) << "scenario personalizzato" << own;
    }
    void twoPages()
    {
        QFETCH(QStringList, scenario);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        const QStringList both = pages(scenario);
        QCOMPARE(both.size(), 2);
        QVERIFY2(both[0].startsWith("Scheda per la classe — " + title), qPrintable(both[0].left(80)));
        QVERIFY(both[0].contains("Nome e cognome"));
        for (const char* label : {"Pianeta: massa", "Pianeta: sfera infl.", "Sonda: X iniziale", "Sonda: vel. Y"})
            QVERIFY2(both[0].contains(label), label);
        for (const QString& text : texts)
            QVERIFY2(both[0].contains(u' ' + text + u' '), qPrintable(text));
        QVERIFY2(both[1].startsWith("Risposte — " + title), qPrintable(both[1].left(80)));
        // Each question of the first page comes back on the second, followed by its answer.
        const QRegularExpression numbered(QStringLiteral(R"((?:^| )(\d)\. ([A-Z][^?]+\?))"));
        int questions = 0;
        for (const QRegularExpressionMatch& m : numbered.globalMatch(both[1])) {
            QVERIFY2(both[0].contains(m.captured(0).trimmed()), qPrintable(m.captured(0)));
            ++questions;
        }
        QVERIFY(questions >= 1);
    }

    // The same scenario gives the same bytes, run after run: no clock in the file. (Qt orders the
    // fonts by a hash table, whose seed make docs fixes as this does.)
    void sameBytesEachTime()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        QByteArray files[2];
        for (QByteArray& bytes : files) {
            const QString pdf = m_dir.filePath(QStringLiteral("stessa.pdf"));
            QCOMPARE(runProgram(trace, {"--preset", "Orbita", "--worksheet", pdf}, env).exitCode, 0);
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
            QVERIFY(file.remove());
            QTest::qWait(1100); // a second apart, as a clock would tell them
        }
        QVERIFY(files[0].startsWith("%PDF-"));
        QVERIFY(files[0] == files[1]);
    }

    // "Crash" is avoided by starting 14 units further left (a fly-by with +87%) or 212 further right:
    // the starts the answer names do not crash, one unit nearer still does.
    void crashAvoided()
    {
        const QString text = answers("Crash");
        QVERIFY(find(text, QStringLiteral("entra nella sfera al tick 141 e si schianta al tick 221")).hasMatch());
        for (const QString& side : {QStringLiteral("sinistra"), QStringLiteral("destra")}) {
            const QRegularExpressionMatch m = find(
                text, QStringLiteral(R"(Partendo (\d+) unità più a %1 \(X iniziale (\d+)\): sorvolo con un guadagno dell?'? ?(\d+)%)").arg(side));
            QVERIFY(m.hasMatch());
            const int offset = (side == "sinistra" ? -1 : 1) * m.captured(1).toInt();
            const int x = m.captured(2).toInt();
            QCOMPARE(x, 350 + offset);
            const Csv there = traced(changedPreset("Crash", {{4, QString::number(x)}}));
            QVERIFY(!crashes(there));
            QCOMPARE(there.at(there.rows.size() - 1, "gain"), m.captured(3) + u'%');
            QVERIFY(crashes(traced(changedPreset("Crash", {{4, QString::number(x - offset / std::abs(offset))}}))));
        }
        QVERIFY(text.contains("Partendo 14 unità più a sinistra (X iniziale 336)"));
    }

    // In English: the same two pages in English words, numbers with a decimal point, and the
    // answers' claims checked against the runs they name as the Italian ones are.
    void inEnglish()
    {
        const QStringList both = pages({"--preset", "Crash", "--language", "en"});
        QCOMPARE(both.size(), 2);
        QVERIFY2(both[0].startsWith("Worksheet for the class — “Crash”"), qPrintable(both[0].left(80)));
        for (const char* text : {"Name ", "The scenario's numbers", "Planet: mass", "Planet: sphere", "Probe: start X",
                                 "Probe: vel. Y", "How far must the probe's start (start X) move to avoid the crash?"})
            QVERIFY2(both[0].contains(text), text);
        QVERIFY2(both[1].startsWith("Answers — “Crash”"), qPrintable(both[1].left(80)));
        for (const QString& page : both)
            QVERIFY2(!page.contains(QRegularExpression("\\d,\\d")), qPrintable(page));
        QVERIFY(find(both[1], QStringLiteral("enters the sphere at tick 141 and crashes at tick 221")).hasMatch());
        for (const QString& side : {QStringLiteral("left"), QStringLiteral("right")}) {
            const QRegularExpressionMatch m = find(
                both[1], QStringLiteral(R"(Starting (\d+) units further %1 \(start X (\d+)\): fly-by with a gain of (\d+)%)").arg(side));
            QVERIFY(m.hasMatch());
            const int offset = (side == "left" ? -1 : 1) * m.captured(1).toInt();
            QCOMPARE(m.captured(2).toInt(), 350 + offset);
            const Csv there = traced(changedPreset("Crash", {{4, m.captured(2)}}));
            QVERIFY(!crashes(there));
            QCOMPARE(there.at(there.rows.size() - 1, "gain"), m.captured(3) + u'%');
        }
        const QRegularExpressionMatch orbit = find(answers("Orbita", {"--language", "en"}),
                                                   QStringLiteral(R"(from vel\. Y (\d\.\d\d) on \(with (\d\.\d\d) it stays inside\))"));
        QVERIFY(orbit.hasMatch());
        QCOMPARE(orbit.captured(1), QStringLiteral("1.36"));
        QCOMPARE(orbit.captured(2), QStringLiteral("1.35"));
    }

    // "Orbita" leaves the sphere with vel. Y 1.36 and with no slower one from its own 1 up.
    void orbitLeaves()
    {
        const QRegularExpressionMatch m = find(answers("Orbita"), QStringLiteral(R"(da vel\. Y (\d,\d\d) \(con (\d,\d\d) resta dentro\))"));
        QVERIFY(m.hasMatch());
        const double leaves = italian(m.captured(1));
        QCOMPARE(m.captured(1), QStringLiteral("1,36"));
        QCOMPARE(italian(m.captured(2)), leaves - 0.01);
        const int below = int(std::lround((leaves - 1.0) * 100));
        const Csv slower = mapped(presetArguments("Orbita"), QStringLiteral("sonda_vel_y=1:%1:%2").arg(leaves - 0.01).arg(below),
                                  QStringLiteral("sonda_y=250:251:2"));
        QCOMPARE(slower.rows.size(), std::size_t(2 * below));
        for (std::size_t i = 0; i < slower.rows.size(); ++i)
            QCOMPARE(slower.at(i, "outcome"), QStringLiteral("captured"));
        const Csv at = mapped(presetArguments("Orbita"), QStringLiteral("sonda_vel_y=%1:%2:2").arg(leaves).arg(leaves + 0.01),
                              QStringLiteral("sonda_y=250:251:2"));
        QCOMPARE(at.at(0, "outcome"), QStringLiteral("flyby"));
    }

    // The numbered examples gain more speed than "Zavrelo 1" and a smaller percentage.
    void speedsAgainstTheFirst_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("gained");
        QTest::addRow("Zavrelo 2") << "Zavrelo 2" << "1,48";
        QTest::addRow("Zavrelo 3") << "Zavrelo 3" << "1,29";
    }
    void speedsAgainstTheFirst()
    {
        QFETCH(QString, preset);
        QFETCH(QString, gained);
        const QRegularExpressionMatch m = find(answers(preset.toUtf8().constData()),
                                               QStringLiteral(R"(guadagna \+(\d,\d\d) contro \+(\d,\d\d), ma parte a (\d,\d\d) invece che a (\d,\d\d))"));
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1), gained);
        const Csv own = traced(presetArguments(preset.toUtf8().constData()));
        const Csv first = traced(presetArguments("Zavrelo 1"));
        QCOMPARE(italian(m.captured(1)), speedGained(own).toDouble());
        QCOMPARE(italian(m.captured(2)), speedGained(first).toDouble());
        QCOMPARE(m.captured(3).replace(u',', u'.'), own.at(0, "speed"));
        QCOMPARE(m.captured(4).replace(u',', u'.'), first.at(0, "speed"));
    }

    // "Zavrelo 1" passes behind the planet; the nearest start that passes in front loses speed.
    void firstPassesBehind()
    {
        const QString text = answers("Zavrelo 1");
        const QRegularExpressionMatch closest = find(text, QStringLiteral(R"(^.*Dietro: al massimo avvicinamento \(tick (\d+), a (\d+) unità dal centro\))"));
        QVERIFY(closest.hasMatch());
        const Csv cell = mapped(presetArguments("Zavrelo 1"), "sonda_x=400:401:2", "sonda_y=100:101:2");
        QCOMPARE(closest.captured(1), cell.at(0, "closest_tick"));
        QCOMPARE(closest.captured(2).toDouble(), std::round(cell.number(0, "closest")));
        const QRegularExpressionMatch other = find(
            text, QStringLiteral(R"(Partendo (\d+) unità più a sinistra \(X iniziale (\d+)\) la sonda passa davanti al pianeta: la velocità passa da 1,00 a (\d,\d\d))"));
        QVERIFY(other.hasMatch());
        const Csv there = traced(changedPreset("Zavrelo 1", {{4, other.captured(2)}}));
        QCOMPARE(other.captured(3).replace(u',', u'.'), there.at(there.rows.size() - 1, "speed"));
        // At its closest approach the probe is on the side the planet moves to, its left.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < there.rows.size(); ++i)
            if (there.number(i, "d") < there.number(nearest, "d"))
                nearest = i;
        QVERIFY(there.number(nearest, "dot_x") < there.number(nearest, "planet_x"));
        const Csv start = traced(presetArguments("Zavrelo 1"));
        std::size_t own = 0;
        for (std::size_t i = 1; i < start.rows.size(); ++i)
            if (start.number(i, "d") < start.number(own, "d"))
                own = i;
        QVERIFY(start.number(own, "dot_x") > start.number(own, "planet_x"));
    }

    void gainZeroTurns()
    {
        const QString text = answers("Guadagno 0");
        const QRegularExpressionMatch m = find(text, QStringLiteral(R"(gira di (\d+)°, ma la velocità passa da 1,00 a 1,00)"));
        QVERIFY(m.hasMatch());
        const Csv cell = mapped(presetArguments("Guadagno 0"), "sonda_x=200:201:2", "sonda_y=250:251:2");
        QCOMPARE(m.captured(1).toDouble(), std::round(cell.number(0, "turn")));
        const QRegularExpressionMatch moving = find(text, QStringLiteral(R"(con velocità del pianeta -1, la stessa partenza dà sorvolo con un guadagno del (\d+)%)"));
        QVERIFY(moving.hasMatch());
        const Csv run = traced(changedPreset("Guadagno 0", {{2, "-1"}}));
        QCOMPARE(run.at(run.rows.size() - 1, "gain"), moving.captured(1) + u'%');
    }

    void lossBelowZero()
    {
        const QRegularExpressionMatch m = find(answers("Guadagno < 0"), QStringLiteral(R"(da (\d,\d\d) a (\d,\d\d) \(-(\d,\d\d)\): una perdita del (\d+)%)"));
        QVERIFY(m.hasMatch());
        const Csv run = traced(presetArguments("Guadagno < 0"));
        const std::size_t last = run.rows.size() - 1;
        QCOMPARE(m.captured(1).replace(u',', u'.'), run.at(0, "speed"));
        QCOMPARE(m.captured(2).replace(u',', u'.'), run.at(last, "speed"));
        QCOMPARE(u'-' + m.captured(3).replace(u',', u'.'), speedGained(run));
        QCOMPARE(u'-' + m.captured(4) + u'%', run.at(last, "gain"));
    }

    // "Orbita in mov" seen from the planet is "Orbita" started half a unit further.
    void movingOrbitSeenFromThePlanet()
    {
        const QRegularExpressionMatch m = find(answers("Orbita in mov"),
                                               QStringLiteral(R"(partita da X (\d+,\d) e vel\. X (-?\d,\d) .* coincidono entro (\d,\d+))"));
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1), QStringLiteral("700,5"));
        const Csv moving = traced(presetArguments("Orbita in mov"), 3000);
        const Csv still = traced(changedPreset("Orbita in mov", {{2, "0"}, {4, m.captured(1).replace(u',', u'.')},
                                                                {6, m.captured(2).replace(u',', u'.')}}), 3000);
        QCOMPARE(moving.rows.size(), std::size_t(3000));
        QCOMPARE(still.rows.size(), std::size_t(3000));
        double apart = 0;
        for (std::size_t i = 0; i < 3000; ++i)
            apart = std::max(apart, std::abs(moving.number(i, "d") - still.number(i, "d")));
        QCOMPARE(m.captured(3), QString::number(apart, 'f', 4).replace(u'.', u','));
        QVERIFY(apart < 0.001);
    }
};

QTEST_GUILESS_MAIN(WorksheetTest)
#include "test_worksheet.moc"
