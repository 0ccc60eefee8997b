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
void playRun(Zavrelo& window, const ParameterTexts& texts, long ticks)
{
    window.setFlashPause(std::chrono::milliseconds(0));
    window.writeParameterTexts(texts);
    RunDriver driver(window);
    driver.start();
    // A crash or a run that ends stops the ticks early.
    driver.tick(ticks);
}

} // namespace

std::string savePlotPicture(const TraceOptions& options)
{
    return writePng(playedPlot(options.texts, options.ticks), options.pngFile);
}

QImage playedPlot(const ParameterTexts& texts, long ticks)
{
    Zavrelo window;
    playRun(window, texts, ticks);
    return window.pbox->grab().toImage();
}

std::string saveWindowPicture(const TraceOptions& options)
{
    Zavrelo window;
    playRun(window, options.texts, options.ticks);
    return writePng(window.grab(QRect(0, 0, window.width(), window.statusBar->y())).toImage(), options.windowFile);
}

} // namespace zavrelo
