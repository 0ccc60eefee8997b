// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_check.h"

#include "quoted_text.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zavrelo {
namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The variable a platform plugin finds its display by; none for the platforms that draw without
// one (offscreen, minimal, vnc, eglfs, linuxfb ...).
const char* displayVariableOf(std::string_view platform)
{
    if (platform == "xcb")
        return "DISPLAY";
    if (platform.starts_with("wayland"))
        return "WAYLAND_DISPLAY";
    return nullptr;
}

// The platforms Qt tries in turn: QT_QPA_PLATFORM's list ("wayland;xcb", a plugin's arguments
// after a colon), else X11 or Wayland.
struct Platforms {
    std::vector<std::string_view> names;
    const char* chosen = nullptr; // QT_QPA_PLATFORM when it names any
};

Platforms platformsTried()
{
    Platforms tried;
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    for (std::string_view list = chosen != nullptr ? chosen : ""; !list.empty();) {
        const std::string_view entry = list.substr(0, list.find(';'));
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
        if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty())
            tried.names.push_back(name);
    }
    if (!tried.names.empty())
        tried.chosen = chosen;
    else
        tried.names = {"xcb", "wayland"};
    return tried;
}

std::string virtualDisplayAdvice(std::string_view program)
{
    return ": run it on a desktop, or in a virtual display with xvfb-run " + std::string(program);
}

// Empty when there is a display, otherwise the sentence saying what is missing.
std::string missingDisplay(std::string_view program)
{
    const Platforms tried = platformsTried();
    const std::vector<std::string_view>& platforms = tried.names;
    const bool chosenByUser = tried.chosen != nullptr;
    const char* chosen = tried.chosen;

    std::vector<std::string> unset;
    for (const std::string_view platform : platforms) {
        const char* variable = displayVariableOf(platform);
        if (variable == nullptr || isSet(variable))
            return {};
        if (std::find(unset.begin(), unset.end(), variable) == unset.end())
            unset.emplace_back(variable);
    }
    std::string text = "no display to open the window on (";
    if (chosenByUser)
        text += "QT_QPA_PLATFORM is " + std::string(chosen) + ", and ";
    text += unset.front();
    for (std::size_t i = 1; i < unset.size(); ++i)
        text += " and " + unset[i];
    text += unset.size() == 1 ? " is not set)" : " are not set)";
    return text + virtualDisplayAdvice(program);
}

// The display named that Qt could not open, with the variables that name it.
std::string unreachableDisplay(std::string_view program)
{
    const Platforms tried = platformsTried();
    std::vector<std::string> named;
    if (tried.chosen != nullptr)
        named.push_back("QT_QPA_PLATFORM is " + quotedValue(tried.chosen));
    for (const std::string_view platform : tried.names) {
        const char* variable = displayVariableOf(platform);
        if (variable == nullptr || !isSet(variable))
            continue;
        std::string shown = std::string(variable) + " is " + quotedValue(std::getenv(variable));
        if (std::find(named.begin(), named.end(), shown) == named.end())
            named.push_back(std::move(shown));
    }
    std::string text = "cannot open the display";
    for (std::size_t i = 0; i < named.size(); ++i)
        text += (i == 0 ? " (" : ", ") + named[i];
    return text + (named.empty() ? "" : ")") + virtualDisplayAdvice(program);
}

// What DisplayOpening holds while it lives: one at a time, as QApplication is made once.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
const char* openingProgram = nullptr;
QtMessageHandler usualHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Exits at once: atexit handlers and destructors would run on a QApplication half made.
        std::fprintf(stderr, "%s: %s\n", openingProgram, unreachableDisplay(openingProgram).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages->push_back({type, QByteArray(context.category), text});
}

} // namespace

DisplayOpening::DisplayOpening(const char* program)
{
    openingProgram = program;
    heldMessages = new std::vector<HeldMessage>;
    usualHandler = qInstallMessageHandler(holdOrFail);
}

void DisplayOpening::opened()
{
    if (heldMessages == nullptr)
        return;
    qInstallMessageHandler(usualHandler);
    const std::unique_ptr<std::vector<HeldMessage>> held(std::exchange(heldMessages, nullptr));
    for (const HeldMessage& message : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

std::optional<int> exitWithoutDisplay(const char* program)
{
    const std::string missing = missingDisplay(program);
    if (missing.empty())
        return std::nullopt;
    std::fprintf(stderr, "%s: %s\n", program, missing.c_str());
    return 1;
}

} // namespace zavrelo
