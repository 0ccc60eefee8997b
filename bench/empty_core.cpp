// SPDX-License-Identifier: GPL-3.0-or-later

// A program that loads Qt Core and does nothing else: the start-up floor of a tool that reads its
// command line with QCommandLineParser.

#include <QString>

int main(int argc, char** argv)
{
    // One call into Qt Core, so that the library is loaded as a tool's is.
    return argc > 0 && QString::fromLatin1(argv[0]).isEmpty() ? 1 : 0;
}
