#include "plot_picture.h"

#include "picture_file.h"
#include "plot_view.h"
#include "text_box.h"
#include "zavrelo.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace zavrelo {

std::string savePlotPicture(const TraceOptions& options)
{
    Zavrelo window;
    window.setFlashPause(std::chrono::milliseconds(0));
    for (std::size_t i = 0; i < parameterCount; ++i)
        window.parameterBox(static_cast<Parameter>(i))->setText(QString::fromStdString(options.texts[i]));
    window.btnAvvia->click();
    // The ticks are driven here, as fast as they go; a crash or a run that ends stops the timer.
    window.clock->stop();
    for (long tick = 0; tick < options.ticks; ++tick) {
        window.clock->start();
        window.clock_Timer();
        if (!window.clock->isActive())
            break;
    }
    window.clock->stop();

    return writePng(window.pbox->grab().toImage(), options.pngFile);
}

} // namespace zavrelo
