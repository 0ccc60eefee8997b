// SPDX-License-Identifier: GPL-3.0-or-later

#include "output_signals.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>

namespace zavrelo {
namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file's name, in storage the handler may read at any moment: the name is written
// before it is marked set, and unmarked before it is gone.
char pendingName[PATH_MAX];
volatile std::sig_atomic_t pendingSet = 0;

// Only what is async-signal-safe: unlink, then the signal again, its handler reset by SA_RESETHAND.
extern "C" void removePendingFile(int signal)
{
    if (pendingSet != 0)
        ::unlink(pendingName);
    ::raise(signal);
}

} // namespace

void handleOutputSignals()
{
    struct sigaction ending {};
    ending.sa_handler = removePendingFile;
    sigemptyset(&ending.sa_mask);
    for (const int signal : endingSignals)
        sigaddset(&ending.sa_mask, signal); // one removal at a time
    ending.sa_flags = SA_RESETHAND;
    for (const int signal : endingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &ending, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

PendingFile::PendingFile(int fd)
{
    // A file made without a name shows as "/folder/#123 (deleted)": nothing to remove.
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), pendingName, sizeof pendingName - 1);
    if (length <= 0 || length == ssize_t(sizeof pendingName - 1))
        return;
    pendingName[length] = '\0';
    constexpr char deleted[] = " (deleted)";
    constexpr std::size_t deletedLength = sizeof deleted - 1;
    if (std::size_t(length) > deletedLength && std::strcmp(pendingName + length - deletedLength, deleted) == 0)
        return;
    pendingSet = 1;
}

PendingFile::~PendingFile() { pendingSet = 0; }

} // namespace zavrelo
