// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// RunRecord: every tick of one run as a chart shows it, with its encounter.

#include "encounter.h"

#include <vector>

namespace zavrelo {

// One tick of a run, as a chart shows it.
struct RunSample {
    int tick = 0;
    double mod_vel = 0.0;  // the speed the monitor shows (after a crash, the previous tick's)
    double relSpeed = 0.0; // the speed relative to the planet
    double d = 0.0;        // the distance to the planet
    bool inside = false;   // inside the sphere of influence
    bool crash = false;    // the tick of the crash, the run's last
};

// The velocities of an encounter in the plot's frame, for its velocity diagram.
struct EncounterVelocities {
    double planet = 0.0;  // the planet's, along x
    double beforeX = 0.0; // the probe's before the first kick: the armed velocity, which no tick
    double beforeY = 0.0; // outside the sphere changes
    double afterX = noValue; // the probe's after the exit: a fly-by's only, NaN otherwise
    double afterY = noValue;
};

// A whole run, tick by tick, and what it adds up to.
struct RunRecord {
    std::vector<RunSample> samples; // ticks 1.., up to the crash or the end of the numbers
    Encounter encounter;            // its outcome, as a map cell reports it (every tick run)
    EncounterVelocities velocities;
    double sfera_influenza = 0.0;
    double raggio_planet = 0.0;
};

// Runs an armed state for at most `ticks` ticks through the window's physics and records each.
RunRecord recordRun(RunState state, int ticks);

} // namespace zavrelo
