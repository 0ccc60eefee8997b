#include "plot_picture.h"

#include "picture_file.h"
#include "plot_view.h"
#include "status_bar.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace zavrelo {
namespace {

// Plays the traced run in the window; the ticks are driven here, as fast as they go, and a crash
// or a run that ends stops the timer.
void playRun(Zavrelo& window, const TraceOptions& options)
{
    window.setFlashPause(std::chrono::milliseconds(0));
    for (std::size_t i = 0; i < parameterCount; ++i)
        window.parameterBox(static_cast<Parameter>(i))->setText(QString::fromStdString(options.texts[i]));
    window.btnAvvia->click();
    window.clock->stop();
    for (long tick = 0; tick < options.ticks; ++tick) {
        window.clock->start();
        window.clock_Timer();
        if (!window.clock->isActive())
            break;
    }
    window.clock->stop();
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
