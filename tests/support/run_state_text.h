// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// toString for RunState: every member with its type and bits, for QCOMPARE.

#include "exact.h"
#include "run_state.h"

#include <QByteArray>
#include <QtGlobal>

namespace zavrelo {

// Every member of a run state with its type and bits, for QCOMPARE, which compares run states with
// their operator== and prints them with this (found by argument-dependent lookup).
inline char* toString(const RunState& s)
{
    using test::exact;
    const QByteArray text = "x0 " + exact(s.x0) + ", y0 " + exact(s.y0) + ", raggio_planet " + exact(s.raggio_planet)
        + ", planet_massa " + exact(s.planet_massa) + ", planet_x " + exact(s.planet_x) + ", planet_vel "
        + exact(s.planet_vel) + ", sfera_influenza " + exact(s.sfera_influenza) + ", sonda_x " + exact(s.sonda_x)
        + ", sonda_y " + exact(s.sonda_y) + ", sonda_vel_x " + exact(s.sonda_vel_x) + ", sonda_vel_y "
        + exact(s.sonda_vel_y) + ", mod_vel " + exact(s.mod_vel) + ", mod_vel_iniz " + exact(s.mod_vel_iniz)
        + ", msec " + QByteArray::number(s.msec) + ", flagPrimoStep " + (s.flagPrimoStep ? "true" : "false");
    return qstrdup(text.constData());
}

} // namespace zavrelo
