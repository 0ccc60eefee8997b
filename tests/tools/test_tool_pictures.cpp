// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the tools write: zavrelo-map's map, zavrelo-trace's chart and its pictures of the
// window, drawn without a display, with their parts where the pictures' layouts put them.

#include "design_size.h"
#include "encounter_chart.h"
#include "folder_snapshot.h"
#include "map_computation.h"
#include "map_picture.h"
#include "offscreen_application.h"
#include "pixels.h"
#include "presets.h"
#include "program_run.h"
#include "velocity_diagram.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

const QString mapTool = QStringLiteral(ZAVRELO_MAP_PATH);
const QString trace = QStringLiteral(ZAVRELO_TRACE_PATH);
const QRectF pictureArea(QPointF(0, 0), QSizeF(toolPictureSize));

} // namespace

class ToolPicturesTest : public QObject {
    Q_OBJECT

    // The tools draw with Qt, which wants a runtime folder of its own.
    QTemporaryDir runtime;
    const QProcessEnvironment env = zavrelo::test::withRuntimeFolder(runtime);

    // Runs the program, which must write a PNG of the tools' size into a fresh folder; null if not.
    QImage picture(const QString& program, const QStringList& args)
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        const ProgramRun r = runProgram(program, QStringList(args).replaceInStrings(QStringLiteral("%png"), file), env);
        if (r.exitCode != 0 || !r.out.isEmpty() || !r.err.isEmpty()) {
            qWarning("exit %d, error output: %s", r.exitCode, r.err.constData());
            return {};
        }
        return QImage(file);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
    }

    // The start-up map: the colour bar of its legend, in percent, beside the cells, and the ring
    // around the scenario's own cell.
    void mapLegendAndScenarioPoint()
    {
        const QImage image = picture(mapTool, {"--preset", "Zavrelo 1", "--x", "sonda_x=0:1000:51", "--y",
                                               "sonda_vel_y=0.2:3:29", "--png", "%png"});
        QCOMPARE(image.size(), toolPictureSize);

        const MapRequest request{"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis("sonda_x=0:1000:51").axis,
                           *parseAxis("sonda_vel_y=0.2:3:29").axis, defaultEncounterTicks};
        const EncounterMap map = computeMap(request);
        const MapLayout l = layoutMap(pictureArea, map);
        QVERIFY(l.scale.low < 0 && l.scale.high > 1);
        for (double gain : {l.scale.low, l.scale.low / 2, 0.0, 1.0, l.scale.high}) {
            const double x = std::clamp(barX(l, gain), l.colourBar.left() + 3, l.colourBar.right() - 3);
            const QColor shown = logicalPixel(image, x, l.colourBar.center().y());
            QVERIFY2(near(shown, gainColour(l.scale, gain), 12), shown.name().toLatin1() + " for " + QByteArray::number(gain));
        }
        // The numbers of the bar: ink under it at 0 and at the top.
        const auto inkUnderBar = [&](double x) {
            const double y = l.colourBar.bottom() + 0.3 * l.fontPixels + 0.65 * l.fontPixels * 1.3;
            return inkBetween(image, x - 1.5 * l.fontPixels, x + 1.5 * l.fontPixels, y);
        };
        QVERIFY(inkUnderBar(barX(l, 0.0)));
        QVERIFY(inkUnderBar(barX(l, l.scale.high) - 1.5 * l.fontPixels));

        // The ring: dark on the circle around the start-up cell (sonda_x 400, sonda_vel_y 1), the
        // cell's own colour at its centre.
        QVERIFY(l.hasScenarioPoint);
        QCOMPARE(l.scenarioPoint, valuePoint(l, map, 400, 1));
        const QRectF cell = cellRect(l, map, {20, 8});
        QVERIFY(cell.contains(l.scenarioPoint));
        int dark = 0;
        for (double r = 0.3 * l.fontPixels; r < 1.2 * l.fontPixels; r += 0.5)
            dark += logicalPixel(image, l.scenarioPoint.x() + r, l.scenarioPoint.y()).lightness() < 60;
        QVERIFY(dark > 0);
        QVERIFY(near(logicalPixel(image, l.scenarioPoint.x(), l.scenarioPoint.y()), cellColour(l.scale, map.cell(20, 8)), 12));
    }

    // The chart of a known run: the speed and the relative speed before and after the encounter,
    // the distance below, the time inside the sphere shaded.
    void chartLinesAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("lastTick");
        QTest::addRow("start-up run") << "Zavrelo 1" << 2000 << 2000.0;
        QTest::addRow("Crash, ended by the crash") << "Crash" << 2000 << 221.0;
    }

    void chartLinesAtTheirPlaces()
    {
        QFETCH(QString, title);
        QFETCH(int, ticks);
        QFETCH(double, lastTick);
        const QImage image
            = picture(trace, {"--preset", title, "--ticks", QString::number(ticks), "--chart", "%png"});
        QCOMPARE(image.size(), toolPictureSize);

        const RunRecord run = recordRun(designedArmedRun(presetTexts(presetFor(title.toStdString()))), ticks);
        ChartOptions options;
        options.presetTitle = title.toStdString();
        const ChartLayout l = layoutChart(pictureArea, run, options);
        QCOMPARE(l.lastTick, lastTick);
        const auto check = [&](int tick, QColor colour, const QRectF& panel, double expectedY) {
            const auto [found, message] = lineAt(image, l.tickX(tick), colour, panel.top() + 2, panel.bottom() - 2,
                                                 expectedY, "tick " + QByteArray::number(tick));
            QVERIFY2(found, message);
        };
        const Encounter& e = run.encounter;
        const int before = e.enterTick / 2;
        const RunSample& first = run.samples[std::size_t(before - 1)];
        check(before, speedColour(), l.speedPanel, l.speedY(first.mod_vel));
        check(before, relativeSpeedColour(), l.speedPanel, l.speedY(first.relSpeed));
        check(before, distanceColour(), l.distancePanel, l.distanceY(first.d));
        if (e.exitTick != 0) {
            const int after = (e.exitTick + ticks) / 2;
            check(after, speedColour(), l.speedPanel, l.speedY(run.samples[std::size_t(after - 1)].mod_vel));
            check(after, relativeSpeedColour(), l.speedPanel, l.speedY(e.relSpeedExit));
        }
        const int inside = (e.enterTick + (e.exitTick != 0 ? e.exitTick : int(lastTick))) / 2;
        QCOMPARE(logicalPixel(image, l.tickX(inside), l.distancePanel.top() + 0.3 * l.distancePanel.height()),
                 insideColour());
    }

    // The velocity diagram of a run, with the chart's conventions: the tools' size, and the
    // arrows where the diagram's layout puts the run's velocities.
    void vectorsOfTheRun_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addRow("a fly-by") << "Zavrelo 1";
        QTest::addRow("a crash") << "Crash";
    }

    void vectorsOfTheRun()
    {
        QFETCH(QString, title);
        const QImage image = picture(trace, {"--preset", title, "--vectors", "%png"});
        QCOMPARE(image.size(), toolPictureSize);
        const RunRecord run = recordRun(designedArmedRun(presetTexts(presetFor(title.toStdString()))), 1000);
        ChartOptions options;
        options.presetTitle = title.toStdString();
        const VelocityDiagramLayout l = layoutVelocityDiagram(pictureArea, run, options);
        const EncounterVelocities& v = run.velocities;
        // V's arrow, dark, along x from the origin.
        const QPointF planet = l.at(v.planet, 0);
        const double y = l.origin.y();
        const auto [found, message] = lineAt(image, (l.origin.x() + planet.x()) / 2, QColor(0x20, 0x20, 0x20), y - 10, y + 10, y, "V");
        QVERIFY2(found, message);
        QCOMPARE(l.hasAfter, run.encounter.outcome == Outcome::Flyby);
    }

    // A picture that cannot be written changes nothing, and the chart says so as the plot view does.
    void chartThatCannotBeWritten()
    {
        const QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QStringList before = snapshot(dir.path());
        const QString target = dir.filePath(QStringLiteral("folder"));
        for (const char* option : {"--chart", "--vectors"}) {
            const ProgramRun r = runProgram(trace, {"--preset", "Crash", option, target}, env);
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.err, "zavrelo-trace: cannot write '" + target.toUtf8() + "': Is a directory\n");
            QCOMPARE(snapshot(dir.path()), before);
        }
    }

    // Both pictures of one run from one command.
    void plotViewAndChartTogether()
    {
        const QTemporaryDir dir;
        const QString plot = dir.filePath(QStringLiteral("plot.png")), chart = dir.filePath(QStringLiteral("chart.png"));
        const ProgramRun r = runProgram(trace, {"--preset", "Zavrelo 1", "--png", plot, "--chart", chart}, env);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(QImage(plot).size(), QSize(pixelsFromTwips(viewWidthTwips), pixelsFromTwips(viewHeightTwips)));
        QCOMPARE(QImage(chart).size(), toolPictureSize);
    }

    // The whole window after the run: as wide as the window, cut above the status bar, and showing
    // at the view's place exactly the plot view that --png saves of the same run.
    void wholeWindowHoldsThePlotView()
    {
        const QTemporaryDir dir;
        const QString plot = dir.filePath(QStringLiteral("plot.png")), window = dir.filePath(QStringLiteral("window.png"));
        const ProgramRun r = runProgram(trace, {"--preset", "Zavrelo 1", "--ticks", "430", "--png", plot, "--window", window}, env);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        const QImage windowImage(window), plotImage(plot);
        QCOMPARE(windowImage.width(), pixelsFromTwips(windowTwips.width));
        QVERIFY(windowImage.height() > plotImage.height());
        QVERIFY(windowImage.height() < pixelsFromTwips(windowTwips.height));
        const QRect view(QPoint(pixelsFromTwips(viewTwips.left), pixelsFromTwips(viewTwips.top)), plotImage.size());
        QCOMPARE(windowImage.copy(view).convertToFormat(QImage::Format_RGB32), plotImage.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(ToolPicturesTest)
#include "test_tool_pictures.moc"
