// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_run.h"

#include "map_computation.h"
#include "map_csv_stream.h"
#include "map_progress.h"
#include "map_report.h"
#include "output_file.h"
#include "standard_output.h"

#include <chrono>
#include <cstdio>
#include <new>
#include <system_error>
#include <thread>

namespace zavrelo {
namespace {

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
        status = reason.empty() ? 0 : mapFailure("cannot write '" + fileName + "'", reason);
    }
    if (status != 0 && !picture)
        computation.cancel();
    return status;
}

int writeResults(const MapOptions& options, const MapPictureWriter& drawPicture)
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
        status |= drawPicture(map, options);
    return status;
}

} // namespace

int mapFailure(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "%s: %s: %s\n", mapProgram, what.c_str(), reason.c_str());
    return 1;
}

int runMap(const MapOptions& options, const MapPictureWriter& drawPicture)
{
    try {
        return writeResults(options, drawPicture);
    } catch (const std::bad_alloc&) {
        return mapFailure("a map of " + std::to_string(options.request.x.steps) + " x "
                              + std::to_string(options.request.y.steps) + " cells",
                          "not enough memory");
    } catch (const std::system_error& error) {
        return mapFailure("cannot start " + std::to_string(options.threads) + " threads", error.what());
    }
}

} // namespace zavrelo
