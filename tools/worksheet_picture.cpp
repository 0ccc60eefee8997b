// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_picture.h"

#include "design_size.h"
#include "picture_file.h"
#include "plot_picture.h"
#include "presets.h"
#include "worksheet_pages.h"

namespace zavrelo {

std::string saveWorksheet(const TraceOptions& options)
{
    Worksheet worksheet;
    worksheet.texts = options.texts;
    // Texts given one by one that are a preset's get its questions too.
    const Preset* preset = presetWithTexts(options.texts);
    worksheet.presetTitle = !options.presetTitle.empty() ? options.presetTitle
        : preset                                         ? std::string(preset->title)
                                                         : std::string();
    const WorksheetTicks ticks = worksheetTicks(options.texts);
    worksheet.plot = playedPlot(options.texts, ticks.plot);
    worksheet.run = recordRun(designedArmedRun(options.texts), ticks.chart);
    worksheet.locale = QLocale(); // the language's, as the program installed it
    worksheet.questions = worksheetQuestions(options.texts, worksheet.locale);
    return writePdf(options.worksheetFile, worksheetTitle(worksheet.presetTitle),
                    [&worksheet](QPdfWriter& writer) { return drawWorksheet(writer, worksheet); });
}

} // namespace zavrelo
