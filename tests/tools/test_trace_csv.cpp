// SPDX-License-Identifier: GPL-3.0-or-later

// The trace's CSV against its definition, row by row: each number the shortest text of the model's
// value in its own precision, the readouts as the window writes them, a crash row's gaps. Columns
// keep their last text from row to row, so long runs of every preset check that none goes stale.

#include "design_size.h"
#include "presets.h"
#include "step.h"
#include "trace_csv.h"

#include <QTest>

#include <charconv>
#include <vector>

using namespace zavrelo;

Q_DECLARE_METATYPE(zavrelo::ParameterTexts)

namespace {

template <typename T>
QByteArray shortest(T value)
{
    char text[32];
    return QByteArray(text, int(std::to_chars(text, text + sizeof text, value).ptr - text));
}

QByteArray readout(double value, ReadoutPattern pattern)
{
    return QByteArray::fromStdString(formatReadout(value, pattern, "."));
}

// The fields a row must have, from the same physics the CSV was given.
QList<QByteArray> expectedRow(long tick, const PhysicsTick& t, const RunState& s)
{
    QList<QByteArray> row{QByteArray::number(qlonglong(tick)), shortest(t.planet.left), shortest(t.planet.top),
                          shortest(s.planet_x), shortest(t.d), t.inSphere ? "1" : "0", t.crashed ? "1" : "0"};
    if (t.crashed) {
        row << "" << "" << "" << "" << "" << "";
    } else {
        row << readout(t.d, ReadoutPattern::Integer) << readout(s.mod_vel, ReadoutPattern::TwoDecimals)
            << readout(t.speedGain, ReadoutPattern::Percent) << QByteArray::number(paletteNumber(t.dotColour))
            << shortest(t.dotX) << shortest(t.dotY);
    }
    row << shortest(s.sonda_vel_x) << shortest(s.sonda_vel_y) << shortest(s.mod_vel) << shortest(s.mod_vel_iniz)
        << shortest(relativeSpeed(s));
    return row;
}

} // namespace

class TraceCsvTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreTheirDefinition_data()
    {
        QTest::addColumn<ParameterTexts>("texts");
        for (const Preset& preset : presets())
            QTest::addRow("%s", preset.title.data()) << presetTexts(preset);
        // The planet's x passes 100000, whose shortest text is 1e+05, and other whole numbers.
        QTest::addRow("whole numbers with trailing zeros")
            << ParameterTexts{"100", "100010", "-1", "150", "100400", "1e5", "-10", "0"};
        QTest::addRow("huge numbers") << ParameterTexts{"1e300", "1e300", "-1e39", "1e39", "-1e300", "1e300", "1e300", "1e39"};
        QTest::addRow("tiny numbers") << ParameterTexts{"1e-300", "1e-300", "1e-40", "1e-40", "0", "-0", "5e-324", "1e-45"};
    }

    void rowsAreTheirDefinition()
    {
        QFETCH(ParameterTexts, texts);
        RunState state = designedArmedRun(texts);
        TraceCsv csv;
        QByteArray text;
        const auto takeText = [&csv, &text] {
            text += QByteArray(csv.text().data(), qsizetype(csv.text().size()));
            csv.clear();
        };
        std::vector<QList<QByteArray>> expected;
        for (long tick = 1; tick <= 3000; ++tick) {
            const PhysicsTick physics = advancePhysics(state);
            csv.add(tick, physics, state);
            expected.push_back(expectedRow(tick, physics, state));
            if (csv.full())
                takeText();
            if (physics.crashed || !physics.stateFinite)
                break;
        }
        takeText();

        QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.takeFirst(), QByteArray("tick,planet_left,planet_top,planet_x,d,inside,crash,dist,speed,gain,"
                                               "colour,dot_x,dot_y,sonda_vel_x,sonda_vel_y,mod_vel,mod_vel_iniz,rel_speed"));
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(std::size_t(lines.size()), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (lines[qsizetype(i)].split(',') != expected[i])
                QFAIL(qPrintable("tick " + QByteArray::number(qulonglong(i + 1)) + ": " + lines[qsizetype(i)]
                                 + "\n  expected " + expected[i].join(',')));
    }
};

QTEST_APPLESS_MAIN(TraceCsvTest)
#include "test_trace_csv.moc"
