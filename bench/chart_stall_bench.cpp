// SPDX-License-Identifier: GPL-3.0-or-later

// The map window answering while a cell's chart is made: a small map of 100000 ticks a cell, then
// cells selected one after another. A timer of 1 ms stamps the event loop; the longest gap between
// two stamps from a selection until its chart has been painted is the longest the window was held.
// Prints that gap over the repetitions, and the same chart made on the window's thread in one go
// (its run recorded and drawn at the view's size), the time a click held the window before.

#include "encounter_chart.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_view.h"
#include "map_window_driving.h"
#include "map_window.h"
#include "report.h"
#include "run_record.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iostream>

using namespace zavrelo;
using namespace zavrelo::bench;

namespace {

constexpr int ticks = 100000;
constexpr int repetitions = 5;
// How long a map or a chart may take before the run counts as failed, in ms: generous.
constexpr qint64 patience = 120000;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MapWindow window;
    window.show();

    // Orbits that stay captured run every one of their ticks.
    MapEntries entries = withPreset({}, QStringLiteral("orbita"));
    entries.x = axis(Parameter::SondaX, "690", "710", "4");
    entries.y = axis(Parameter::SondaY, "240", "260", "4");
    entries.ticks = QString::number(ticks);
    window.m_form->setEntries(entries);
    int done = 0;
    QObject::connect(&window, &MapWindow::computationDone, [&done] { ++done; });
    const int before = done;
    window.m_computeButton->click();
    if (!waitFor([&] { return done > before && window.map() && window.map()->complete(); }, patience)) {
        std::cerr << "bench_chart_stall: the map was not computed\n";
        return 1;
    }

    PaintCounter counter;
    window.m_chartView->installEventFilter(&counter);
    int paintsAtRun = -1; // the paints before the run arrived
    QObject::connect(window.m_chartView, &MapChartView::runChanged, [&] {
        if (window.m_chartView->run())
            paintsAtRun = counter.paints;
    });
    LoopStamps stamps;

    double oneGo = 0;
    for (int i = 0; i < repetitions; ++i) {
        const MapCell cell{i % 4, (i + 1) % 4};
        // From a pass of the loop like any other: the selection, then every event until the chart is shown.
        stamps.skip();
        QTimer::singleShot(0, [&window, cell] { window.m_mapView->setSelection(cell); });
        paintsAtRun = -1;
        if (!waitFor([&] { return paintsAtRun >= 0 && counter.paints > paintsAtRun; }, patience)) {
            std::cerr << "bench_chart_stall: the chart was not shown\n";
            return 1;
        }
        // The same chart in one go, as a click made it before.
        QElapsedTimer inOneGo;
        inOneGo.start();
        const RunRecord run = recordRun(window.map()->cellState(cell.column, cell.row), ticks);
        QImage picture(window.m_chartView->size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        drawEncounterChart(painter, QRectF(picture.rect()), run);
        painter.end();
        oneGo = std::max(oneGo, double(inOneGo.nsecsElapsed()));
        stamps.skip();
        QCoreApplication::processEvents();
        stamps.skip();
    }
    if (window.m_chartView->run()->samples.size() != std::size_t(ticks)) {
        std::cerr << "bench_chart_stall: the chart's run is not " << ticks << " ticks long\n";
        return 1;
    }
    bench::report("longest_stall_ms", stamps.longestMs());
    bench::report("one_go_ms", oneGo / 1e6);
    return 0;
}
