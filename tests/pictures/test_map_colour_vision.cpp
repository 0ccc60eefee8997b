// SPDX-License-Identifier: GPL-3.0-or-later

// A rendered map seen in grey and as viewers without one kind of cone see it: the outcomes that are
// not coloured by their gain keep apart from every colour of the gain scale.

#include "map_computation.h"
#include "map_picture.h"
#include "pixels.h"
#include "presets.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Rgb = std::array<double, 3>; // linear, 0 to 1

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
const Matrix protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
const Matrix trichromacy{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb seen(QColor colour, const Matrix& m)
{
    const Rgb in{linear(colour.red()), linear(colour.green()), linear(colour.blue())};
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return out;
}

// CIE L*a*b* under D65.
std::array<double, 3> lab(const Rgb& c)
{
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// In grey only the lightness is left; otherwise the CIE 1976 colour difference.
double distance(QColor a, QColor b, const Matrix& m, bool grey)
{
    const auto p = lab(seen(a, m)), q = lab(seen(b, m));
    if (grey)
        return std::fabs(p[0] - q[0]);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

constexpr int gainColumns = 81;
constexpr std::array<Outcome, 4> outcomes{Outcome::Crash, Outcome::Miss, Outcome::Captured, Outcome::Ended};

// Row 0: fly-bys from the deepest loss to the deepest gain of the scale, -1 to +1; row 1: the
// other outcomes in turn.
EncounterMap everyColour()
{
    EncounterMap map({"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis("sonda_x=0:1000:81").axis,
        *parseAxis("sonda_vel_y=0:3:2").axis, defaultEncounterTicks});
    std::vector<Encounter> gains(gainColumns), others(gainColumns);
    for (int i = 0; i < gainColumns; ++i) {
        gains[i].outcome = Outcome::Flyby;
        gains[i].enterTick = 10;
        gains[i].exitTick = 20;
        gains[i].gain = -1.0 + 2.0 * i / (gainColumns - 1);
        others[i].outcome = outcomes[std::size_t(i) % outcomes.size()];
    }
    map.setRow(0, gains);
    map.setRow(1, others);
    return map;
}

} // namespace

Q_DECLARE_METATYPE(Matrix)

class MapColourVisionTest : public QObject {
    Q_OBJECT

private slots:
    void outcomesApartFromTheScale_data()
    {
        QTest::addColumn<Matrix>("vision");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<double>("least");

        // 15 in lightness reads as another shade in print; 15 in ΔE as another colour.
        QTest::addRow("black and white print") << trichromacy << true << 15.0;
        QTest::addRow("protanopia") << protanopia << false << 15.0;
        QTest::addRow("deuteranopia") << deuteranopia << false << 15.0;
        QTest::addRow("tritanopia") << tritanopia << false << 15.0;
        QTest::addRow("protanopia, in grey") << protanopia << true << 12.0;
        QTest::addRow("deuteranopia, in grey") << deuteranopia << true << 12.0;
        QTest::addRow("tritanopia, in grey") << tritanopia << true << 12.0;
    }

    // Read off the picture, as a viewer sees it: each cell's middle pixel.
    void outcomesApartFromTheScale()
    {
        QFETCH(Matrix, vision);
        QFETCH(bool, grey);
        QFETCH(double, least);
        const EncounterMap map = everyColour();
        MapPictureOptions options;
        options.markScenario = false;
        const QSize size(1200, 900);
        const QImage image = mapImage(map, size, 1.0, options);
        const MapLayout layout = layoutMap(QRectF(QPointF(0, 0), QSizeF(size)), map, options);
        QCOMPARE(layout.scale.low, -1.0);
        QCOMPARE(layout.scale.high, 1.0);
        const auto pixel = [&](int column, int row) {
            const QPointF centre = cellRect(layout, map, {column, row}).center();
            return logicalPixel(image, centre.x(), centre.y());
        };

        for (std::size_t k = 0; k < outcomes.size(); ++k) {
            const QColor outcome = pixel(int(k), 1);
            QCOMPARE(outcome.rgb(), outcomeColour(outcomes[k]).rgb());
            for (int column = 0; column < gainColumns; ++column) {
                const QColor gain = pixel(column, 0);
                const double d = distance(outcome, gain, vision, grey);
                QVERIFY2(d >= least, qPrintable(QStringLiteral("%1 against the gain %2 (%3): %4")
                                                    .arg(outcome.name())
                                                    .arg(map.cell(column, 0).gain)
                                                    .arg(gain.name())
                                                    .arg(d)));
            }
        }
        // Crash, miss and a probe still in the sphere keep apart from each other as well.
        for (std::size_t a = 0; a < 3; ++a)
            for (std::size_t b = a + 1; b < 3; ++b)
                QVERIFY2(distance(pixel(int(a), 1), pixel(int(b), 1), vision, grey) >= least,
                    qPrintable(pixel(int(a), 1).name() + QLatin1Char(' ') + pixel(int(b), 1).name()));
    }

    // On the map the window opens with, whose gains reach +500 %, a cell that doubles the probe's
    // speed is clearly orange: 20 or more below white in lightness, read off the colour bar.
    void doublingStandsOutOnTheDefaultMap()
    {
        const MapRequest request{"zavrelo-1", presetTexts(presetFor("Zavrelo 1")), *parseAxis("sonda_x=0:1000:201").axis,
            *parseAxis("sonda_vel_y=0.2:3:141").axis, defaultEncounterTicks};
        const EncounterMap map = computeMap(request);
        const QSize size(1200, 900);
        const QImage image = mapImage(map, size, 1.0);
        const MapLayout layout = layoutMap(QRectF(QPointF(0, 0), QSizeF(size)), map);
        QCOMPARE(layout.scale.high, 5.0);
        const auto lightness = [&](double gain) {
            return lab(seen(logicalPixel(image, barX(layout, gain), layout.colourBar.center().y()), trichromacy))[0];
        };
        const double step = lightness(0.0) - lightness(1.0);
        QVERIFY2(step >= 20.0, qPrintable(QStringLiteral("0 to +100 %: %1 L*").arg(step)));
        // +50 % and +300 % apart too, each darker than the one before.
        QVERIFY(lightness(0.5) < lightness(0.0) - 10 && lightness(3.0) < lightness(1.0) - 5);
    }

    // A loss and a gain of the same speed ratio, halving and doubling, show equally strong, in
    // blue and in orange, on scales reaching either side farther.
    void lossesAndGainsEquallyStrong_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("gain");
        QTest::addRow("default map, doubling") << -0.8 << 5.0 << 1.0;
        QTest::addRow("default map, +30 %") << -0.8 << 5.0 << 0.3;
        QTest::addRow("losses farther") << -0.9 << 0.5 << 0.25;
        QTest::addRow("gains far beyond") << -0.1 << 40.0 << 0.1;
    }

    void lossesAndGainsEquallyStrong()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, gain);
        const GainScale scale{low, high, false};
        const double loss = 1.0 / (1.0 + gain) - 1.0;
        QVERIFY(std::fabs(gainStrength(scale, gain) + gainStrength(scale, loss)) < 1e-12);
        QVERIFY(gainStrength(scale, gain) > 0);
        const double gained = lab(seen(gainColour(scale, gain), trichromacy))[0];
        const double lost = lab(seen(gainColour(scale, loss), trichromacy))[0];
        QVERIFY2(std::fabs(gained - lost) < 1.5, qPrintable(QStringLiteral("L* %1 against %2").arg(gained).arg(lost)));
        QVERIFY(gainColour(scale, gain).red() > gainColour(scale, gain).blue());
        QVERIFY(gainColour(scale, loss).blue() > gainColour(scale, loss).red());
    }
};

QTEST_MAIN(MapColourVisionTest)
#include "test_map_colour_vision.moc"
