// SPDX-License-Identifier: GPL-3.0-or-later

// A long run of the window at the fastest speed, one tick and one pass of the event loop at a time,
// as the timer would have it but without waiting for it. Usage: bench_soak TICKS [PRESET].
// Prints resident memory before the first tick, after the first 10 % and at the end, the tick rates
// over the first and the last 10 %, and how the run ended.

#include "process_usage.h"
#include "program_setup.h"
#include "report.h"
#include "run_driver.h"
#include "window_driving.h"
#include "zavrelo.h"

#include <QApplication>
#include <QPushButton>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <iostream>

using zavrelo::bench::report;
using zavrelo::bench::residentKilobytes;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    zavrelo::setUpApplication(qtTexts);

    const long ticks = zavrelo::bench::argument(argc, argv, 1, 1'000'000);
    zavrelo::Zavrelo window;
    zavrelo::RunDriver driver(window);
    if (argc > 2 && !driver.choosePreset(QString::fromLocal8Bit(argv[2]))) {
        std::cerr << "bench_soak: no preset " << argv[2] << '\n';
        return 2;
    }
    if (!zavrelo::bench::showAndWait(window))
        return 1;
    // The loop below is the clock.
    driver.start();
    QCoreApplication::processEvents();

    const long tenth = std::max(1L, ticks / 10);
    const auto tick = [&driver] {
        driver.tick();
        QCoreApplication::processEvents();
    };
    const auto rate = [tenth](auto from, auto to) {
        return double(tenth) / std::chrono::duration<double>(to - from).count();
    };

    report("rss_start_kb", double(residentKilobytes()));
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < tenth; ++i)
        tick();
    const auto firstTenthEnd = std::chrono::steady_clock::now();
    report("rss_first_tenth_kb", double(residentKilobytes()));
    for (long i = tenth; i < ticks - tenth; ++i)
        tick();
    const auto lastTenthStart = std::chrono::steady_clock::now();
    for (long i = 0; i < tenth; ++i)
        tick();
    const auto end = std::chrono::steady_clock::now();
    report("rss_end_kb", double(residentKilobytes()));

    report("first_tenth_ticks_per_s", rate(start, firstTenthEnd));
    report("last_tenth_ticks_per_s", rate(lastTenthStart, end));
    report("probe_x", window.runState().sonda_x);
    report("probe_y", window.runState().sonda_y);
    report("running", window.btnPausa->isEnabled() ? 1.0 : 0.0);
    return 0;
}
