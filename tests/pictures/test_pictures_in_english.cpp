// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures in both languages: in English every text drawn comes from the catalogues, none is
// left Italian, its numbers are written with a decimal point, and every text fits whole where the
// Italian one does.

#include "drawn_texts.h"
#include "encounter_chart.h"
#include "language.h"
#include "map_computation.h"
#include "map_picture.h"
#include "presets.h"
#include "velocity_diagram.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace zavrelo;

namespace {

enum class Kind { Map, Chart, Diagram };

// A picture as the tools and windows draw it: its kind, scenario and size.
struct Picture {
    Kind kind;
    const char* preset;
    MapColouring colouring;
    QSize size;
    double font; // 0 for the size that follows the area
    bool partial;
};

ParameterTexts texts(const char* preset) { return presetTexts(presetFor(preset)); }

// A map of the preset around its probe's start, small enough to compute at once, with its two
// last rows left to compute when it is partial.
EncounterMap presetMap(const char* preset, bool partial)
{
    MapRequest request{std::string(presetNamed(preset)->id), texts(preset), *parseAxis("sonda_x=0:1000:21").axis,
        *parseAxis("sonda_vel_y=-2:3:12").axis, defaultEncounterTicks};
    EncounterMap map = computeMap(request, 4);
    if (!partial)
        return map;
    EncounterMap cut(request);
    for (int row = 0; row + 2 < map.rows(); ++row) {
        std::vector<Encounter> cells;
        for (int column = 0; column < map.columns(); ++column)
            cells.push_back(map.cell(column, row));
        cut.setRow(row, cells);
    }
    return cut;
}

std::vector<DrawnText> drawn(const Picture& picture, const QLocale& locale)
{
    const QRectF area(QPointF(0, 0), QSizeF(picture.size));
    std::function<void(QPainter&)> draw;
    if (picture.kind == Kind::Map) {
        const EncounterMap map = presetMap(picture.preset, picture.partial);
        MapPictureOptions options;
        options.colouring = picture.colouring;
        options.locale = locale;
        options.fontPixels = picture.font;
        options.partial = picture.partial;
        return drawnTexts(picture.size, 1.0, [&](QPainter& p) { drawMap(p, area, map, options); });
    }
    const RunRecord run = recordRun(armedRun(texts(picture.preset)), defaultEncounterTicks);
    ChartOptions options;
    options.locale = locale;
    options.presetTitle = picture.preset;
    options.fontPixels = picture.font;
    return drawnTexts(picture.size, 1.0, [&](QPainter& p) {
        if (picture.kind == Kind::Chart)
            drawEncounterChart(p, area, run, options);
        else
            drawVelocityDiagram(p, area, run, options);
    });
}

// The size of the tools' pictures.
const QSize fileSize(1200, 900);

const QLocale italian(QLocale::Italian, QLocale::Italy);
const QLocale british(QLocale::English, QLocale::UnitedKingdom);

// Texts alike in both languages: the tick, a word of both, and the crash's label, which the
// Italian chart writes in English already.
const QStringList alike{"tick", "crash"};

} // namespace

Q_DECLARE_METATYPE(Picture)

class PicturesInEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(".")); }
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void pictures_data()
    {
        QTest::addColumn<Picture>("picture");
        for (const MapColouring colouring : mapColourings)
            QTest::addRow("map, %s", colouringName(colouring).data())
                << Picture{Kind::Map, "Zavrelo 1", colouring, fileSize, 0, false};
        QTest::addRow("map, partial") << Picture{Kind::Map, "Zavrelo 2", MapColouring::Gain, fileSize, 0, true};
        QTest::addRow("map, a narrow pane") << Picture{Kind::Map, "Zavrelo 1", MapColouring::Turn, {640, 600}, 0, false};
        for (const Preset& preset : presets()) {
            const char* title = preset.title.data();
            QTest::addRow("chart, %s", title) << Picture{Kind::Chart, title, MapColouring::Gain, fileSize, 0, false};
            QTest::addRow("diagram, %s", title) << Picture{Kind::Diagram, title, MapColouring::Gain, fileSize, 0, false};
        }
        // The map window's panes on a 1024 × 768 presentation.
        QTest::addRow("chart, a presentation") << Picture{Kind::Chart, "Zavrelo 1", MapColouring::Gain, {410, 690}, 20.2, false};
        QTest::addRow("diagram, a presentation") << Picture{Kind::Diagram, "Zavrelo 1", MapColouring::Gain, {410, 690}, 20.2, false};
    }

    void pictures()
    {
        QFETCH(Picture, picture);
        installLanguage(*QCoreApplication::instance(), Language::Italian);
        const std::vector<DrawnText> inItalian = drawn(picture, italian);
        installLanguage(*QCoreApplication::instance(), Language::English);
        const std::vector<DrawnText> inEnglish = drawn(picture, british);
        QVERIFY(inEnglish.size() >= 5);

        QStringList italianWords;
        for (const DrawnText& t : inItalian)
            if (t.text.contains(QRegularExpression("\\p{L}\\p{L}")))
                italianWords << t.text;
        const QRegularExpression decimalComma(QStringLiteral("\\d,\\d{1,2}(?!\\d)"));
        const QRectF area(QPointF(0, 0), QSizeF(picture.size));
        for (const DrawnText& t : inEnglish) {
            QVERIFY2(!italianWords.contains(t.text) || alike.contains(t.text), qPrintable("Italian in English: " + t.text));
            QVERIFY2(!t.text.contains(decimalComma), qPrintable("a decimal comma: " + t.text));
            QVERIFY2(area.contains(t.bounds.adjusted(1, 1, -1, -1)), qPrintable("outside the picture: " + t.text));
        }
        // Drawn whole where the Italian is: no more texts shortened with an ellipsis than in Italian.
        const auto shortened = [](const std::vector<DrawnText>& all) {
            QStringList cut;
            for (const DrawnText& t : all)
                if (t.text.contains(u'…'))
                    cut << t.text;
            return cut;
        };
        QVERIFY2(shortened(inEnglish).size() <= shortened(inItalian).size(), qPrintable(shortened(inEnglish).join(" | ")));
        // At the tools' size nothing at all is shortened.
        if (picture.size == fileSize)
            QCOMPARE(shortened(inEnglish), QStringList());
    }
};

QTEST_MAIN(PicturesInEnglishTest)
#include "test_pictures_in_english.moc"
