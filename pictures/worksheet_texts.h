// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The questions a worksheet asks about a scenario, and their answers, worked out by runs of the
// window's own physics rather than written down.

#include "run_state.h"

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

namespace zavrelo {

struct WorksheetQuestion {
    QString question;
    QString answer;
};

// The scenario's questions: a preset's own, or for texts of one's own those that any encounter
// answers (how it went, what the speed did). Each answer is computed from runs as the map runs
// its cells: the encounter itself and, where a question asks what a change would do, the search
// over changed scenarios that finds it.
std::vector<WorksheetQuestion> worksheetQuestions(const ParameterTexts& texts, const QLocale& locale);

// The ticks a worksheet shows: enough for the encounter to end; for its picture of the plot, up to
// the tick before a crash, whose sequence would clear the plot, and for its chart, the crash too.
struct WorksheetTicks {
    int plot;
    int chart;
};
WorksheetTicks worksheetTicks(const ParameterTexts& texts);

} // namespace zavrelo
