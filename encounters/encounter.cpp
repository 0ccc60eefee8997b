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

EncounterTracker::EncounterTracker(const RunState& armed)
    : m_relSpeedBefore(finiteOrNone(relativeSpeed(armed)))
{
}

bool EncounterTracker::take(int tick, const PhysicsTick& physics, const RunState& after)
{
    m_e.ticksRun = tick;
    if (physics.inSphere) {
        if (m_e.enterTick == 0) {
            m_e.enterTick = tick;
            m_e.relSpeedEnter = m_relSpeedBefore;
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

Encounter runEncounter(RunState state, const EncounterOptions& options)
{
    EncounterTracker tracker(state);
    FreeDrift drift;
    for (int tick = 1; tick <= options.ticks; ++tick) {
        const PhysicsTick physics = advancePhysics(state);
        if (!tracker.take(tick, physics, state))
            break;
        if (options.stopEarly && drift.outsideForGood(state, physics.inSphere, options.ticks - tick))
            break;
        if (tick % stopCheckTicks == 0 && options.stop.stop_requested())
            break;
    }
    return tracker.result();
}

} // namespace zavrelo
