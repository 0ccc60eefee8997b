// SPDX-License-Identifier: GPL-3.0-or-later

// Computes a map of encounters over two parameters of a scenario on every core, and writes it as a
// CSV table or as a short summary on standard output; --png hands the whole job to
// zavrelo-map-picture.

#include "map_options.h"
#include "map_run.h"
#include "output_signals.h"
#include "picture_helper.h"

int main(int argc, char** argv)
{
    zavrelo::handleOutputSignals();
    using namespace zavrelo;
    const MapStart start = readMapCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    if (!start.options.pngFile.empty())
        return runPictureHelper(mapProgram, ZAVRELO_PICTURE_HELPER, argv);
    return runMap(start.options, {});
}
