// SPDX-License-Identifier: GPL-3.0-or-later

// Launches each given program LAUNCHES times, in turns, and times each launch from the spawn to the
// "painted" line the program writes at its first frame, which also carries the program's peak
// resident memory up to then. Usage: bench_startup LAUNCHES PROGRAM... Prints, for each program
// by its file name, the medians "NAME_first_frame_us" and "NAME_maxrss_kb".

#include "report.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// A program that never gets to its first frame is given up on rather than waited for.
constexpr int paintTimeoutMs = 10'000;

struct Launch {
    double firstFrameUs;
    double maxrssKb;
};

std::optional<Launch> launch(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* const argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }

    std::string said;
    char buffer[64];
    ssize_t n = 0;
    pollfd ready{out[0], POLLIN, 0};
    while (said.find('\n') == std::string::npos && poll(&ready, 1, paintTimeoutMs) > 0
           && (n = read(out[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, std::size_t(n));
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    close(out[0]);
    if (said.find('\n') == std::string::npos)
        kill(pid, SIGKILL);

    int status = 0;
    waitpid(pid, &status, 0);
    constexpr std::string_view tag = "painted ";
    long maxrss = 0;
    const char* const digits = said.data() + std::min(said.size(), tag.size());
    const auto [end, error] = std::from_chars(digits, said.data() + said.size(), maxrss);
    if (!said.starts_with(tag) || error != std::errc() || std::string_view(end) != "\n" || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Launch{elapsed.count(), double(maxrss)};
}

// Font caches and the page cache are filled by these launches, not by the timed ones.
constexpr int warmUpLaunches = 2;

} // namespace

int main(int argc, char** argv)
{
    const long launches = zavrelo::bench::argument(argc, argv, 1, 0);
    if (launches == 0 || argc < 3) {
        std::cerr << "usage: bench_startup LAUNCHES PROGRAM...\n";
        return 2;
    }
    const std::vector<const char*> programs(argv + 2, argv + argc);
    std::vector<std::vector<Launch>> results(programs.size());

    for (long round = 0; round < warmUpLaunches + launches; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<Launch> result = launch(programs[p]);
            if (!result) {
                std::cerr << "bench_startup: " << programs[p] << " did not report its first frame\n";
                return 1;
            }
            if (round >= warmUpLaunches)
                results[p].push_back(*result);
        }
    }

    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> times, memory;
        for (const Launch& l : results[p]) {
            times.push_back(l.firstFrameUs);
            memory.push_back(l.maxrssKb);
        }
        const std::string name = std::filesystem::path(programs[p]).filename().string();
        zavrelo::bench::report(name + "_first_frame_us", zavrelo::bench::median(times));
        zavrelo::bench::report(name + "_maxrss_kb", zavrelo::bench::median(memory));
    }
    return 0;
}
