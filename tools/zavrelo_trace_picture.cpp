// The picture half of zavrelo-trace, which runs it for --png: drawing needs all of Qt's GUI, and
// leaving it out of zavrelo-trace itself keeps the CSV path's start-up to Qt Core.
// Usage, from zavrelo-trace only: zavrelo-trace-picture FILE TICKS TEXT×8

#include "plot_picture.h"

#include <charconv>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    using namespace zavrelo;
    TraceOptions options;
    const char* const ticks = argc > 2 ? argv[2] : "";
    const auto [end, ec] = std::from_chars(ticks, ticks + std::strlen(ticks), options.ticks);
    if (argc != 3 + int(parameterCount) || ec != std::errc() || *end != '\0') {
        std::fprintf(stderr, "zavrelo-trace-picture: run by zavrelo-trace --png (FILE TICKS TEXT×8)\n");
        return 2;
    }
    options.pngFile = argv[1];
    for (std::size_t i = 0; i < parameterCount; ++i)
        options.texts[i] = argv[3 + i];

    // Qt sees no parameter text, which it might take for one of its own options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const std::string error = savePlotPicture(options, qtArgc, qtArgv);
    if (error.empty())
        return 0;
    std::fprintf(stderr, "zavrelo-trace: cannot write '%s': %s\n", options.pngFile.c_str(), error.c_str());
    return 1;
}
