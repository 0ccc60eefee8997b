// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario_arguments.h"

#include "command_line.h"
#include "presets.h"

namespace zavrelo {
namespace {

const QString presetName = QStringLiteral("preset");

ScenarioArguments failure(std::string error) { return {std::nullopt, std::move(error), {}}; }

} // namespace

void addScenario(CommandLine& commandLine)
{
    QStringList titles;
    for (const Preset& preset : presets())
        titles << QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
    commandLine.addOption(QCommandLineOption(
        presetName, QStringLiteral("Takes the parameter texts of the preset TITLE: ") + titles.join(QStringLiteral(", ")) + u'.',
        QStringLiteral("TITLE")));
    // The texts in the order of the window's boxes, read as the window reads them.
    const std::pair<QString, QString> texts[] = {
        {QStringLiteral("MASSA"), QStringLiteral("The planet's mass (massa).")},
        {QStringLiteral("X"), QStringLiteral("The planet's starting x (X iniziale).")},
        {QStringLiteral("VEL"), QStringLiteral("The planet's velocity along x (velocità).")},
        {QStringLiteral("SFERA"), QStringLiteral("The radius of its sphere of influence (sfera infl.).")},
        {QStringLiteral("SONDA_X"), QStringLiteral("The probe's starting x (X iniziale).")},
        {QStringLiteral("SONDA_Y"), QStringLiteral("The probe's starting y (Y iniziale).")},
        {QStringLiteral("VEL_X"), QStringLiteral("The probe's x velocity (vel. X).")},
        {QStringLiteral("VEL_Y"), QStringLiteral("The probe's y velocity (vel. Y).")},
    };
    static_assert(std::size(texts) == parameterCount);
    for (const auto& [name, description] : texts)
        commandLine.addText(name, description);
}

ScenarioArguments scenarioArguments(const CommandLine& commandLine, bool required)
{
    const std::vector<std::string>& texts = commandLine.texts();
    if (commandLine.isSet(presetName)) {
        if (!texts.empty())
            return failure("give either --preset or the eight parameter texts, not both");
        const std::string title = commandLine.value(presetName);
        for (const Preset& preset : presets())
            if (preset.title == title)
                return {presetTexts(preset), {}, title};
        return failure("unknown preset '" + title + "'");
    }
    if (texts.empty() && !required)
        return {};
    if (texts.size() != parameterCount)
        return failure("expected 8 parameter texts, got " + std::to_string(texts.size()));
    ParameterTexts given;
    for (std::size_t i = 0; i < parameterCount; ++i)
        given[i] = texts[i];
    return {given, {}, {}};
}

} // namespace zavrelo
