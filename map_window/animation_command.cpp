// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation_command.h"

#include "speeds.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zavrelo {
namespace {

// Locates a program and builds the argument lists that open an encounter in the animation or write
// its worksheet; nothing is started here. Both lists put the language option first, then the
// command's own options, then "--" and the texts, one argument each in array order.
QStringList languageArguments(Language language)
{
    if (language == Language::Italian)
        return {};
    const std::string_view token = languageToken(language);
    return {QStringLiteral("--language"), QString::fromLatin1(token.data(), qsizetype(token.size()))};
}

} // namespace

QString findProgram(const char* program, const QString& besideFolder)
{
    const QString name = QString::fromLatin1(program);
    const QFileInfo beside(QDir(besideFolder).filePath(name));
    // QDir reads an empty path as the current directory, so without the first test a program lying
    // there would be chosen ahead of the PATH.
    if (!besideFolder.isEmpty() && beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

AnimationCommand animationCommand(const QString& program, const ParameterTexts& texts, std::optional<double> scale,
                                  Language language)
{
    AnimationCommand command{program, languageArguments(language)};
    // QString::number writes six significant digits with a decimal point in every locale:
    // 1.23456789 is passed as 1.23457.
    if (scale)
        command.arguments << QStringLiteral("--scale") << QString::number(*scale);
    const std::string_view media = speedInfo(Speed::Media).token;
    command.arguments << QStringLiteral("--speed") << QString::fromUtf8(media.data(), qsizetype(media.size()))
                      << QStringLiteral("--");
    for (const std::string& text : texts)
        command.arguments << QString::fromStdString(text);
    return command;
}

AnimationCommand worksheetCommand(const QString& program, const QString& fileName, const ParameterTexts& texts,
                                  Language language)
{
    AnimationCommand command{program, languageArguments(language)};
    command.arguments << QStringLiteral("--worksheet") << fileName << QStringLiteral("--");
    for (const std::string& text : texts)
        command.arguments << QString::fromStdString(text);
    return command;
}

} // namespace zavrelo
