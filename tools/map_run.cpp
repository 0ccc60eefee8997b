// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_run.h"

#include "map_computation.h"
#include "map_counts.h"
#include "map_csv_stream.h"
#include "map_progress.h"
#include "map_report.h"
#include "output_file.h"
#include "standard_output.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <new>
#include <optional>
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
        // A table cut short by a want of memory does not replace the old one; runMap tells why.
        const std::string reason = writeOutputFile(fileName, [&stream, &computation](QIODevice& device) {
            return stream.writeAll([&device](std::string_view piece) { return writeAll(device, piece); })
                && !computation.outOfMemory();
        });
        if (computation.outOfMemory())
            return 1;
        status = reason.empty() ? 0 : mapFailure(cannotWrite(fileName), reason);
    }
    if (status != 0 && !picture)
        computation.cancel();
    return status;
}

int writeResults(const MapOptions& options, const MapPictureWriter& drawPicture)
{
    const auto started = std::chrono::steady_clock::now();
    const bool table = !options.csvFile.empty();
    const bool picture = !options.pngFile.empty();
    MapCsvStream stream(options.request);
    // No one keeps the map's encounters: the table is written and the summary counted as the rows
    // come, and the picture keeps of each cell only what it draws.
    MapTally tally(options.request);
    std::optional<PictureCells> drawn;
    if (picture)
        drawn.emplace(options.request, options.colouring);
    MapComputation::Callbacks callbacks;
    callbacks.keepRows = false;
    // The summary reports of each cell its outcome, its gain and whether it stayed on the plot.
    if (!table && !picture)
        callbacks.work = LaneWork::Summary;
    callbacks.rowDone = [&](int row, std::span<const Encounter> cells) {
        if (table)
            stream.add(row, cells);
        if (picture)
            drawn->add(row, cells);
        else if (!table)
            tally.add(row, cells);
    };
    if (table)
        callbacks.finished = [&stream] { stream.finish(); };
    MapComputation computation(options.request, options.threads, callbacks);
    int status = 0;
    std::atomic<bool> writerOutOfMemory{false};
    {
        // The table is written by a thread of its own while the map is computed and its progress shown.
        std::jthread writer;
        if (table)
            writer = std::jthread([&] {
                try {
                    status |= writeCsv(stream, options.csvFile, computation, picture);
                } catch (const std::bad_alloc&) {
                    writerOutOfMemory = true;
                    computation.cancel();
                }
            });
        waitShowingProgress(computation, started);
    }
    if (computation.outOfMemory() || writerOutOfMemory)
        throw std::bad_alloc(); // told by runMap
    const EncounterMap& map = computation.result();

    if (!table && !picture) {
        StandardOutput out(mapProgram);
        out.write(mapSummary(map, tally.counts()));
        return out.finish();
    }
    if (picture)
        status |= drawPicture(*drawn, options);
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
