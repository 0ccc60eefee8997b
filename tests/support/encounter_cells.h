// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Cells for the engine's tests: every field of an encounter and of a state as text, the two
// neighbouring cells across a border, and random cells around the presets.

#include "encounter.h"
#include "exact.h"
#include "parameters.h"
#include "presets.h"

#include <QByteArray>

#include <cstdint>
#include <random>
#include <vector>

#include <random>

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

// What a border separates: outcomes, or encounters on and off the animation's plot.
enum class BorderOf { Outcome, OnPlot };

inline QByteArray borderSide(const Encounter& e, BorderOf of)
{
    QByteArray side(outcomeName(e.outcome).data());
    if (of == BorderOf::OnPlot)
        side += e.onPlot ? (*e.onPlot ? " on" : " off") : " -";
    return side;
}

// The two neighbouring values of one parameter, lo and hi, across which the outcome (or the plot)
// of full runs changes from its value at lo: the cells where an early stop has the least room.
struct Border {
    RunState lo, hi;
};
inline Border findBorder(RunState s, Parameter p, double lo, double hi, BorderOf of = BorderOf::Outcome)
{
    const auto side = [of](const RunState& state) {
        return borderSide(runEncounter(state, {defaultEncounterTicks, false, {}}), of);
    };
    setParameter(s, p, lo);
    const QByteArray below = side(s);
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi)
            break;
        setParameter(s, p, mid);
        (side(s) == below ? lo : hi) = mid;
    }
    Border border{s, s};
    setParameter(border.lo, p, lo);
    setParameter(border.hi, p, hi);
    return border;
}

// `count` cells around the presets, in turn, every parameter varied at random from `seed`.
inline std::vector<RunState> randomCells(int count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<RunState> cells;
    for (int i = 0; i < count; ++i) {
        RunState s = armedRun(presetTexts(presets()[std::size_t(i) % presets().size()]));
        s.planet_massa += 300 * unit(random);
        s.planet_x += 300 * unit(random);
        s.planet_vel = float(s.planet_vel + 1.5 * unit(random));
        s.sfera_influenza = float(s.sfera_influenza * (1 + 0.5 * unit(random)));
        s.sonda_x += 400 * unit(random);
        s.sonda_y += 300 * unit(random);
        s.sonda_vel_x += 1.5 * unit(random);
        s.sonda_vel_y = float(s.sonda_vel_y + 1.5 * unit(random));
        cells.push_back(s);
    }
    return cells;
}

} // namespace zavrelo::test
