// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_picture.h"

#include "design_size.h"
#include "encounter_chart.h"
#include "offscreen_application.h"
#include "picture_file.h"
#include "run_record.h"

namespace zavrelo {

// Chains three steps, each fed by the one before: the parameter texts become a recorded run, the
// run an image, the image a PNG, whose writer's failure text is returned unchanged.
std::string saveChartPicture(const TraceOptions& options)
{
    const RunRecord run = recordRun(designedArmedRun(options.texts), static_cast<int>(options.ticks));
    ChartOptions chart;
    chart.presetTitle = options.presetTitle;
    return writePng(encounterChartImage(run, toolPictureSize, 1.0, chart), options.chartFile);
}

} // namespace zavrelo
