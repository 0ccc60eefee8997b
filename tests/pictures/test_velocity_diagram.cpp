// SPDX-License-Identifier: GPL-3.0-or-later

// The velocity diagram against the run's own numbers: the lengths written beside the arrows are
// the speeds the monitor and the encounter report, the turn is the encounter's, the arrows lie
// where the layout puts the velocities, to one scale; without a fly-by the diagram says why there
// is no "after" and draws none.

#include "drawn_texts.h"
#include "language.h"
#include "picture_texts.h"
#include "pixels.h"
#include "presets.h"
#include "velocity_diagram.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

using namespace zavrelo;
using namespace zavrelo::test;

Q_DECLARE_METATYPE(zavrelo::RunState)

namespace {

RunState preset(const char* title) { return armedRun(presetTexts(presetFor(title))); }

RunState with(RunState s, Parameter p, double value)
{
    setParameter(s, p, value);
    return s;
}

const QSize diagramSize(1000, 800);

QStringList textsOf(const RunRecord& run, const QLocale& locale)
{
    ChartOptions options;
    options.locale = locale;
    QStringList texts;
    for (const DrawnText& t : drawnTexts(diagramSize, 1.0, [&](QPainter& p) {
             drawVelocityDiagram(p, QRectF(QPointF(0, 0), QSizeF(diagramSize)), run, options);
         }))
        texts << t.text;
    return texts;
}

} // namespace

class VelocityDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); }
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void numbersOfTheRun_data()
    {
        QTest::addColumn<RunState>("armed");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("why"); // the start of the sentence without an "after", empty for a fly-by
        QTest::addColumn<QString>("whyInEnglish");
        QTest::addRow("Zavrelo 1, a gain") << preset("Zavrelo 1") << 1000 << QString() << QString();
        QTest::addRow("Guadagno < 0, a loss") << preset("Guadagno < 0") << 1000 << QString() << QString();
        QTest::addRow("Zavrelo 3 cell, a loop")
            << with(with(preset("Zavrelo 3"), Parameter::SondaX, 215), Parameter::SondaVelY, 0.44) << 2000 << QString()
            << QString();
        QTest::addRow("fast out of a kick at close range, |u| not kept")
            << with(with(with(preset("Zavrelo 1"), Parameter::SondaX, 480), Parameter::SondaY, 400), Parameter::SondaVelX, 0.5)
            << 1000 << QString() << QString();
        QTest::addRow("Crash") << preset("Crash") << 1000 << "Schianto al tick 221:" << "Crash at tick 221:";
        QTest::addRow("a miss") << with(preset("Zavrelo 1"), Parameter::SondaVelY, 0) << 1000 << "Mancato:" << "Miss:";
        QTest::addRow("Orbita, still inside") << preset("Orbita") << 1000 << "Al tick 1000, l'ultimo,"
                                              << "At tick 1000, the last,";
        QTest::addRow("Zavrelo 1 cut short inside") << preset("Zavrelo 1") << 200 << "Al tick 200, l'ultimo,"
                                                    << "At tick 200, the last,";
    }

    void numbersOfTheRun()
    {
        QFETCH(RunState, armed);
        QFETCH(int, ticks);
        QFETCH(QString, why);
        QFETCH(QString, whyInEnglish);
        const RunRecord run = recordRun(armed, ticks);
        const Encounter& e = run.encounter;
        // Each language with its locale, and Italian also with another locale's numbers.
        const struct {
            Language language;
            QLocale locale;
            QString why, after, notKept;
        } languages[] = {
            {Language::Italian, QLocale::c(), why, "«dopo»", "non conserva |u| esattamente"},
            {Language::Italian, QLocale(QLocale::Italian, QLocale::Italy), why, "«dopo»", "non conserva |u| esattamente"},
            {Language::English, QLocale(QLocale::English, QLocale::UnitedKingdom), whyInEnglish, "“after”",
             "keeps |u| only nearly"},
        };
        for (const auto& [language, locale, why, after, notKept] : languages) {
            installLanguage(*QCoreApplication::instance(), language);
            const QStringList texts = textsOf(run, locale);
            const QString joined = texts.join('\n');
            const auto has = [&](const QString& text) {
                QVERIFY2(texts.contains(text), qPrintable(text + " not in:\n" + joined));
            };
            has("|V| = " + speedText(std::fabs(armed.planet_vel), locale));
            has("|v| = " + speedText(std::hypot(armed.sonda_vel_x, armed.sonda_vel_y), locale));
            has("|u| = " + speedText(std::hypot(armed.sonda_vel_x - armed.planet_vel, armed.sonda_vel_y), locale));
            if (why.isEmpty()) {
                QCOMPARE(outcomeName(e.outcome), outcomeName(Outcome::Flyby));
                // The monitor's last speed and the encounter's own relative speed after the exit.
                has("|v′| = " + speedText(run.samples.back().mod_vel, locale));
                has("|u′| = " + speedText(e.relSpeedExit, locale));
                has(turnText(e.turn, locale));
                const QString gain = speedText(run.samples.back().mod_vel - std::hypot(armed.sonda_vel_x, armed.sonda_vel_y), locale);
                QVERIFY2(joined.contains(" = " + (gain.startsWith('-') ? gain : "+" + gain) + ". "), qPrintable(joined));
                // Where the one-tick step changed |u| visibly, the sentence says so.
                const bool kept = speedText(e.relSpeedEnter, locale) == speedText(e.relSpeedExit, locale);
                QCOMPARE(kept, !QByteArray(QTest::currentDataTag()).contains("not kept"));
                QCOMPARE(joined.contains(notKept), !kept);
            } else {
                QVERIFY(!joined.contains("|v′| ="));
                QVERIFY(!joined.contains("|u′| ="));
                QVERIFY2(joined.contains(why) && joined.contains(after), qPrintable(joined));
            }
        }
    }

    // Numbers out of range: the sentence says so, and nothing is drawn to a scale.
    void numbersOutOfRange()
    {
        const RunRecord run = recordRun(with(preset("Zavrelo 1"), Parameter::SondaVelX, 1e200), 100);
        QCOMPARE(outcomeName(run.encounter.outcome), outcomeName(Outcome::Ended));
        const QStringList texts = textsOf(run, QLocale::c());
        QVERIFY(texts.filter(QRegularExpression("^Fuori scala al tick 1: .*«dopo»")).size() == 1);
        QCOMPARE(texts.filter(QRegularExpression("^\\|")), QStringList());
    }

    // The arrows where the layout puts the velocities, all on the plot at one scale: V dark, v′
    // in the speed's colour, u′ in the relative speed's.
    void arrowsToScale_data() { numbersOfTheRun_data(); }

    void arrowsToScale()
    {
        QFETCH(RunState, armed);
        QFETCH(int, ticks);
        QFETCH(QString, why);
        const RunRecord run = recordRun(armed, ticks);
        const QImage image = velocityDiagramImage(run, diagramSize);
        const VelocityDiagramLayout l = layoutVelocityDiagram(QRectF(QPointF(0, 0), QSizeF(diagramSize)), run);
        const EncounterVelocities& v = run.velocities;
        const QPointF planet = l.at(v.planet, 0), before = l.at(v.beforeX, v.beforeY);
        for (QPointF tip : {l.origin, planet, before})
            QVERIFY(l.plot.contains(tip));
        QCOMPARE(l.hasAfter, why.isEmpty());
        // Some pixel of a line near a point along it.
        const auto lineNear = [&](QPointF from, QPointF to, double t, QColor colour) {
            const QPointF at = from + (to - from) * t;
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy)
                    if (near(logicalPixel(image, at.x() + dx, at.y() + dy), colour, 40))
                        return true;
            return false;
        };
        if (std::fabs(v.planet) > 0)
            QVERIFY(lineNear(l.origin, planet, 0.4, QColor(0x20, 0x20, 0x20)));
        if (l.hasAfter) {
            const QPointF after = l.at(v.afterX, v.afterY);
            QVERIFY(l.plot.contains(after));
            QVERIFY(lineNear(l.origin, after, 0.4, speedColour()));
            QVERIFY(lineNear(planet, after, 0.4, relativeSpeedColour()));
            // One scale: the lengths drawn are the speeds times it.
            QVERIFY(std::fabs(QLineF(l.origin, after).length() - std::hypot(v.afterX, v.afterY) * l.scale) < 1e-6);
            QVERIFY(std::fabs(QLineF(planet, after).length() - run.encounter.relSpeedExit * l.scale) < 1e-6);
        }
    }
};

QTEST_MAIN(VelocityDiagramTest)
#include "test_velocity_diagram.moc"
