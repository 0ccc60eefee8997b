// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tools' pictures: their size and the Qt application they are drawn in, off screen.

#include <QSize>
#include <QtGlobal>

namespace zavrelo {

// The size of the pictures the tools write, in pixels: a 4:3 page that a projector shows whole
// and a printer fills.
inline constexpr QSize toolPictureSize(1200, 900);

// A Qt application (QGuiApplication, QApplication) on Qt's offscreen platform, for pictures drawn
// without a display. Qt sees the program's name only, never a parameter text that it might take
// for one of its own options. Qt's own warnings (such as a missing XDG_RUNTIME_DIR) are dropped:
// a tool says what went wrong in its own messages.
template <class Application>
class OffscreenApplication {
public:
    explicit OffscreenApplication(char* program) : m_argv{program, nullptr}, m_app(m_argc, m_argv) {}

private:
    struct Platform {
        Platform()
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        }
    };

    Platform m_platform; // first: chosen before the application starts
    int m_argc = 1;
    char* m_argv[2];
    Application m_app;
};

} // namespace zavrelo
