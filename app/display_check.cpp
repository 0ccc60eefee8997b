// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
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

// Empty when there is a display, otherwise the sentence saying what is missing.
std::string missingDisplay(std::string_view program)
{
    // The platforms Qt tries in turn: QT_QPA_PLATFORM's list ("wayland;xcb", a plugin's arguments
    // after a colon), else X11 or Wayland.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    std::vector<std::string_view> platforms;
    for (std::string_view list = chosen != nullptr ? chosen : ""; !list.empty();) {
        const std::string_view entry = list.substr(0, list.find(';'));
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
        if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty())
            platforms.push_back(name);
    }
    const bool chosenByUser = !platforms.empty();
    if (!chosenByUser)
        platforms = {"xcb", "wayland"};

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
    return text + ": run it on a desktop, or in a virtual display with xvfb-run " + std::string(program);
}

} // namespace

std::optional<int> exitWithoutDisplay(const char* program)
{
    const std::string missing = missingDisplay(program);
    if (missing.empty())
        return std::nullopt;
    std::fprintf(stderr, "%s: %s\n", program, missing.c_str());
    return 1;
}

} // namespace zavrelo
