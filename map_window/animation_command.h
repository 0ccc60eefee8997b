// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// AnimationCommand: the command that opens one encounter of the map in the animation.

#include "language.h"
#include "run_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zavrelo {

// How the map window starts the animation on one encounter: `zavrelo [--language en] [--scale F]
// --speed media -- TEXT×8`, on the speed a class can follow, in the window's language (Italian, every
// program's own, needs no option), the texts after "--" so that one such as "-1" is not read as an
// option.
struct AnimationCommand {
    QString program;
    QStringList arguments;
    friend bool operator==(const AnimationCommand&, const AnimationCommand&) = default;
};

inline constexpr char animationProgramName[] = "zavrelo";
// The tool that writes a cell's worksheet: `zavrelo-trace [--language en] --worksheet FILE -- TEXT×8`.
inline constexpr char worksheetProgramName[] = "zavrelo-trace";

// The program of that name beside the running one (its folder given), else the one on the PATH;
// empty when there is none.
QString findProgram(const char* name, const QString& besideFolder);
inline QString findAnimationProgram(const QString& besideFolder) { return findProgram(animationProgramName, besideFolder); }

AnimationCommand animationCommand(const QString& program, const ParameterTexts& texts,
                                  std::optional<double> scale = std::nullopt, Language language = Language::Italian);
AnimationCommand worksheetCommand(const QString& program, const QString& fileName, const ParameterTexts& texts,
                                  Language language = Language::Italian);

} // namespace zavrelo
