// SPDX-License-Identifier: GPL-3.0-or-later

// The chart pane: the velocity diagram below the chart, beside it where the pane is wide, and only
// a line about it where the text is too large for both; the file holds both, each as drawn alone.

#include "drawn_texts.h"
#include "map_chart_view.h"
#include "presets.h"
#include "velocity_diagram.h"

#include <QApplication>
#include <QTest>

using namespace zavrelo;

namespace {

RunRecord startUpRun() { return recordRun(armedRun(presetTexts(presetFor("Zavrelo 1"))), 1000); }

ChartOptions startUpOptions()
{
    ChartOptions options;
    options.presetTitle = "Zavrelo 1";
    return options;
}

} // namespace

class TestMapChartView : public QObject {
    Q_OBJECT

private slots:
    void arrangement_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("fontPixels");
        QTest::addColumn<QString>("where");
        QTest::addRow("the desktop's column") << QSizeF(470, 700) << 12.0 << "below";
        QTest::addRow("a wide pane") << QSizeF(1100, 700) << 12.0 << "beside";
        QTest::addRow("a projector's column") << QSizeF(530, 710) << 20.0 << "none";
        QTest::addRow("a projector's chart made large") << QSizeF(1024, 710) << 20.0 << "beside";
        QTest::addRow("wide but the text too large") << QSizeF(700, 400) << 20.0 << "none";
    }

    void arrangement()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, fontPixels);
        QFETCH(QString, where);
        const QRectF area(QPointF(10, 20), size);
        const auto [chart, diagram] = MapChartView::chartAndDiagram(area, fontPixels);
        QVERIFY(area.contains(chart));
        if (where == "none") {
            QVERIFY(diagram.isEmpty());
            QVERIFY(chart.height() < area.height()); // a line under it for the hint
            return;
        }
        QVERIFY(area.contains(diagram));
        QVERIFY(!chart.intersects(diagram));
        if (where == "beside") {
            QCOMPARE(chart.right(), diagram.left());
            QCOMPARE(diagram.height(), area.height());
            QVERIFY(chart.width() > diagram.width());
        } else {
            QCOMPARE(chart.bottom(), diagram.top());
            QCOMPARE(diagram.width(), area.width());
            QVERIFY(chart.height() > diagram.height());
        }
    }

    // The file: the chart at the size asked, the diagram in a square beside it, each the same to
    // the pixel as drawn on its own.
    void fileHoldsChartAndDiagram()
    {
        MapChartView view;
        const RunRecord run = startUpRun();
        view.setRun(run, startUpOptions());
        const QImage image = view.image(QSize(1200, 800));
        QCOMPARE(image.size(), QSize(2000, 800));
        QCOMPARE(image.copy(0, 0, 1200, 800), encounterChartImage(run, QSize(1200, 800), 1.0, startUpOptions()));
        QCOMPARE(image.copy(1200, 0, 800, 800), velocityDiagramImage(run, QSize(800, 800), 1.0, startUpOptions()));
    }

    // On the screen: the diagram under the chart at the desktop's text size; at a projector's,
    // the line that says how to see it.
    void diagramOnScreen_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<bool>("diagram");
        QTest::addRow("desktop") << 12.0 << true;
        QTest::addRow("projector") << 20.0 << false;
    }

    void diagramOnScreen()
    {
        QFETCH(double, minimum);
        QFETCH(bool, diagram);
        MapChartView view;
        view.resize(530, 710);
        view.setTextSize({minimum, 1.0});
        view.setRun(startUpRun(), startUpOptions());
        QStringList texts;
        for (const DrawnText& t : drawnTexts(view.size(), 1.0, [&](QPainter& p) { view.render(&p); }))
            texts << t.text;
        const QString joined = texts.join('\n');
        QVERIFY(joined.contains(QStringLiteral("Velocità della sonda tick per tick")));
        QCOMPARE(joined.contains(QStringLiteral("Diagramma delle velocità — «Zavrelo 1»")), diagram);
        QCOMPARE(joined.contains(QStringLiteral("Diagramma delle velocità: doppio clic qui.")), !diagram);
    }
};

QTEST_MAIN(TestMapChartView)
#include "test_map_chart_view.moc"
