// SPDX-License-Identifier: GPL-3.0-or-later

// The picture half of zavrelo-map, which runs it with its own arguments for --png: it computes the
// map and writes the table as the tool does, then draws the picture. Drawing needs Qt's GUI, and
// leaving it out of zavrelo-map itself keeps the summary's and the table's start-up to Qt Core.

#include "language.h"
#include "map_picture.h"
#include "map_run.h"
#include "memory_room.h"
#include "offscreen_application.h"
#include "output_file.h"
#include "output_signals.h"
#include "picture_file.h"

#include <QGuiApplication>

#include <new>

namespace {

using namespace zavrelo;

int writePicture(const PictureCells& cells, const MapOptions& options)
{
    if (!roomToSpare())
        throw std::bad_alloc(); // told by runMap
    const OffscreenApplication<QGuiApplication> application(const_cast<char*>(mapProgram));
    // The legend speaks the language asked for; the table and the summary are the same in every one.
    installLanguage(*QCoreApplication::instance(), options.language);
    MapPictureOptions picture;
    picture.colouring = options.colouring;
    const std::string reason = writePng(mapImage(cells, toolPictureSize, 1.0, picture), options.pngFile);
    return reason.empty() ? 0 : mapFailure(cannotWrite(options.pngFile), reason);
}

} // namespace

int main(int argc, char** argv)
{
    zavrelo::handleOutputSignals();
    const MapStart start = readMapCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    return runMap(start.options, writePicture);
}
