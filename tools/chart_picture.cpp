// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_picture.h"

#include "design_size.h"
#include "encounter_chart.h"
#include "offscreen_application.h"
#include "picture_file.h"
#include "run_record.h"
#include "velocity_diagram.h"

namespace zavrelo {

namespace {

// Each save function calls this for itself, so saving both pictures records the run twice from the
// same options.
RunRecord tracedRun(const TraceOptions& options)
{
    // The cast checks nothing, so the tick count must already fit an int.
    return recordRun(designedArmedRun(options.texts), static_cast<int>(options.ticks));
}

// Only the preset title is carried over; every other chart option keeps its default.
ChartOptions pictureOptions(const TraceOptions& options)
{
    ChartOptions chart;
    chart.presetTitle = options.presetTitle;
    return chart;
}

} // namespace

std::string saveChartPicture(const TraceOptions& options)
{
    // The string from writePng goes back to the caller unchanged.
    return writePng(encounterChartImage(tracedRun(options), toolPictureSize, 1.0, pictureOptions(options)),
                    options.chartFile);
}

std::string saveVectorsPicture(const TraceOptions& options)
{
    return writePng(velocityDiagramImage(tracedRun(options), toolPictureSize, 1.0, pictureOptions(options)),
                    options.vectorsFile);
}

} // namespace zavrelo
