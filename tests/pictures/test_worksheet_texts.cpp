// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's questions and answers in English say what the Italian ones say: the same
// numbers, which worksheet_test checks against zavrelo-trace and zavrelo-map, written with a
// decimal point, and the same sides, directions and outcomes; and the answers' own claims hold
// for the runs they name.

#include "language.h"
#include "presets.h"
#include "run_record.h"
#include "worksheet_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace zavrelo;

namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);
const QLocale british(QLocale::English, QLocale::UnitedKingdom);

std::vector<WorksheetQuestion> questionsIn(Language language, const ParameterTexts& texts)
{
    installLanguage(*QCoreApplication::instance(), language);
    return worksheetQuestions(texts, language == Language::English ? british : italian);
}

// Every number of a text, in the order written, sorted, with a decimal point.
QStringList numbers(QString text, QChar decimal)
{
    QStringList found;
    const QRegularExpression number(QStringLiteral("[-+]?\\d+(?:%1\\d+)?").arg(QRegularExpression::escape(decimal)));
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        found << m.captured().replace(decimal, u'.');
    found.sort();
    return found;
}

int count(const QString& text, const QString& word)
{
    return int(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption)));
}

ParameterTexts own()
{
    ParameterTexts texts = presetTexts(presetFor("Zavrelo 1"));
    texts[parameterIndex(Parameter::SondaX)] = "420";
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(zavrelo::ParameterTexts)

class WorksheetTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void sameAnswers_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        for (const Preset& preset : presets())
            QTest::addRow("%s", preset.title.data()) << presetTexts(preset);
        QTest::addRow("a scenario of one's own") << own();
        ParameterTexts missing = own();
        missing[parameterIndex(Parameter::SondaVelY)] = "0";
        QTest::addRow("a miss of one's own") << missing;
    }

    void sameAnswers()
    {
        QFETCH(ParameterTexts, texts);
        const std::vector<WorksheetQuestion> inItalian = questionsIn(Language::Italian, texts);
        const std::vector<WorksheetQuestion> inEnglish = questionsIn(Language::English, texts);
        QCOMPARE(inEnglish.size(), inItalian.size());
        QVERIFY(!inEnglish.empty());
        // The words that say which side, which way and what happened, each with its English.
        const std::pair<const char*, const char*> words[] = {
            {"dietro", "behind"}, {"davanti", "ahead"}, {"sinistra", "left"}, {"destra", "right"},
            {"perdita", "loss"}, {"guadagno", "gain"}, {"sorvolo", "fly-by"}, {"schianto", "crash"},
            {"mancato", "miss"}, {"opposta", "opposite"}};
        for (std::size_t i = 0; i < inEnglish.size(); ++i)
            for (const QString& part : {QStringLiteral("question"), QStringLiteral("answer")}) {
                const QString it = part == "question" ? inItalian[i].question : inItalian[i].answer;
                const QString en = part == "question" ? inEnglish[i].question : inEnglish[i].answer;
                QVERIFY2(en != it, qPrintable(en));
                QCOMPARE(numbers(en, u'.'), numbers(it, u','));
                QVERIFY2(!en.contains(QRegularExpression("\\d,\\d")), qPrintable(en));
                for (const auto& [italianWord, englishWord] : words)
                    QVERIFY2(count(en, englishWord) == count(it, italianWord),
                        qPrintable(QStringLiteral("%1 / %2 in:\n%3\n%4").arg(italianWord, englishWord, it, en)));
            }
    }

    // "Crash" avoided: the starts the English answer names do not crash, and their gains are those
    // of their runs.
    void crashAvoidedInEnglish()
    {
        const ParameterTexts crash = presetTexts(presetFor("Crash"));
        const QString answer = questionsIn(Language::English, crash).front().answer;
        QVERIFY2(answer.startsWith("As it is, the probe enters the sphere at tick 141 and crashes at tick 221."), qPrintable(answer));
        const QRegularExpression start(QStringLiteral(R"(Starting (\d+) units further (left|right) \(start X (\d+)\): fly-by with a gain of (\d+)%\.)"));
        int starts = 0;
        for (const QRegularExpressionMatch& m : start.globalMatch(answer)) {
            ++starts;
            const int offset = (m.captured(2) == "left" ? -1 : 1) * m.captured(1).toInt();
            QCOMPARE(m.captured(3).toInt(), 350 + offset);
            ParameterTexts moved = crash;
            moved[parameterIndex(Parameter::SondaX)] = m.captured(3).toStdString();
            const Encounter e = recordRun(armedRun(moved), defaultEncounterTicks).encounter;
            QCOMPARE(outcomeName(e.outcome), outcomeName(Outcome::Flyby));
            QCOMPARE(QString::number(std::lround(e.gain * 100)), m.captured(4));
        }
        QCOMPARE(starts, 2);
        QVERIFY(answer.contains("Starting 14 units further left (start X 336)"));
    }

    // "Orbita" leaves the sphere from vel. Y 1.36, in steps of 0.01.
    void orbitInEnglish()
    {
        const QString answer = questionsIn(Language::English, presetTexts(presetFor("Orbita"))).front().answer;
        QVERIFY2(answer.contains("trying vel. Y in steps of 0.01, the probe leaves the sphere from vel. Y 1.36 on (with 1.35 it "
                                 "stays inside)"),
            qPrintable(answer));
    }
};

QTEST_MAIN(WorksheetTextsTest)
#include "test_worksheet_texts.moc"
