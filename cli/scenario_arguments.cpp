// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario_arguments.h"

#include "command_line.h"
#include "presets.h"

namespace zavrelo {
namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
const QString presetName = qText(presetOption);

// Qt wraps a description at its blanks, also those within a title. The ids and the titles go on
// lines of their own that fit the narrowest column Qt gives a description, 26 characters beside
// option names of 50 or more, so that it never needs to.
QString presetLines(std::string_view Preset::*name, QChar end)
{
    constexpr qsizetype narrowest = 25;
    QString text;
    QString line;
    const std::span<const Preset> all = presets();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString piece = qText(all[i].*name) + (i + 1 < all.size() ? QChar(u',') : end);
        if (!line.isEmpty() && line.size() + 1 + piece.size() > narrowest) {
            text += line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + piece;
    }
    return text + line;
}

} // namespace

void addScenario(CommandLine& commandLine, CommandLine::Presence presence)
{
    commandLine.addOption(QCommandLineOption(
        presetName, QStringLiteral("Takes the parameter texts of the preset PRESET, by its id:\n") + presetLines(&Preset::id, u';')
            + QStringLiteral("\nor by its title:\n") + presetLines(&Preset::title, u'.'),
        qText(presetValueName)));
    // The texts in the order of the window's boxes, read as the window reads them.
    const QString descriptions[] = {
        QStringLiteral("The planet's mass (massa)."),
        QStringLiteral("The planet's starting x (X iniziale)."),
        QStringLiteral("The planet's velocity along x (velocità)."),
        QStringLiteral("The radius of its sphere of influence (sfera infl.)."),
        QStringLiteral("The probe's starting x (X iniziale)."),
        QStringLiteral("The probe's starting y (Y iniziale)."),
        QStringLiteral("The probe's x velocity (vel. X)."),
        QStringLiteral("The probe's y velocity (vel. Y)."),
    };
    static_assert(std::size(descriptions) == parameterCount);
    for (std::size_t i = 0; i < parameterCount; ++i)
        commandLine.addText(qText(scenarioTextNames[i]), descriptions[i]);
    if (presence == CommandLine::Presence::Required)
        commandLine.requireTexts(presetName);
}

} // namespace zavrelo
