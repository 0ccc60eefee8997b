// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "number_text.h"
#include "quoted_text.h"
#include "standard_output.h"
#include "version.h"

#include <cstdio>

namespace zavrelo {
namespace {

const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");

// Arguments pass through Qt as Latin-1, which maps every byte to one character and back.
QString fromBytes(const char* bytes) { return QString::fromLatin1(bytes); }
std::string toBytes(const QString& text) { return text.toLatin1().toStdString(); }

// A text such as "-1", "- 5" or "-.5" reads as a negative number: a text, not an option.
bool isOption(const QString& argument)
{
    return argument.size() > 1 && argument.front() == u'-' && !startsWithNumber(toBytes(argument));
}

// "-name", "--name" or "--name=value" without its dashes and value.
QString nameOf(const QString& option)
{
    const QString bare = option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1);
    return bare.section(u'=', 0, 0);
}

} // namespace

CommandLine::CommandLine(std::string program, const QString& description) : m_program(std::move(program))
{
    // One dash or two: "-ticks" is "--ticks", never the short options t, i, c, k, s.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(description);
    addOption(QCommandLineOption({QStringLiteral("h"), helpName}, QStringLiteral("Shows this help and exits.")));
    addOption(QCommandLineOption({QStringLiteral("v"), versionName}, QStringLiteral("Shows the version and exits.")));
}

void CommandLine::addOption(const QCommandLineOption& option, Presence presence)
{
    m_parser.addOption(option);
    m_options << option;
    if (presence == Presence::Required)
        m_requiredOptions << option.names().constLast();
}

void CommandLine::addText(const QString& name, const QString& description)
{
    m_textNames << name;
    m_parser.addPositionalArgument(name, description);
}

void CommandLine::requireTexts(const QString& instead)
{
    m_textsRequired = true;
    m_textsInstead = instead;
}

const QCommandLineOption* CommandLine::optionNamed(const QString& name) const
{
    for (const QCommandLineOption& option : m_options)
        if (option.names().contains(name))
            return &option;
    return nullptr;
}

std::optional<int> CommandLine::read(int argc, const char* const* argv)
{
    // The options go to the parser first and every text after a "--" of our own, so that a text
    // that begins with a minus sign is never taken for an option.
    QStringList options{QString::fromStdString(m_program)};
    QStringList texts;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = fromBytes(argv[i]);
        if (optionsEnded || !isOption(argument)) {
            texts << argument;
        } else if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else {
            options << argument;
            const QCommandLineOption* option = optionNamed(nameOf(argument));
            if (option && !option->valueName().isEmpty() && !argument.contains(u'=')) {
                if (i + 1 == argc)
                    return badUsage(toBytes(argument) + " needs a value");
                options << fromBytes(argv[++i]);
            }
        }
    }
    if (!m_parser.parse(options + QStringList{QStringLiteral("--")} + texts)) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            // Qt's own sentence ("Unexpected value after '--armed'.") as one of ours.
            QString error = m_parser.errorText();
            if (error.endsWith(u'.'))
                error.chop(1);
            if (!error.isEmpty())
                error[0] = error[0].toLower();
            return badUsage(toBytes(error));
        }
        for (const QString& option : options)
            if (isOption(option) && nameOf(option) == unknown.front())
                return badUsage("unknown option " + quotedValue(toBytes(option.section(u'=', 0, 0))));
        return badUsage("unknown option " + quotedValue(toBytes(unknown.front())));
    }

    // An option given twice is a mistake to name, not a choice between its values.
    QStringList seen;
    for (const QString& name : m_parser.optionNames()) {
        const QCommandLineOption* option = optionNamed(name);
        const QString longName = option ? option->names().constLast() : name;
        if (seen.contains(longName))
            return badUsage("--" + toBytes(longName) + " is given more than once");
        seen << longName;
    }

    if (m_parser.isSet(helpName) || m_parser.isSet(versionName)) {
        StandardOutput out(m_program);
        out.write(m_parser.isSet(helpName) ? help() : m_program + ' ' + programVersion + '\n');
        return out.finish();
    }
    for (const QString& text : texts)
        m_texts.push_back(toBytes(text));
    return std::nullopt;
}

bool CommandLine::isSet(const QString& name) const { return m_parser.isSet(name); }

std::string CommandLine::value(const QString& name) const { return toBytes(m_parser.value(name)); }

std::string CommandLine::usage() const
{
    const QString texts = m_textNames.join(u' ');
    QString line = QStringLiteral("usage: ") + QString::fromStdString(m_program);
    for (const QCommandLineOption& option : m_options) {
        const QString name = option.names().constLast();
        if (name == helpName || name == versionName)
            continue;
        QString shown = QStringLiteral("--") + name;
        if (!option.valueName().isEmpty())
            shown += u' ' + option.valueName();
        if (m_textsRequired && name == m_textsInstead)
            line += QStringLiteral(" (%1 | %2)").arg(shown, texts);
        else if (m_requiredOptions.contains(name))
            line += u' ' + shown;
        else
            line += QStringLiteral(" [%1]").arg(shown);
    }
    if (!texts.isEmpty() && (!m_textsRequired || optionNamed(m_textsInstead) == nullptr))
        line += m_textsRequired ? u' ' + texts : QStringLiteral(" [%1]").arg(texts);
    return line.toStdString();
}

// Qt's help with our usage line in place of its own first line.
std::string CommandLine::help() const
{
    return usage() + '\n' + m_parser.helpText().section(u'\n', 1).toStdString();
}

int CommandLine::badUsage(const std::string& problem) const
{
    std::fprintf(stderr, "%s: %s\n%s\n", m_program.c_str(), problem.c_str(), usage().c_str());
    return 2;
}

} // namespace zavrelo
