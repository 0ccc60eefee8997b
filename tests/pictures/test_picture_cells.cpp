// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of a map drawn from the cells its picture keeps is the picture drawn from the whole
// map, byte for byte in its PNG, under every colouring.

#include "map_computation.h"
#include "map_picture.h"
#include "picture_cells.h"
#include "presets.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace zavrelo;

namespace {

MapRequest presetMap(const char* preset, const char* x, const char* y, int ticks = defaultEncounterTicks)
{
    return {std::string(presetFor(preset).id), presetTexts(presetFor(preset)), *parseAxis(x).axis, *parseAxis(y).axis, ticks};
}

// A map computed whole, then only the rows `kept` says to keep: rows not computed are hatched.
EncounterMap rowsOf(const MapRequest& request, const std::function<bool(int row)>& kept)
{
    const EncounterMap whole = computeMap(request, 4);
    EncounterMap map(request);
    for (int row = 0; row < whole.rows(); ++row)
        if (kept(row)) {
            std::vector<Encounter> cells;
            for (int column = 0; column < whole.columns(); ++column)
                cells.push_back(whole.cell(column, row));
            map.setRow(row, cells);
        }
    return map;
}

// A map whose every cell is of another kind: fly-bys losing, gaining, without a gain, off the plot;
// the other outcomes, "ended" among them.
EncounterMap handMade()
{
    const auto flyby = [](double gain, int ticksInside, std::optional<bool> onPlot) {
        Encounter e;
        e.outcome = Outcome::Flyby;
        e.enterTick = 10;
        e.exitTick = 10 + ticksInside;
        e.gain = gain;
        e.onPlot = onPlot;
        e.closest = 40.0 + ticksInside;
        e.turn = gain * 90.0;
        return e;
    };
    const auto other = [](Outcome outcome, double closest) {
        Encounter e;
        e.outcome = outcome;
        e.closest = closest;
        e.onPlot = outcome == Outcome::Crash ? std::optional<bool>(false) : std::nullopt;
        return e;
    };
    EncounterMap map(presetMap("Zavrelo 1", "sonda_x=0:1000:6", "sonda_vel_y=0:3:4"));
    map.setRow(0, std::vector<Encounter>{flyby(-0.5, 3, true), flyby(-0.25, 5, false), flyby(0.0, 8, true),
                      flyby(1.0, 13, true), flyby(2.0, 21, false), flyby(noValue, 34, true)});
    map.setRow(1, std::vector<Encounter>{other(Outcome::Crash, 1.0), other(Outcome::Miss, 900.0),
                      other(Outcome::Captured, 80.0), other(Outcome::Ended, noValue), flyby(40.0, 2, true),
                      flyby(-0.1, 55, true)});
    map.setRow(3, std::vector<Encounter>(6, other(Outcome::Miss, 700.0)));
    return map;
}

// What the same map keeps for its picture under one colouring: its computed rows' cells.
PictureCells kept(const EncounterMap& map, MapColouring colouring)
{
    PictureCells cells(map.request(), colouring);
    for (int row = 0; row < map.rows(); ++row)
        if (map.rowComputed(row)) {
            std::vector<Encounter> line;
            for (int column = 0; column < map.columns(); ++column)
                line.push_back(map.cell(column, row));
            cells.add(row, line);
        }
    return cells;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

using SharedMap = std::shared_ptr<const EncounterMap>;
Q_DECLARE_METATYPE(SharedMap)
Q_DECLARE_METATYPE(zavrelo::MapColouring)

class PictureCellsTest : public QObject {
    Q_OBJECT

private slots:
    // Every map under every colouring, in the tool's size and in a small one; each map shows what
    // its name says, so that the comparison covers it.
    void samePngAsTheWholeMap_data()
    {
        QTest::addColumn<SharedMap>("shared");
        QTest::addColumn<MapColouring>("colouring");
        QTest::addColumn<QSize>("size");
        struct Case {
            const char* name;
            EncounterMap map;
        };
        const Case cases[] = {
            {"start-up", rowsOf(presetMap("Zavrelo 1", "sonda_x=-1000:1000:37", "sonda_vel_y=-3:3:23"), [](int) { return true; })},
            {"orbit, crashes and captures", rowsOf(presetMap("Orbita", "sonda_vel_x=-2:2:24", "sonda_vel_y=-2:2:16"), [](int) { return true; })},
            {"huge masses, off the plot", rowsOf(presetMap("Zavrelo 3", "planet_massa=1:1e30:12", "planet_vel=0:1e20:8"), [](int) { return true; })},
            {"one tick", rowsOf(presetMap("Zavrelo 2", "sonda_x=0:1000:5", "sonda_vel_y=0:3:4", 1), [](int) { return true; })},
            {"every other row still to come", rowsOf(presetMap("Zavrelo 1", "sonda_x=-1000:1000:30", "sonda_vel_y=-3:3:20"), [](int row) { return row % 2 == 0; })},
            {"no row yet", rowsOf(presetMap("Zavrelo 1", "sonda_x=0:1000:8", "sonda_vel_y=0:3:8"), [](int) { return false; })},
            {"every kind of cell", handMade()},
        };
        for (const Case& c : cases)
            for (MapColouring colouring : mapColourings)
                for (QSize size : {QSize(1600, 1200), QSize(420, 300)})
                    QTest::addRow("%s, %s, %dx%d", c.name, colouringName(colouring).data(), size.width(), size.height())
                        << std::make_shared<const EncounterMap>(c.map) << colouring << size;
    }

    void samePngAsTheWholeMap()
    {
        QFETCH(SharedMap, shared);
        const EncounterMap& map = *shared;
        QFETCH(MapColouring, colouring);
        QFETCH(QSize, size);
        const QString name = QTest::currentDataTag();
        const MapCounts counts = countMap(map);
        if (name.contains("off the plot"))
            QVERIFY(counts.offPlot > 0);
        if (name.contains("crashes"))
            QVERIFY(counts.of(Outcome::Crash) > 0 && counts.of(Outcome::Captured) > 0);
        if (name.contains("every kind"))
            QVERIFY(counts.of(Outcome::Ended) > 0 && counts.offPlot > 0 && !map.complete());
        if (name.contains("to come"))
            QVERIFY(map.rowComputed(0) && !map.rowComputed(1));

        MapPictureOptions options;
        options.colouring = colouring;
        const QByteArray whole = pngBytes(mapImage(map, size, 1.0, options));
        const QByteArray fromKept = pngBytes(mapImage(kept(map, colouring), size, 1.0, options));
        QVERIFY(!whole.isEmpty());
        QVERIFY2(whole == fromKept, "the PNGs differ");
    }

    // The kept cells are those of their own colouring: drawing them under another is refused, not
    // drawn from the wrong values.
    void otherColouringRefused_data()
    {
        QTest::addColumn<MapColouring>("kept");
        QTest::addColumn<MapColouring>("drawn");
        for (MapColouring a : mapColourings)
            for (MapColouring b : mapColourings)
                if (a != b)
                    QTest::addRow("%s as %s", colouringName(a).data(), colouringName(b).data()) << a << b;
    }

    void otherColouringRefused()
    {
        QFETCH(MapColouring, kept);
        QFETCH(MapColouring, drawn);
        const PictureCells cells = ::kept(handMade(), kept);
        MapPictureOptions options;
        options.colouring = drawn;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, mapImage(cells, QSize(420, 300), 1.0, options));
    }
};

QTEST_MAIN(PictureCellsTest)
#include "test_picture_cells.moc"
