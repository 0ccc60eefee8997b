// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The animation's plot view and window of zavrelo-trace's run, saved as PNGs.

#include "trace_options.h"

#include <QImage>

#include <string>

namespace zavrelo {

// Runs the traced run in the real window and saves its plot view as a PNG; a QApplication must
// exist. Returns an empty text on success, else the reason it failed.
std::string savePlotPicture(const TraceOptions& options);

// The traced run's texts played for `ticks` ticks in the real window: its plot view.
QImage playedPlot(const ParameterTexts& texts, long ticks);

// The same run, saved as the whole window above its status bar, for a worksheet or a guide.
std::string saveWindowPicture(const TraceOptions& options);

} // namespace zavrelo
