// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// runProgram: one run of a built program, with what it said and how it ended.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zavrelo::test {

// What a run of one of the built programs said and how it ended.
struct ProgramRun {
    int exitCode = -1; // -1: did not start or did not end normally
    QByteArray out;
    QByteArray err;
};

inline ProgramRun runProgram(const QString& program, const QStringList& args,
                             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    ProgramRun result;
    if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Runs a shell script with the program as $0 and the arguments as $1, $2 ...: for redirections,
// limits and file names that are not UTF-8, which a QStringList cannot carry.
inline ProgramRun runInShell(const QString& script, const QString& program, const QStringList& args = {},
                             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    return runProgram(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, program} + args, env);
}

// The environment for a program that starts Qt's GUI: the system's, with a private runtime folder,
// without which Qt says so on standard error.
inline QProcessEnvironment withRuntimeFolder(const QTemporaryDir& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    return env;
}

} // namespace zavrelo::test
