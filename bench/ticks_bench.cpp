// SPDX-License-Identifier: GPL-3.0-or-later

// Tick rate and CPU time per tick at the fastest speed, for one of: the real window ("window",
// optionally with a preset), a bare 1 ms timer ("bare") or the reference tick ("reference").
// Usage: bench_ticks MODE SECONDS [PRESET]. Prints "ticks", "seconds" and "cpu_us" lines.

#include "process_usage.h"
#include "program_setup.h"
#include "reference_tick.h"
#include "report.h"
#include "run_driver.h"
#include "window_driving.h"
#include "zavrelo.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <iostream>
#include <string_view>

using zavrelo::bench::cpuMicroseconds;
using zavrelo::bench::report;

namespace {

// Runs the event loop for the given time after start() and reports what was counted meanwhile.
template <typename Start>
void measure(long seconds, const long& ticks, Start start)
{
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, qApp, &QCoreApplication::quit);

    const auto wall0 = std::chrono::steady_clock::now();
    const std::int64_t cpu0 = cpuMicroseconds();
    const long ticks0 = ticks;
    start();
    end.start(std::chrono::seconds(seconds));
    QApplication::exec();
    const std::int64_t cpu = cpuMicroseconds() - cpu0;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall0;

    report("ticks", double(ticks - ticks0));
    report("seconds", wall.count());
    report("cpu_us", double(cpu));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    zavrelo::setUpApplication(qtTexts);

    const std::string_view mode = argc > 1 ? argv[1] : "";
    const long seconds = zavrelo::bench::argument(argc, argv, 2, 3);
    long ticks = 0;

    if (mode == "bare") {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        measure(seconds, ticks, [&timer] { timer.start(); });
        return 0;
    }
    if (mode == "reference") {
        zavrelo::bench::ReferenceTick reference;
        if (!zavrelo::bench::showAndWait(reference))
            return 1;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            reference.tick();
            ++ticks;
        });
        measure(seconds, ticks, [&timer] { timer.start(); });
        return 0;
    }
    if (mode == "window") {
        zavrelo::Zavrelo window;
        if (argc > 3 && !zavrelo::RunDriver(window).choosePreset(QString::fromLocal8Bit(argv[3]))) {
            std::cerr << "bench_ticks: no preset " << argv[3] << '\n';
            return 2;
        }
        if (!zavrelo::bench::showAndWait(window))
            return 1;
        // Connected after the window's own handler, so it counts ticks that have run.
        QObject::connect(window.clock, &QTimer::timeout, [&ticks] { ++ticks; });
        measure(seconds, ticks, [&window] { window.btnAvvia->click(); });
        return 0;
    }
    std::cerr << "usage: bench_ticks bare|reference|window SECONDS [PRESET]\n";
    return 2;
}
