// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CommandLine: a program's command line read the one way all our programs read theirs.

#include "command_values.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace zavrelo {

// A program's command line, read with Qt's parser the way all our programs read theirs: an option
// takes its value as "--opt value" or "--opt=value"; -h/--help and -v/--version print on standard
// output; "--" ends the options; an argument that reads as a negative number ("-1", "-.5", "-2e3")
// is a text, not an option, so the start-up planet velocity needs no "--". Values and texts keep
// the bytes they were given, whatever their encoding.
class CommandLine : public CommandValues {
public:
    CommandLine(std::string program, const QString& description);

    // Whether a command line must give an option, or the texts: the usage line shows which. The
    // program itself says so when one is missing.
    enum class Presence { Optional, Required };

    void addOption(const QCommandLineOption& option, Presence presence = Presence::Optional);
    // One of the texts after the options, which come all together or not at all.
    void addText(const QString& name, const QString& description);
    // The texts must be given, or else the option `instead` in their place.
    void requireTexts(const QString& instead = {});

    // Reads argv. Empty when the program goes on; otherwise the status to exit with, what had to
    // be said said: the help or the version (0, or 1 when it could not be written), bad usage (2).
    std::optional<int> read(int argc, const char* const* argv);

    bool isSet(const QString& name) const;
    // The option's value, as given: read() takes an option given twice for bad usage.
    std::string value(const QString& name) const;
    const std::vector<std::string>& texts() const override { return m_texts; }
    bool given(std::string_view name) const override { return isSet(QString::fromUtf8(name.data(), qsizetype(name.size()))); }
    std::string valueOf(std::string_view name) const override
    {
        return value(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }

    const std::string& program() const { return m_program; }
    // "usage: PROGRAM --needed VALUE [--opt VALUE]... [TEXTS]", built from the options.
    std::string usage() const;
    // What --help prints: the usage line, then Qt's description of the options and the texts.
    std::string help() const;
    // Writes one line naming the problem and the usage line on standard error; returns 2.
    int badUsage(const std::string& problem) const;

private:
    const QCommandLineOption* optionNamed(const QString& name) const;

    std::string m_program;
    QStringList m_textNames;
    QStringList m_requiredOptions;
    bool m_textsRequired = false;
    QString m_textsInstead; // the option that may stand for the required texts
    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options;
    std::vector<std::string> m_texts;
};

} // namespace zavrelo
