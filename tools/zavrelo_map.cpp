// SPDX-License-Identifier: GPL-3.0-or-later

// Computes a map of encounters over two parameters of a scenario on every core, and writes it as a
// CSV table, as a picture, or as a short summary on standard output.

#include "map_computation.h"
#include "map_options.h"
#include "map_picture.h"
#include "map_progress.h"
#include "map_report.h"
#include "offscreen_application.h"
#include "output_file.h"
#include "picture_file.h"
#include "standard_output.h"

#include <QGuiApplication>

#include <cstdio>
#include <new>
#include <system_error>

namespace {

using namespace zavrelo;

int failed(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "%s: %s: %s\n", mapProgram, what.c_str(), reason.c_str());
    return 1;
}

int writeCsv(const EncounterMap& map, const std::string& fileName)
{
    if (fileName == "-") {
        StandardOutput out(mapProgram);
        writeMapCsv(map, [&out](std::string_view piece) { return out.write(piece); });
        return out.finish();
    }
    const std::string reason = writeOutputFile(fileName, [&map](QIODevice& device) {
        return writeMapCsv(map, [&device](std::string_view piece) { return writeAll(device, piece); });
    });
    return reason.empty() ? 0 : failed("cannot write '" + fileName + "'", reason);
}

int writePicture(const EncounterMap& map, const std::string& fileName, MapColouring colouring)
{
    const OffscreenApplication<QGuiApplication> application(const_cast<char*>(mapProgram));
    MapPictureOptions picture;
    picture.colouring = colouring;
    const std::string reason = writePng(mapImage(map, toolPictureSize, 1.0, picture), fileName);
    return reason.empty() ? 0 : failed("cannot write '" + fileName + "'", reason);
}

int writeResults(const MapOptions& options)
{
    const auto started = std::chrono::steady_clock::now();
    MapComputation computation(options.request, options.threads);
    waitShowingProgress(computation, started);
    const EncounterMap& map = computation.result();

    if (options.csvFile.empty() && options.pngFile.empty()) {
        StandardOutput out(mapProgram);
        out.write(mapSummary(map));
        return out.finish();
    }
    int status = 0;
    if (!options.csvFile.empty())
        status |= writeCsv(map, options.csvFile);
    if (!options.pngFile.empty())
        status |= writePicture(map, options.pngFile, options.colouring);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const MapStart start = readMapCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    const MapRequest& request = start.options.request;
    try {
        return writeResults(start.options);
    } catch (const std::bad_alloc&) {
        return failed("a map of " + std::to_string(request.x.steps) + " x " + std::to_string(request.y.steps) + " cells",
                      "not enough memory");
    } catch (const std::system_error& error) {
        return failed("cannot start " + std::to_string(start.options.threads) + " threads", error.what());
    }
}
