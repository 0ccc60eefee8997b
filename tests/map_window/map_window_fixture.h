// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers shared by the tests of the map window.

#include "map_entries.h"
#include "map_settings.h"
#include "map_window.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace zavrelo::test {

// The tests' settings live under XDG_CONFIG_HOME, which CTest points into the build folder; each
// test starts from none.
inline void forgetSettings()
{
    const std::unique_ptr<QSettings> settings = openMapSettings();
    QVERIFY2(settings->fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")),
             qPrintable("settings outside the test's folder: " + settings->fileName()));
    settings->clear();
    settings->sync();
}

inline AxisEntry axis(Parameter parameter, const char* from, const char* to, const char* steps)
{
    return {parameter, QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(steps)};
}

// A preset's scenario (by its id) over two axes.
inline MapEntries entries(const char* preset, AxisEntry x, AxisEntry y, const char* ticks = "2000")
{
    MapEntries e = withPreset({}, QString::fromUtf8(preset));
    e.x = x;
    e.y = y;
    e.ticks = QString::fromUtf8(ticks);
    return e;
}

// The start-up scenario on a grid whose cells fall on round values: sonda X 0, 100, ... 1000 and
// vel. Y 0.5, 1, ... 3; cell (4, 1) is the scenario itself.
inline MapEntries roundGrid()
{
    return entries("zavrelo-1", axis(Parameter::SondaX, "0", "1000", "11"), axis(Parameter::SondaVelY, "0.5", "3", "6"));
}

// Orbits that stay captured: every cell runs all its ticks, so the map takes minutes.
inline MapEntries largeMap()
{
    return entries("orbita", axis(Parameter::SondaX, "690", "710", "512"), axis(Parameter::SondaY, "240", "260", "512"),
                   "100000");
}

// How long a small map may take on a loaded machine: generous, never a measure of speed.
inline constexpr int smallMapTimeout = 30000;

// A window opened on the saved settings, shown, its first map computed.
struct OpenWindow {
    std::unique_ptr<MapWindow> window;
    std::unique_ptr<QSignalSpy> done; // the ends of computations since it opened

    void open()
    {
        window = std::make_unique<MapWindow>();
        done = std::make_unique<QSignalSpy>(window.get(), &MapWindow::computationDone);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(done->count(), 1, smallMapTimeout);
        QVERIFY(window->map()->complete());
    }

    // Opens on a map of `entries`, as remembered from an earlier session, with no other setting.
    void openOn(const MapEntries& entries)
    {
        forgetSettings();
        MapWindowSettings saved;
        saved.entries = entries;
        saveMapSettings(*openMapSettings(), saved);
        open();
    }

    void close()
    {
        done.reset();
        window.reset();
    }
};

} // namespace zavrelo::test
