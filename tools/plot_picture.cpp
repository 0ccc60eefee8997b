// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_picture.h"

#include "picture_file.h"
#include "plot_view.h"
#include "run_driver.h"
#include "status_bar.h"
#include "zavrelo.h"

#include <QImage>
#include <QPixmap>

namespace zavrelo {
namespace {

// Plays the traced run in the window, as fast as the ticks go.
void playRun(Zavrelo& window, const TraceOptions& options)
{
    window.setFlashPause(std::chrono::milliseconds(0));
    window.writeParameterTexts(options.texts);
    RunDriver driver(window);
    driver.start();
    // A crash or a run that ends stops the ticks early.
    driver.tick(options.ticks);
}

} // namespace

std::string savePlotPicture(const TraceOptions& options)
{
    Zavrelo window;
    playRun(window, options);
    return writePng(window.pbox->grab().toImage(), options.pngFile);
}

std::string saveWindowPicture(const TraceOptions& options)
{
    Zavrelo window;
    playRun(window, options);
    return writePng(window.grab(QRect(0, 0, window.width(), window.statusBar->y())).toImage(), options.windowFile);
}

} // namespace zavrelo
