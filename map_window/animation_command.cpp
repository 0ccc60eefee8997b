// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation_command.h"

#include "speeds.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zavrelo {

QString findProgram(const char* program, const QString& besideFolder)
{
    const QString name = QString::fromLatin1(program);
    const QFileInfo beside(QDir(besideFolder).filePath(name));
    if (!besideFolder.isEmpty() && beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

AnimationCommand animationCommand(const QString& program, const ParameterTexts& texts, std::optional<double> scale)
{
    AnimationCommand command{program, {}};
    if (scale)
        command.arguments << QStringLiteral("--scale") << QString::number(*scale);
    const std::string_view media = speedInfo(Speed::Media).token;
    command.arguments << QStringLiteral("--speed") << QString::fromUtf8(media.data(), qsizetype(media.size()))
                      << QStringLiteral("--");
    for (const std::string& text : texts)
        command.arguments << QString::fromStdString(text);
    return command;
}

AnimationCommand worksheetCommand(const QString& program, const QString& fileName, const ParameterTexts& texts)
{
    AnimationCommand command{program, {QStringLiteral("--worksheet"), fileName, QStringLiteral("--")}};
    for (const std::string& text : texts)
        command.arguments << QString::fromStdString(text);
    return command;
}

} // namespace zavrelo
