// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_texts.h"
#include "encounter_chart.h"
#include "language.h"
#include "picture_texts.h"
#include "pixels.h"
#include "presets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Records runs of named presets and checks the chart drawn from them, comparing pixels and texts
// of the picture with the places layoutChart gives for the same run. The two agree only if drawing
// and layout get the same area, run and options, so a test that uses both passes the same ones.
// Each function ending in _data fills the table of rows for the test it is named after. The
// installed language is state of the whole application: a test that needs another one installs it
// before asking for texts, and Italian comes back afterwards.
RunRecord presetRun(const char* title, int ticks) { return recordRun(armedRun(presetTexts(presetFor(title))), ticks); }

// In logical pixels: at a device pixel ratio of 2 the image is 2000 × 1400, while the layout is
// still computed for 1000 × 700.
const QSize chartSize(1000, 700);

} // namespace

// Qt Test finds the private slots through the meta-object, and runs init before and cleanup after
// every row of a test, not just once for each test.
class EncounterChartTest : public QObject {
    Q_OBJECT

private slots:
    // A painter used wrongly only warns: make that a failure.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }
    // Runs after a failed row too, so an English row cannot leave its language to the rows and
    // tests that follow.
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    // A gain in words: a loss is named as one, with no minus sign; one that rounds to 0% is no loss.
    // The locale writes the number, the language the words.
    void gainInWords_data()
    {
        QTest::addColumn<double>("gain");
        // This is the name of the locale that writes the number. The language of the words is the
        // column "speaking", an enumerator carried as an int and turned back with
        // Language(speaking).
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("speaking");
        QTest::addRow("gain") << 1.19845 << "it_IT" << "un guadagno del 120%" << int(Language::Italian);
        QTest::addRow("loss") << -0.77048 << "it_IT" << "una perdita del 77%" << int(Language::Italian);
        // -0.4% rounds to 0, so the choice between gain and loss has to follow the rounded number,
        // not the sign of the input.
        QTest::addRow("loss rounding to nothing") << -0.004 << "it_IT" << "un guadagno dello 0%" << int(Language::Italian);
        // An American locale with Italian words: the phrase has to follow the installed language,
        // not the locale.
        QTest::addRow("none") << 0.0 << "en_US" << "un guadagno dello 0%" << int(Language::Italian);
        // 87.49% rounds to 87, "ottantasette", so the article is elided before the vowel. The
        // article depends on the rounded number as it is read aloud.
        QTest::addRow("eighty-seven, read with a vowel") << 0.8749 << "it_IT" << "un guadagno dell'87%" << int(Language::Italian);
        QTest::addRow("eight hundred") << 8.04 << "it_IT" << "un guadagno dell'804%" << int(Language::Italian);
        QTest::addRow("one") << 0.012 << "it_IT" << "un guadagno dell'1%" << int(Language::Italian);
        QTest::addRow("eleven") << -0.11 << "it_IT" << "una perdita dell'11%" << int(Language::Italian);
        // 18 is "diciotto" and takes "del", though 1 and 11 start with the same digit and take
        // "dell'": the first digit alone cannot settle the article.
        QTest::addRow("eighteen, read with a consonant") << 0.18 << "it_IT" << "un guadagno del 18%" << int(Language::Italian);
        QTest::addRow("eighty, a loss") << -0.8 << "it_IT" << "una perdita dell'80%" << int(Language::Italian);
        QTest::addRow("English, a gain") << 1.19845 << "en_GB" << "a gain of 120%" << int(Language::English);
        QTest::addRow("English, a loss") << -0.77048 << "en_GB" << "a loss of 77%" << int(Language::English);
        QTest::addRow("English, a loss rounding to nothing") << -0.004 << "en_GB" << "a gain of 0%" << int(Language::English);
        QTest::addRow("English, eighty-seven") << 0.8749 << "en_GB" << "a gain of 87%" << int(Language::English);
    }

    void gainInWords()
    {
        QFETCH(double, gain);
        QFETCH(QString, language);
        QFETCH(QString, words);
        QFETCH(int, speaking);
        installLanguage(*QCoreApplication::instance(), Language(speaking));
        const QString phrase = gainPhrase(gain, QLocale(language));
        QCOMPARE(phrase.startsWith(QStringLiteral("un guadagno del -")), false);
        QCOMPARE(phrase, words);
    }

