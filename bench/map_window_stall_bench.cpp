// SPDX-License-Identifier: GPL-3.0-or-later

// The map window answering on the largest map it accepts, 1024 × 1024 encounters of 100000 ticks
// ("Orbita", planet_massa 0–500 × sfera_influenza 300–999). A timer of 1 ms stamps the event loop;
// for each thing a teacher does, the longest gap between two stamps from the moment it is asked
// until the window has shown its result is the longest the window was held. Prints one line a
// thing: computing the map, Ctrl++, Ctrl+0, F11 and back, saving the CSV, saving the PNG.

#include "map_files.h"
#include "map_form.h"
#include "map_view.h"
#include "map_window_driving.h"
#include "map_window.h"
#include "report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <iostream>

using namespace zavrelo;
using namespace zavrelo::bench;

namespace {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    // As the keyboard does: the shortcut first, through the application.
    QApplication::sendEvent(window, &down);
    QApplication::sendEvent(window, &up);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MapWindow window;
    window.resize(1240, 760);
    window.show();

    MapEntries entries = withPreset({}, QStringLiteral("orbita"));
    entries.x = axis(Parameter::PlanetMassa, "0", "500", "1024");
    entries.y = axis(Parameter::SferaInfluenza, "300", "999", "1024");
    entries.ticks = QStringLiteral("100000");
    window.m_form->setEntries(entries);
    PaintCounter counter;
    window.m_mapView->installEventFilter(&counter);
    LoopStamps stamps;

    // From a pass of the loop like any other: the action, then every event until the map has
    // been painted after it and the loop has run idle for a moment.
    const auto measure = [&](const char* name, const std::function<void()>& action, const std::function<bool()>& over) {
        QCoreApplication::processEvents();
        const int paints = counter.paints;
        stamps.restart();
        QTimer::singleShot(0, action);
        if (!waitFor([&] { return over() && counter.paints > paints; }, 300000)) {
            std::cerr << "bench_map_window_stall: " << name << " did not end\n";
            return false;
        }
        QElapsedTimer idle;
        idle.start();
        waitFor([&] { return idle.elapsed() > 200; }, 1000);
        bench::report(name, stamps.longestMs());
        return true;
    };
    const auto always = [] { return true; };
    int done = 0;
    QObject::connect(&window, &MapWindow::computationDone, [&done] { ++done; });
    int saved = 0;
    QObject::connect(&window, &MapWindow::mapSaved, [&saved] { ++saved; });
    QTemporaryDir folder;

    const bool ran = measure("computing_ms", [&] { window.m_computeButton->click(); },
                             [&] { return done > 0 && window.map() && window.map()->complete(); })
        && measure("zoom_in_ms", [&] { press(&window, Qt::Key_Plus, Qt::ControlModifier); }, always)
        && measure("zoom_back_ms", [&] { press(&window, Qt::Key_0, Qt::ControlModifier); }, always)
        && measure("full_screen_ms", [&] { press(&window, Qt::Key_F11, Qt::NoModifier); }, always)
        && measure("full_screen_back_ms", [&] { press(&window, Qt::Key_F11, Qt::NoModifier); }, always);
    if (!ran)
        return 1;
    // The file's writing done and the map painted once more, so that a paint ends each measure.
    for (const auto& [name, file, kind] : {std::tuple{"save_csv_ms", "mappa.csv", FileKind::Csv},
                                           std::tuple{"save_png_ms", "mappa.png", FileKind::Png}}) {
        const int before = saved;
        if (!measure(name, [&, file = file, kind = kind] {
                window.saveMapAs({folder.filePath(QString::fromLatin1(file)), kind});
                window.m_mapView->update();
            }, [&] { return saved > before; }))
            return 1;
    }
    if (!QFileInfo(folder.filePath("mappa.csv")).size() || !QFileInfo(folder.filePath("mappa.png")).size()) {
        std::cerr << "bench_map_window_stall: the files were not written\n";
        return 1;
    }
    return 0;
}
