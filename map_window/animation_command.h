// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// AnimationCommand: the command that opens one encounter of the map in the animation.

#include "run_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zavrelo {

// How the map window starts the animation on one encounter: `zavrelo [--scale F] --speed media --
// TEXT×8`, on the speed a class can follow, the texts after "--" so that one such as "-1" is not
// read as an option.
struct AnimationCommand {
    QString program;
    QStringList arguments;
    friend bool operator==(const AnimationCommand&, const AnimationCommand&) = default;
};

inline constexpr char animationProgramName[] = "zavrelo";

// The animation program beside the running one (its folder given), else the one on the PATH;
// empty when there is none.
QString findAnimationProgram(const QString& besideFolder);

AnimationCommand animationCommand(const QString& program, const ParameterTexts& texts,
                                  std::optional<double> scale = std::nullopt);

} // namespace zavrelo