    // The start-up run: speed 1 before the encounter and 2.2 after it, the relative speed the same
    // on both sides, the distance falling to the encounter and rising after it.
    void linesAtTheirPlaces_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addRow("2000 ticks") << 2000;
        // The panels are less than 1000 pixels wide, so more than 100 ticks share each pixel
        // column.
        QTest::addRow("100000 ticks, many to a pixel") << 100000;
    }

    void linesAtTheirPlaces()
    {
        QFETCH(int, ticks);
        const RunRecord run = presetRun("Zavrelo 1", ticks);
        const QImage image = encounterChartImage(run, chartSize);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        // Inside the panels' frames, which are nearly as dark as the distance line.
        const auto check = [&](double tick, QColor colour, const QRectF& panel, double expectedY) {
            // lineAt looks for the colour in the tick's column, between the two heights given, and
            // compares what it finds with the expected height.
            const auto [found, message] = lineAt(image, l.tickX(tick), colour, panel.top() + 2, panel.bottom() - 2,
                                                 expectedY, "tick " + QByteArray::number(tick));
            // A failure here returns from the lambda only: it is recorded, and the checks after it
            // still run.
            QVERIFY2(found, message);
        };
        // Tick 1500 or 75000, well past the exit at tick 350, where the speeds have settled.
        const double after = ticks * 0.75;
        check(after, speedColour(), l.speedPanel, l.speedY(2.2));
        check(after, relativeSpeedColour(), l.speedPanel, l.speedY(run.encounter.relSpeedExit));
        // The two relative speeds are compared as heights on the chart, so they may differ by less
        // than a pixel, not by a fixed amount of speed.
        QVERIFY(std::fabs(l.speedY(run.encounter.relSpeedEnter) - l.speedY(run.encounter.relSpeedExit)) < 1.0);
        // At 100000 ticks the 192 ticks from the entry at 158 to the exit at 350 take less than
        // two pixels, so these early ticks could not be told apart.
        if (ticks == 2000) {
            check(100, speedColour(), l.speedPanel, l.speedY(1.0));
            check(100, relativeSpeedColour(), l.speedPanel, l.speedY(run.encounter.relSpeedEnter));
            // Samples start at tick 1, so tick 50 is at index 49 and tick 250, inside the sphere,
            // at index 249.
            check(50, distanceColour(), l.distancePanel, l.distanceY(run.samples[49].d));
            check(250, distanceColour(), l.distancePanel, l.distanceY(run.samples[249].d));
        }
        QCOMPARE(l.lastTick, double(ticks));
    }

    // Time inside the sphere is shaded, with the entry and the exit marked at their ticks.
    void insideShadedBetweenEntryAndExit()
    {
        const RunRecord run = presetRun("Zavrelo 1", 2000);
        const QImage image = encounterChartImage(run, chartSize);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        // The height has to miss the distance line and the labels at all three ticks below, or
        // their ink would be read instead of the background.
        const double y = l.distancePanel.top() + 0.3 * l.distancePanel.height();
        QCOMPARE(logicalPixel(image, l.tickX(250), y), insideColour());
        QCOMPARE(logicalPixel(image, l.tickX(100), y), QColor(Qt::white));
        QCOMPARE(logicalPixel(image, l.tickX(500), y), QColor(Qt::white));
        // The ticks of the entry and of the exit. The marks are dashed, so the test counts
        // matching rows down the panel and asks for more than 20, not for an unbroken line; the
        // tolerance of 40 admits softened edges.
        for (int tick : {158, 350}) {
            int dashes = 0;
            for (double yy = l.distancePanel.top(); yy < l.distancePanel.bottom(); yy += 1)
                dashes += near(logicalPixel(image, l.tickX(tick), yy), QColor(0x60, 0x60, 0x60), 40);
            QVERIFY2(dashes > 20, QByteArray::number(tick));
        }
    }

    // A crash ends the chart at its tick.
    void crashEndsTheChart()
    {
        const RunRecord run = presetRun("Crash", 2000);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        // 2000 ticks were asked for, but the run stops at the crash. The axis ends there as well,
        // so tick 221 falls on the right edge and no empty time follows it.
        QCOMPARE(l.lastTick, 221.0);
        QCOMPARE(l.tickX(221), l.speedPanel.right());
        // Drawn at twice the pixels, while the layout above stays in logical units and still gives
        // the places to look at.
        const QImage image = encounterChartImage(run, chartSize, 2.0);
        QCOMPARE(image.size(), chartSize * 2);
        const std::optional<double> y
            = colourHeight(image, l.tickX(100), speedColour(), l.speedPanel.top(), l.speedPanel.bottom());
        // An empty result means the colour was not found in that column; it is tested first, so
        // the value is read only when there is one.
        QVERIFY(y && std::fabs(*y - l.speedY(run.samples[99].mod_vel)) < 2.0);
    }

    // A captured probe swings through hundreds of ticks to each pixel: every column is filled from
    // the least to the greatest speed of its ticks, and nothing beyond.
    void manyTicksDrawTheirBand()
    {
        const RunRecord run = presetRun("Orbita", 100000);
        // The rest relies on a capture: a probe that left the sphere would settle to one speed and
        // draw a line instead of a band.
        QCOMPARE(run.encounter.outcome, Outcome::Captured);
        const QImage image = encounterChartImage(run, chartSize);
        const ChartLayout l = layoutChart(QRectF(QPointF(0, 0), QSizeF(chartSize)), run);
        for (double x : {l.speedPanel.left() + 0.3 * l.speedPanel.width(), l.speedPanel.left() + 0.6 * l.speedPanel.width()}) {
            // Ticks belong to a column when their x rounds down to it, so the least and greatest
            // speeds below are those of the ticks falling in this one pixel column.
            const int column = int(std::floor(x));
            double lo = 1e9, hi = -1e9;
            for (const RunSample& s : run.samples)
                if (int(std::floor(l.tickX(s.tick))) == column) {
                    lo = std::min(lo, s.mod_vel);
                    hi = std::max(hi, s.mod_vel);
                }
            // y grows downwards, so the least speed has the larger y and the difference is the
            // height of the band.
            QVERIFY(l.speedY(lo) - l.speedY(hi) > 20); // a band, not a line
            const double centre = column + 0.5;
            // Starts and stops a pixel inside the band, for its edges may be blended with the
            // background. The loop after it looks 4 pixels beyond each end, where the line's
            // colour must be gone.
            for (double y = l.speedY(hi) + 1; y < l.speedY(lo) - 1; y += 1)
                QVERIFY2(near(logicalPixel(image, centre, y), speedColour(), 24), QByteArray::number(y));
            for (double y : {l.speedY(hi) - 4, l.speedY(lo) + 4})
                QVERIFY2(!near(logicalPixel(image, centre, y), speedColour(), 24), QByteArray::number(y));
        }
    }

    // The labels of the entry, the exit, the crash and the gain never lie on a speed's line, nor
    // those of the sphere and the planet's radius on the distance's, at the sizes and texts of a
    // window, a presentation and a file.
    void labelsClearOfTheLines_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("font");
        QTest::addColumn<int>("labels"); // at least so many where there is room: a small chart leaves some out
        QTest::addColumn<int>("language");
        QTest::addRow("start-up, a file") << "Zavrelo 1" << 2000 << QSize(1200, 800) << 0.0 << 3 << int(Language::Italian);
        QTest::addRow("start-up, a 1024 × 768 presentation") << "Zavrelo 1" << 2000 << QSize(410, 690) << 20.2 << 3 << int(Language::Italian);
        QTest::addRow("start-up, a narrow pane") << "Zavrelo 1" << 2000 << QSize(300, 480) << 12.0 << 2 << int(Language::Italian);
        QTest::addRow("start-up, zoomed in") << "Zavrelo 1" << 2000 << QSize(480, 600) << 21.0 << 2 << int(Language::Italian);
        // Sixteen small charts with a minimum of 0 labels: they check only that whatever is drawn
        // stays clear of the lines. The sizes in the row names tell a failing one apart.
        for (int width : {240, 270, 300, 340})
            for (int height : {420, 480, 540, 600})
                QTest::addRow("start-up, zoomed in twice, %d × %d", width, height)
                    << "Zavrelo 1" << 2000 << QSize(width, height) << 18.0 << 0 << int(Language::Italian);
        QTest::addRow("Zavrelo 2") << "Zavrelo 2" << 2000 << QSize(500, 600) << 14.0 << 3 << int(Language::Italian);
        QTest::addRow("Zavrelo 3") << "Zavrelo 3" << 2000 << QSize(500, 600) << 14.0 << 3 << int(Language::Italian);
        QTest::addRow("Guadagno < 0") << "Guadagno < 0" << 2000 << QSize(500, 600) << 14.0 << 3 << int(Language::Italian);
        QTest::addRow("Crash") << "Crash" << 2000 << QSize(500, 600) << 14.0 << 2 << int(Language::Italian);
        QTest::addRow("English, start-up, a file") << "Zavrelo 1" << 2000 << QSize(1200, 800) << 0.0 << 3 << int(Language::English);
        QTest::addRow("English, start-up, a 1024 × 768 presentation")
            << "Zavrelo 1" << 2000 << QSize(410, 690) << 20.2 << 3 << int(Language::English);
        QTest::addRow("English, start-up, a narrow pane") << "Zavrelo 1" << 2000 << QSize(300, 480) << 12.0 << 2 << int(Language::English);
        QTest::addRow("English, Guadagno < 0") << "Guadagno < 0" << 2000 << QSize(500, 600) << 14.0 << 3 << int(Language::English);
        QTest::addRow("English, Crash") << "Crash" << 2000 << QSize(500, 600) << 14.0 << 2 << int(Language::English);
    }

    void labelsClearOfTheLines()
    {
        QFETCH(QString, preset);
        QFETCH(int, ticks);
        QFETCH(QSize, size);
        QFETCH(double, font);
        QFETCH(int, labels);
        QFETCH(int, language);
        installLanguage(*QCoreApplication::instance(), Language(language));
        // The Italian text is the key of the translation, so one comparison finds a label in
        // either language. It needs the row's language installed first.
        const auto text = [](const char* italian) { return QCoreApplication::translate("EncounterChart", italian); };
        const RunRecord run = presetRun(preset.toUtf8().constData(), ticks);
        ChartOptions options;
        options.fontPixels = font;
        const QRectF area(QPointF(0, 0), QSizeF(size));
        const ChartLayout l = layoutChart(area, run, options);
        // Runs the real drawing and collects each text with its bounds, under the options that
        // gave the layout, so labels and lines share one set of coordinates.
        const std::vector<DrawnText> texts
            = drawnTexts(size, 1.0, [&](QPainter& p) { drawEncounterChart(p, area, run, options); });
        // Each line as its samples place it, a point every pixel along it.
        std::vector<QPointF> lines;
        // Both speeds share the panel and its scale, so one loop takes each in turn through a
        // pointer to the member.
        for (auto value : {&RunSample::mod_vel, &RunSample::relSpeed})
            for (std::size_t i = 1; i < run.samples.size(); ++i) {
                const QPointF a(l.tickX(run.samples[i - 1].tick), l.speedY(run.samples[i - 1].*value));
                const QPointF b(l.tickX(run.samples[i].tick), l.speedY(run.samples[i].*value));
                // The length is rounded up to keep points at most a pixel apart: 2.5 pixels give 3
                // steps, at 0, 1/3 and 2/3, and the end is the next segment's start. A segment of
                // no length still gives one point.
                const int steps = std::max(1, int(std::ceil(QLineF(a, b).length())));
                for (int k = 0; k < steps; ++k)
                    lines.push_back(a + (b - a) * (double(k) / steps));
            }
        // Kept apart from the speeds, because the distance has its own panel and scale and is
        // checked against other labels.
        std::vector<QPointF> distance;
        for (std::size_t i = 1; i < run.samples.size(); ++i) {
            const QPointF a(l.tickX(run.samples[i - 1].tick), l.distanceY(run.samples[i - 1].d));
            const QPointF b(l.tickX(run.samples[i].tick), l.distanceY(run.samples[i].d));
            const int steps = std::max(1, int(std::ceil(QLineF(a, b).length())));
            for (int k = 0; k < steps; ++k)
                distance.push_back(a + (b - a) * (double(k) / steps));
        }
        for (const DrawnText& t : texts) {
            if (t.text != text("sfera di influenza") && t.text != text("raggio del pianeta"))
                continue;
            // A pixel is taken off each side, so a line that just touches the edge of the text's
            // box does not count as lying on it.
            const QRectF box = t.bounds.adjusted(1, 1, -1, -1);
            for (const QPointF& point : distance)
                if (l.distancePanel.contains(point) && box.contains(point))
                    QFAIL(qPrintable(QStringLiteral("«%1» lies on the distance's line at %2,%3").arg(t.text).arg(point.x()).arg(point.y())));
        }
        int drawn = 0;
        for (const DrawnText& t : texts) {
            // The gain's label is known by its beginning: with %1 replaced by nothing, "guadagno "
            // is left and matches whatever number follows. This needs translations that keep the
            // number last.
            if (!(t.text == text("ingresso") || t.text == text("uscita") || t.text == text("crash")
                    || t.text.startsWith(text("guadagno %1").arg(QString()))))
                continue;
            ++drawn;
            const QRectF box = t.bounds.adjusted(1, 1, -1, -1);
            for (const QPointF& point : lines)
                if (l.speedPanel.contains(point) && box.contains(point))
                    QFAIL(qPrintable(QStringLiteral("«%1» at %2,%3 %4×%5 lies on a line at %6,%7")
                                         .arg(t.text).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                         .arg(point.x()).arg(point.y())));
        }
        // Without this minimum a chart that drew no labels at all would pass.
        QVERIFY2(drawn >= labels, qPrintable(QString::number(drawn)));
    }

    // The tick axis keeps two numbers or more under the panels, none on another, at any text size.
    void tickNumbersApart_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("font");
        QTest::addRow("a narrow pane") << 2000 << QSize(300, 480) << 12.0;
        QTest::addRow("zoomed in three steps") << 2000 << QSize(420, 600) << 21.0;
        QTest::addRow("100000 ticks, zoomed in") << 100000 << QSize(420, 600) << 24.0;
        QTest::addRow("100000 ticks, largest zoom") << 100000 << QSize(480, 700) << 36.0;
    }

    void tickNumbersApart()
    {
        QFETCH(int, ticks);
        QFETCH(QSize, size);
        QFETCH(double, font);
        const RunRecord run = presetRun("Zavrelo 1", ticks);
        ChartOptions options;
        options.fontPixels = font;
        const QRectF area(QPointF(0, 0), QSizeF(size));
        const ChartLayout l = layoutChart(area, run, options);
        std::vector<QRectF> numbers;
        // The axis numbers are picked by place: below the lower panel and ending within two text
        // sizes of it, 24 pixels at a font of 12. The axis title "tick" stands in the same band
        // and is left out.
        for (const DrawnText& t : drawnTexts(size, 1.0, [&](QPainter& p) { drawEncounterChart(p, area, run, options); }))
            if (t.bounds.top() > l.distancePanel.bottom() && t.bounds.bottom() < l.distancePanel.bottom() + 2 * font
                && t.text != "tick")
                numbers.push_back(t.bounds);
        QVERIFY2(numbers.size() >= 2, qPrintable(QString::number(numbers.size())));
        // Each pair is compared once. Both boxes lose a pixel on every side, so an overlap of up
        // to 2 pixels is let through.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                QVERIFY2(!numbers[i].adjusted(1, 1, -1, -1).intersects(numbers[j].adjusted(1, 1, -1, -1)),
                    qPrintable(QStringLiteral("%1 and %2").arg(numbers[i].x()).arg(numbers[j].x())));
    }

    // The panels share one tick axis and fit any area.
    void anySize()
    {
        const RunRecord run = presetRun("Orbita", 500);
        for (QSize size : {QSize(400, 300), QSize(1600, 1000)}) {
            // The area starts at 5,5 and not at the origin, so a layout that ignored the area's
            // offset would be caught.
            const ChartLayout l = layoutChart(QRectF(QPointF(5, 5), QSizeF(size)), run);
            QVERIFY(QRectF(QPointF(5, 5), QSizeF(size)).contains(l.speedPanel.united(l.distancePanel)));
            // With equal left and right edges a tick has the same x in both panels, which lets one
            // tickX serve them both.
            QCOMPARE(l.speedPanel.left(), l.distancePanel.left());
            QCOMPARE(l.speedPanel.right(), l.distancePanel.right());
            QVERIFY(l.speedPanel.bottom() < l.distancePanel.top());
            QVERIFY(l.speedPanel.height() > l.distancePanel.height());
        }
    }
};

// Creates the application before the tests run, which installLanguage and the drawing of text
// depend on. The moc file is included after it because the class with Q_OBJECT is defined in a
// source file, not in a header.
QTEST_MAIN(EncounterChartTest)
#include "test_encounter_chart.moc"
