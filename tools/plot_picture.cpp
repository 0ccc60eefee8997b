#include "plot_picture.h"

#include "picture_file.h"
#include "plot_view.h"
#include "run_driver.h"
#include "zavrelo.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace zavrelo {

std::string savePlotPicture(const TraceOptions& options, int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Zavrelo window;
    window.setFlashPause(std::chrono::milliseconds(0));
    window.writeParameterTexts(options.texts);
    RunDriver driver(window);
    driver.start();
    // A crash or a run that ends stops the ticks early.
    driver.tick(options.ticks);

    return writePng(window.pbox->grab().toImage(), options.pngFile);
}

} // namespace zavrelo
