// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A worksheet for a class: one A4 page with an encounter's picture, its chart, its eight numbers
// and questions with room for the answers, and a second page with the answers.

#include "run_record.h"
#include "run_state.h"
#include "worksheet_texts.h"

#include <QImage>
#include <QLocale>
#include <QString>

#include <string>
#include <vector>

class QPdfWriter;

namespace zavrelo {

struct Worksheet {
    ParameterTexts texts;
    std::string presetTitle;  // empty for texts of one's own
    QImage plot;              // the animation's plot view with the trail
    RunRecord run;            // for the chart
    std::vector<WorksheetQuestion> questions;
    QLocale locale;           // the numbers' notation, in the chart as in the answers
};

// The worksheet's title: "Scheda per la classe — «Crash»".
QString worksheetTitle(const std::string& presetTitle);

// Draws the two pages on the writer; false when the writer could not be painted on.
bool drawWorksheet(QPdfWriter& writer, const Worksheet& worksheet);

} // namespace zavrelo
