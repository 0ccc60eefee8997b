// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter.h"

#include "design_size.h"
#include "free_drift.h"
#include "translatable.h"

namespace zavrelo {
namespace {

// Runs an armed state tick by tick and reduces it to an Encounter. runEncounter advances the state
// and hands each tick to the tracker, until the ticks run out, the probe crashes, numbers stop
// being finite, a cancel is seen or the probe is sure to drift outside for good. The tracker
// compares each tick with what it kept of the previous one, so ticks must arrive in order.
// result() then derives the outcome from what was recorded.
double finiteOrNone(double value) { return std::isfinite(value) ? value : noValue; }

// In the order of Outcome. The texts are Italian; the Qt layers translate them under the context
// "Outcome".
constexpr OutcomeInfo outcomes[outcomeCount] = {
    {Outcome::Crash, "crash", QT_TRANSLATE_NOOP("Outcome", "schianto"), QT_TRANSLATE_NOOP("Outcome", "schianto sul pianeta")},
    {Outcome::Miss, "miss", QT_TRANSLATE_NOOP("Outcome", "mancato"), QT_TRANSLATE_NOOP("Outcome", "mancato: mai nella sfera")},
    {Outcome::Captured, "captured", QT_TRANSLATE_NOOP("Outcome", "nella sfera"),
     QT_TRANSLATE_NOOP("Outcome", "nella sfera all'ultimo tick")},
    {Outcome::Flyby, "flyby", QT_TRANSLATE_NOOP("Outcome", "sorvolo"),
     QT_TRANSLATE_NOOP("Outcome", "sorvolo: entra nella sfera e ne esce")},
    {Outcome::Ended, "ended", QT_TRANSLATE_NOOP("Outcome", "fuori scala"), QT_TRANSLATE_NOOP("Outcome", "numeri fuori scala")},
};

} // namespace

bool onPlot(double x, double y)
{
    return x >= worldScale.left && x <= worldScale.right && y >= worldScale.bottom && y <= worldScale.top;
}

const OutcomeInfo& outcomeInfo(Outcome outcome) { return outcomes[static_cast<std::size_t>(outcome)]; }

std::string_view outcomeName(Outcome outcome) { return outcomeInfo(outcome).name; }

template <Tracking tracking>
BasicEncounterTracker<tracking>::BasicEncounterTracker(const RunState& armed)
    : m_relSpeedBefore(finiteOrNone(relativeSpeed(armed)))
    , m_relVxBefore(armed.sonda_vel_x - armed.planet_vel)
    , m_vyBefore(armed.sonda_vel_y)
    , m_turn(m_relVxBefore, m_vyBefore)
    , m_x(armed.sonda_x)
    , m_y(armed.sonda_y)
{
}

template <Tracking tracking>
bool BasicEncounterTracker<tracking>::take(int tick, const PhysicsTick& physics, const RunState& after)
{
    // A crashing tick brings no gain: the previous tick's stays, or NaN when the first tick
    // crashes.
    if (!physics.crashed)
        takeGain(physics.speedGain);
    return take(tick, EncounterTick{{physics.d, physics.inSphere, physics.crashed}, physics.stateFinite}, after);
}

template <Tracking tracking>
void BasicEncounterTracker<tracking>::takeGain(double speedGain)
{
    m_e.gain = finiteOrNone(speedGain);
}

// Inlined into the run's loop, which it would otherwise leave every tick.
template <Tracking tracking>
[[gnu::always_inline]] inline bool BasicEncounterTracker<tracking>::take(int tick, const EncounterTick& physics,
                                                                         const RunState& after)
{
    m_e.ticksRun = tick;
    if constexpr (full) {
        // Strict, so of equal distances the first tick is kept.
        if (physics.d < m_closest) {
            m_closest = physics.d;
            m_e.closestTick = tick;
        }
        m_encounter = m_encounter || physics.inSphere || physics.crashed;
        if (m_encounter) {
            // The planet has moved before the tick measures; the probe drifts after it.
            const bool on = onPlot(m_x, m_y) && onPlot(after.planet_x, after.y0);
            if (physics.inSphere || physics.crashed || m_inside) {
                // Off-plot ticks after an exit count only if the probe comes back in or crashes,
                // which puts them within the encounter. After the final exit they stay pending and
                // never reach the result.
                m_offPlot = m_offPlot || m_offPlotSinceExit || !on;
                m_offPlotSinceExit = false;
            } else {
                m_offPlotSinceExit = m_offPlotSinceExit || !on;
            }
        }
        m_x = after.sonda_x;
        m_y = after.sonda_y;
    }
    if (physics.inSphere) {
        // Only a tick inside kicks.
        if constexpr (full)
            m_turn.take(after.sonda_vel_x - after.planet_vel, after.sonda_vel_y);
        if (m_e.enterTick == 0) {
            m_e.enterTick = tick;
            m_e.relSpeedEnter = m_relSpeedBefore;
        }
        // Coming back in cancels an earlier exit, while the enter tick stays the first: inside at
        // ticks 5 to 8 and 12 to 14 gives enter 5 and exit 15.
        m_e.exitTick = 0;
        m_e.relSpeedExit = noValue;
    }
    if (physics.crashed) {
        m_e.crashTick = tick;
        // m_inside keeps the previous tick's value here, which does no harm: result() tests
        // crashTick first.
        return false;
    }
    if (!physics.inSphere && m_inside) {
        m_e.exitTick = tick;
        m_e.relSpeedExit = finiteOrNone(relativeSpeed(after));
        if constexpr (full) {
            m_relVxAfter = after.sonda_vel_x - after.planet_vel;
            m_vyAfter = after.sonda_vel_y;
        }
    }
    // Updated last, because the tests above read it as the previous tick's state.
    m_inside = physics.inSphere;
    m_ended = !physics.stateFinite;
    return !m_ended;
}

template <Tracking tracking>
void BasicEncounterTracker<tracking>::takeDriftApproach(int tick, int nearestTick, double nearest)
{
    // nearestTick counts from `tick`: 40 after tick 300 is tick 340. An equal distance keeps the
    // earlier tick.
    if (nearestTick != 0 && nearest < m_closest) {
        m_closest = nearest;
        m_e.closestTick = tick + nearestTick;
    }
}

template <Tracking tracking>
Encounter BasicEncounterTracker<tracking>::result() const
{
    Encounter e = m_e;
    // The order decides: enterTick is also set in runs that crashed, went out of range or ended
    // inside, so Flyby comes after those.
    e.outcome = e.crashTick != 0 ? Outcome::Crash
        : m_ended                 ? Outcome::Ended
        : m_inside                ? Outcome::Captured
        : e.enterTick != 0       ? Outcome::Flyby
                                 : Outcome::Miss;
    if constexpr (full) {
        e.closest = finiteOrNone(m_closest);
        // With no finite distance measured, the tick goes back to 0 so that both fields say
        // "none".
        if (!hasValue(e.closest))
            e.closestTick = 0;
        if (m_encounter)
            e.onPlot = !m_offPlot;
        if (e.outcome == Outcome::Flyby)
            e.turn = finiteOrNone(turnDegrees(m_relVxBefore, m_vyBefore, m_relVxAfter, m_vyAfter, m_turn.loops()));
    }
    return e;
}

// The member templates are defined in this file, so both modes must be instantiated here for other
// files to link to them.
template class BasicEncounterTracker<Tracking::Full>;
template class BasicEncounterTracker<Tracking::WithoutApproach>;

RunState armedRun(const ParameterTexts& texts) { return designedArmedRun(texts); }

template <Tracking tracking>
Encounter runEncounter(RunState state, const EncounterOptions& options)
{
    BasicEncounterTracker<tracking> tracker(state);
    FreeDrift drift;
    double speed2 = speedSquared(state);
    bool measured = false; // a tick has passed the crash test, so the run has a gain
    for (int tick = 1; tick <= options.ticks; ++tick) {
        const EncounterTick physics = advanceEncounter(state, speed2);
        measured = measured || !physics.crashed;
        if (!tracker.take(tick, physics, state))
            break;
        const int remaining = options.ticks - tick;
        if (options.stopEarly && drift.outsideForGood(state, physics.inSphere, remaining)) {
            if constexpr (tracking == Tracking::Full) {
                // The ticks left out can still bring the probe nearer without entering the sphere,
                // so they are searched for a lower distance. ticksRun stays at the tick reached.
                const DriftApproach nearest = driftApproach(state, remaining, tracker.closest(), options.cancel);
                tracker.takeDriftApproach(tick, nearest.tick, nearest.d);
            }
            break;
        }
        // The first look comes after tick 1024, so a shorter run does not read the flag here.
        if (tick % stopCheckTicks == 0 && cancelRequested(options.cancel))
            break;
    }
    // The gain is worked out once, after the loop, instead of at every tick.
    if (measured)
        tracker.takeGain(speedGainOf(state, speed2));
    return tracker.result();
}

template Encounter runEncounter<Tracking::Full>(RunState, const EncounterOptions&);
template Encounter runEncounter<Tracking::WithoutApproach>(RunState, const EncounterOptions&);

} // namespace zavrelo
