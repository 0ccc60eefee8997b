// SPDX-License-Identifier: GPL-3.0-or-later

// The peak resident memory of a program run to its end, its standard output sent to /dev/null.
// Usage: bench_peak_memory PROGRAM ARGS... Prints "maxrss_kb N", "cell_bytes N", the size of
// one cell of a map as the engine holds it, and "drawn_cell_bytes N", as a picture of it keeps it.

#include "encounter.h"
#include "picture_cells.h"
#include "report.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <vector>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: bench_peak_memory PROGRAM ARGS...\n";
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "bench_peak_memory: " << argv[1] << " failed\n";
        return 1;
    }
    zavrelo::bench::report("maxrss_kb", double(usage.ru_maxrss));
    zavrelo::bench::report("cell_bytes", double(sizeof(zavrelo::Encounter)));
    zavrelo::bench::report("drawn_cell_bytes", double(zavrelo::PictureCells::bytesPerCell));
    return 0;
}
