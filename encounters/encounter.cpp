// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter.h"

#include "design_size.h"
#include "free_drift.h"

namespace zavrelo {
namespace {

double finiteOrNone(double value) { return std::isfinite(value) ? value : noValue; }

// How often a run looks at its stop token: often enough for a quick stop, rarely enough to cost nothing.
constexpr int stopCheckTicks = 1024;

} // namespace

std::string_view outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Crash:
        return "crash";
    case Outcome::Miss:
        return "miss";
    case Outcome::Captured:
        return "captured";
    case Outcome::Flyby:
        return "flyby";
    case Outcome::Ended:
        return "ended";
    }
    return "?";
}

bool EncounterTracker::take(int tick, const PhysicsTick& physics, const RunState& after)
{
    m_e.ticksRun = tick;
    if (physics.inSphere) {
        if (m_e.enterTick == 0) {
            m_e.enterTick = tick;
            m_e.relSpeedEnter = finiteOrNone(relativeSpeed(after));
        }
        m_e.exitTick = 0;
        m_e.relSpeedExit = noValue;
    }
    if (physics.crashed) {
        m_e.crashTick = tick;
        return false;
    }
    if (!physics.inSphere && m_inside) {
        m_e.exitTick = tick;
        m_e.relSpeedExit = finiteOrNone(relativeSpeed(after));
    }
    m_inside = physics.inSphere;
    m_e.gain = finiteOrNone(physics.speedGain);
    m_ended = !physics.stateFinite;
    return !m_ended;
}

Encounter EncounterTracker::result() const
{
    Encounter e = m_e;
    e.outcome = e.crashTick != 0 ? Outcome::Crash
        : m_ended                 ? Outcome::Ended
        : m_inside                ? Outcome::Captured
        : e.enterTick != 0       ? Outcome::Flyby
                                 : Outcome::Miss;
    return e;
}

RunState armedRun(const ParameterTexts& texts) { return designedArmedRun(texts); }

// advancePhysics and EncounterTracker::take fused, doing only what an Encounter reports: no marker
// or dot places; the speed's square only where the velocity changed (the first tick and the ticks
// inside the sphere), elsewhere it would give the same bits again; its root, and the gain's
// division, for the first tick's speed and once at the end.
Encounter runEncounter(RunState s, const EncounterOptions& options)
{
    Encounter e;
    FreeDrift drift;
    bool inside = false;
    bool ended = false;
    bool passed = false;  // a tick has passed the crash test
    double speed2 = 0.0;  // the square of mod_vel, as its root takes it
    for (int tick = 1; tick <= options.ticks; ++tick) {
        s.planet_x = s.planet_x + s.planet_vel;
        const double dx = s.planet_x - s.sonda_x;
        const double dy = s.y0 - s.sonda_y;
        const double d = std::sqrt(dx * dx + dy * dy);
        const bool in = d < s.sfera_influenza;
        if (in) {
            const double d3 = d * d * d;
            if (d3 != 0.0) {
                s.sonda_vel_x = s.sonda_vel_x + (s.planet_massa * dx) / d3;
                s.sonda_vel_y = toSingle(s.sonda_vel_y + (s.planet_massa * dy) / d3);
            }
        }
        e.ticksRun = tick;
        if (in) {
            if (e.enterTick == 0) {
                e.enterTick = tick;
                e.relSpeedEnter = finiteOrNone(relativeSpeed(s));
            }
            e.exitTick = 0;
            e.relSpeedExit = noValue;
        }
        if (d < s.raggio_planet) {
            e.crashTick = tick;
            break;
        }
        if (!in && inside) {
            e.exitTick = tick;
            e.relSpeedExit = finiteOrNone(relativeSpeed(s));
        }
        inside = in;
        passed = true;
        if (in || tick == 1) {
            const double vy = s.sonda_vel_y;
            speed2 = s.sonda_vel_x * s.sonda_vel_x + vy * vy;
            if (s.flagPrimoStep) {
                s.mod_vel_iniz = std::sqrt(speed2);
                s.flagPrimoStep = false;
            }
        }
        s.sonda_x = s.sonda_x + s.sonda_vel_x;
        s.sonda_y = s.sonda_y + s.sonda_vel_y;
        // The square is finite just where both velocities and the speed are.
        ended = !(std::isfinite(speed2) && std::isfinite(s.planet_x) && std::isfinite(s.sonda_x)
                  && std::isfinite(s.sonda_y) && std::isfinite(d));
        // The last tick ends the loop here, before the counter could pass the largest int.
        if (ended || tick == options.ticks)
            break;
        if (options.stopEarly && drift.outsideForGood(s, in, options.ticks - tick))
            break;
        if (tick % stopCheckTicks == 0 && options.stop.stop_requested())
            break;
    }
    if (passed) {
        s.mod_vel = std::sqrt(speed2);
        e.gain = finiteOrNone(s.mod_vel_iniz == 0.0 ? 0.0 : s.mod_vel / s.mod_vel_iniz - 1.0);
    }
    if (passed) {
        s.mod_vel = std::sqrt(speed2);
        e.gain = finiteOrNone(s.mod_vel_iniz == 0.0 ? 0.0 : s.mod_vel / s.mod_vel_iniz - 1.0);
    }
    e.outcome = e.crashTick != 0 ? Outcome::Crash
        : ended                   ? Outcome::Ended
        : inside                  ? Outcome::Captured
        : e.enterTick != 0        ? Outcome::Flyby
                                  : Outcome::Miss;
    return e;
}

} // namespace zavrelo
