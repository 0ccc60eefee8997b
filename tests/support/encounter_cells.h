// SPDX-License-Identifier: GPL-3.0-or-later
// Cells for the engine's tests: every field of an encounter and of a state as text, and the two
// neighbouring cells across a border between outcomes.

#pragma once

#include "encounter.h"
#include "exact.h"

#include <QByteArray>

namespace zavrelo::test {

// Every reported field, so that a failed comparison shows the whole encounter.
inline QByteArray describe(const Encounter& e)
{
    return QByteArray(outcomeName(e.outcome).data()) + " enter " + QByteArray::number(e.enterTick) + " exit "
        + QByteArray::number(e.exitTick) + " crash " + QByteArray::number(e.crashTick) + " gain " + exact(e.gain)
        + " rel " + exact(e.relSpeedEnter) + " / " + exact(e.relSpeedExit) + " on plot "
        + (e.onPlot ? QByteArray::number(int(*e.onPlot)) : QByteArray("-")) + " closest " + exact(e.closest) + " at "
        + QByteArray::number(e.closestTick) + " turn " + exact(e.turn);
}

// describe() and the ticks the run computed.
inline QByteArray describeAll(const Encounter& e) { return describe(e) + " ticks " + QByteArray::number(e.ticksRun); }

inline QByteArray describe(const RunState& s)
{
    return "planet_massa " + exact(s.planet_massa) + " planet_x " + exact(s.planet_x) + " planet_vel "
        + exact(s.planet_vel) + " sfera " + exact(s.sfera_influenza) + " sonda " + exact(s.sonda_x) + ", "
        + exact(s.sonda_y) + " vel " + exact(s.sonda_vel_x) + ", " + exact(s.sonda_vel_y);
}

// The two neighbouring values of one parameter, lo and hi, across which the outcome of full runs
// changes from `below` to something else: the cells where an early stop has the least room.
struct Border {
    RunState lo, hi;
};
inline Border findBorder(RunState s, Parameter p, double lo, double hi)
{
    const auto outcome = [](const RunState& state) { return runEncounter(state, {defaultEncounterTicks, false, {}}).outcome; };
    setParameter(s, p, lo);
    const Outcome below = outcome(s);
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi)
            break;
        setParameter(s, p, mid);
        (outcome(s) == below ? lo : hi) = mid;
    }
    Border border{s, s};
    setParameter(border.lo, p, lo);
    setParameter(border.hi, p, hi);
    return border;
}

} // namespace zavrelo::test
