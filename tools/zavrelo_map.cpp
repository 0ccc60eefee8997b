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
#include <thread>

namespace {

using namespace zavrelo;

int failed(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "%s: %s: %s\n", mapProgram, what.c_str(), reason.c_str());
    return 1;
}

// Writes the table as its rows are computed; a failed write cancels the computation unless a
// picture is still to be drawn from it.
int writeCsv(MapCsvStream& stream, const std::string& fileName, MapComputation& computation, bool picture)
{
    int status = 0;
    if (fileName == "-") {
        StandardOutput out(mapProgram);
        stream.writeAll([&out](std::string_view piece) { return out.write(piece); });
        status = out.finish();
    } else {
        const std::string reason = writeOutputFile(fileName, [&stream](QIODevice& device) {
            return stream.writeAll([&device](std::string_view piece) { return writeAll(device, piece); });
        });
        status = reason.empty() ? 0 : failed("cannot write '" + fileName + "'", reason);
    }
    if (status != 0 && !picture)
        computation.cancel();
    return status;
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
    const bool table = !options.csvFile.empty();
    MapCsvStream stream(options.request);
    MapComputation::Callbacks callbacks;
    if (table) {
        callbacks.rowDone = [&stream](int row, std::span<const Encounter> cells) { stream.add(row, cells); };
        callbacks.finished = [&stream] { stream.finish(); };
    }
    MapComputation computation(options.request, options.threads, callbacks);
    int status = 0;
    {
        // The table is written by a thread of its own while the map is computed and its progress shown.
        std::jthread writer;
        if (table)
            writer = std::jthread([&] { status |= writeCsv(stream, options.csvFile, computation, !options.pngFile.empty()); });
        waitShowingProgress(computation, started);
    }
    const EncounterMap& map = computation.result();

    if (!table && options.pngFile.empty()) {
        StandardOutput out(mapProgram);
        out.write(mapSummary(map));
        return out.finish();
    }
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
