// SPDX-License-Identifier: GPL-3.0-or-later

// The turn zavrelo-map reports for a cell against the turn added up tick by tick from the velocities
// zavrelo-trace writes for the same scenario: each tick's turn of the velocity relative to the
// planet, in (−180, 180] degrees, from the armed state to the exit.

#include "program_run.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using zavrelo::test::ProgramRun;

namespace {

const QString mapTool = QStringLiteral(ZAVRELO_MAP_PATH);
const QString traceTool = QStringLiteral(ZAVRELO_TRACE_PATH);

// The value of `name=` in the armed state that `zavrelo-trace --armed` prints.
double armedValue(const QByteArray& armed, const QByteArray& name)
{
    for (const QByteArray& line : armed.split('\n'))
        if (line.startsWith(name + '='))
            return line.mid(name.size() + 1).toDouble();
    return NAN;
}

} // namespace

class TurnFromTraceTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;
    const QProcessEnvironment env = zavrelo::test::withRuntimeFolder(runtime);

private slots:
    void mapTurnIsTheTicksSum_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("about"); // degrees, to a tenth
        QTest::addRow("Zavrelo 1, counter-clockwise") << QStringList{"100", "600", "-1", "150", "400", "100", "0", "1"} << 85.5;
        QTest::addRow("Guadagno < 0, clockwise")
            << QStringList{"200", "800", "-1.5", "150", "640", "180", "-1.2", "1.7"} << -65.0;
        QTest::addRow("Zavrelo 3 cell, a loop clockwise")
            << QStringList{"400", "800", "-1.5", "200", "215", "150", "-1", "0.44"} << -338.3;
        QTest::addRow("round a planet at rest, counter-clockwise")
            << QStringList{"400", "500", "0", "250", "200", "200", "1", "0"} << 233.3;
        QTest::addRow("no mass, no turn") << QStringList{"0", "600", "-1", "150", "400", "100", "0", "1"} << 0.0;
    }

    void mapTurnIsTheTicksSum()
    {
        QFETCH(QStringList, texts);
        QFETCH(double, about);
        // The scenario's own cell is the map's first: its axes start at the scenario's values.
        const QStringList axes{"--x", "sonda_x=" + texts[4] + ":" + QString::number(texts[4].toDouble() + 1) + ":2",
                               "--y", "sonda_y=" + texts[5] + ":" + QString::number(texts[5].toDouble() + 1) + ":2"};
        const ProgramRun map = zavrelo::test::runProgram(mapTool, texts + axes + QStringList{"--csv", "-"}, env);
        QCOMPARE(map.exitCode, 0);
        const QList<QByteArray> cell = map.out.split('\n').value(1).split(',');
        QCOMPARE(cell.size(), 13);
        QCOMPARE(cell[2], QByteArray("flyby"));
        const int exit = cell[4].toInt();
        const double turn = cell[12].toDouble();

        const ProgramRun armed = zavrelo::test::runProgram(traceTool, QStringList{"--armed"} + texts, env);
        QCOMPARE(armed.exitCode, 0);
        const double planetVel = armedValue(armed.out, "planet_vel");
        double ax = armedValue(armed.out, "sonda_vel_x") - planetVel, ay = armedValue(armed.out, "sonda_vel_y");
        QVERIFY(std::isfinite(ax) && std::isfinite(ay));

        const ProgramRun trace
            = zavrelo::test::runProgram(traceTool, QStringList{"--ticks", QString::number(exit)} + texts, env);
        QCOMPARE(trace.exitCode, 0);
        QList<QByteArray> rows = trace.out.split('\n');
        const QList<QByteArray> header = rows.takeFirst().split(',');
        const qsizetype vx = header.indexOf("sonda_vel_x"), vy = header.indexOf("sonda_vel_y");
        QVERIFY(vx > 0 && vy > 0);
        double sum = 0.0;
        int ticks = 0;
        for (const QByteArray& row : rows) {
            if (row.isEmpty())
                continue;
            const QList<QByteArray> f = row.split(',');
            // vel. Y is a single, written as the shortest text that reads back to it as a single.
            const double bx = f[vx].toDouble() - planetVel, by = double(f[vy].toFloat());
            sum += std::atan2((ax * by - ay * bx) + 0.0, ax * bx + ay * by) * 180.0 / std::numbers::pi;
            ax = bx;
            ay = by;
            ++ticks;
        }
        QCOMPARE(ticks, exit);
        QVERIFY2(std::fabs(turn - sum) < 1e-9, qPrintable(QStringLiteral("map %1, trace %2").arg(turn, 0, 'g', 17).arg(sum, 0, 'g', 17)));
        QVERIFY2(std::fabs(turn - about) < 0.05, cell[12].constData());
    }
};

QTEST_GUILESS_MAIN(TurnFromTraceTest)
#include "test_turn_from_trace.moc"
