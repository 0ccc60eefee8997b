// SPDX-License-Identifier: GPL-3.0-or-later

// The picture half of zavrelo-trace, which runs it with its own arguments for --png, --window,
// --chart, --vectors and --worksheet:
// drawing needs Qt's GUI, and leaving it out of zavrelo-trace itself keeps the CSV path's start-up
// to Qt Core.

#include "chart_picture.h"
#include "language.h"
#include "offscreen_application.h"
#include "output_file.h"
#include "output_signals.h"
#include "plot_picture.h"
#include "worksheet_picture.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    zavrelo::handleOutputSignals();
    using namespace zavrelo;
    const TraceStart start = readTraceCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    const TraceOptions& options = start.options;

    const OffscreenApplication<QApplication> application(argv[0]);
    installLanguage(*QCoreApplication::instance(), start.language);
    int status = 0;
    const auto check = [&status](const std::string& file, const std::string& reason) {
        if (reason.empty())
            return;
        std::fprintf(stderr, "%s: %s: %s\n", traceProgram, cannotWrite(file).c_str(), reason.c_str());
        status = 1;
    };
    if (!options.pngFile.empty())
        check(options.pngFile, savePlotPicture(options));
    if (!options.windowFile.empty())
        check(options.windowFile, saveWindowPicture(options));
    if (!options.chartFile.empty())
        check(options.chartFile, saveChartPicture(options));
    if (!options.vectorsFile.empty())
        check(options.vectorsFile, saveVectorsPicture(options));
    if (!options.worksheetFile.empty())
        check(options.worksheetFile, saveWorksheet(options));
    return status;
}
