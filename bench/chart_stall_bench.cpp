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
#include <functional>
#include <iostream>

using namespace zavrelo;

namespace {

constexpr int ticks = 100000;
constexpr int repetitions = 5;

AxisEntry axis(Parameter parameter, const char* from, const char* to, const char* steps)
{
    return {parameter, QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(steps)};
}

// Whether the event loop brought `done` about within a generous time.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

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
    if (!waitFor([&] { return done > before && window.map() && window.map()->complete(); })) {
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
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer stamp;
    stamp.setTimerType(Qt::PreciseTimer);
    stamp.setInterval(1);
    QObject::connect(&stamp, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    stamp.start();

    double oneGo = 0;
    for (int i = 0; i < repetitions; ++i) {
        const MapCell cell{i % 4, (i + 1) % 4};
        // From a pass of the loop like any other: the selection, then every event until the chart is shown.
        last = clock.nsecsElapsed();
        QTimer::singleShot(0, [&window, cell] { window.m_mapView->setSelection(cell); });
        paintsAtRun = -1;
        if (!waitFor([&] { return paintsAtRun >= 0 && counter.paints > paintsAtRun; })) {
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
        last = clock.nsecsElapsed();
        QCoreApplication::processEvents();
        last = clock.nsecsElapsed();
    }
    stamp.stop();
    if (window.m_chartView->run()->samples.size() != std::size_t(ticks)) {
        std::cerr << "bench_chart_stall: the chart's run is not " << ticks << " ticks long\n";
        return 1;
    }
    bench::report("longest_stall_ms", double(longest) / 1e6);
    bench::report("one_go_ms", oneGo / 1e6);
    return 0;
}
