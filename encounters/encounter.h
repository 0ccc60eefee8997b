// SPDX-License-Identifier: GPL-3.0-or-later

// One encounter: what a run of ticks did, tracked tick by tick, and the run itself.
#pragma once

// One encounter run to its end: its outcome, ticks and gain, and the run that finds them.

#include "encounter_tick.h"
#include "physics.h"
#include "relative_turn.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace zavrelo {

inline constexpr int defaultEncounterTicks = 2000;
// The most ticks a run may be asked for: ticks are counted in an int, and this leaves every tick
// counter and every sum of one cell's ticks far from overflowing.
inline constexpr int maxEncounterTicks = 1'000'000'000;

// How an encounter ends after its ticks.
enum class Outcome : std::uint8_t {
    Crash,    // came within the planet's radius
    Miss,     // never inside the sphere of influence
    Captured, // inside the sphere at the last tick
    Flyby,    // entered the sphere and left it
    Ended,    // the numbers left the range of doubles; the run stopped there, as the window stops it
};
inline constexpr int outcomeCount = 5;

// An outcome's name in tables and links, and its texts.
struct OutcomeInfo {
    Outcome outcome;
    std::string_view name;   // "crash", "miss", "captured", "flyby", "ended"
    std::string_view word;   // in a word or two, in a line of text: "schianto"; UTF-8
    std::string_view legend; // explained, beside its swatch in a legend: "schianto sul pianeta"; UTF-8
};

const OutcomeInfo& outcomeInfo(Outcome outcome);

// "crash", "miss", "captured", "flyby", "ended".
std::string_view outcomeName(Outcome outcome);

inline constexpr double noValue = std::numeric_limits<double>::quiet_NaN();
inline bool hasValue(double value) { return !std::isnan(value); }

// What one encounter did. A tick of 0 and a value of NaN stand for "does not exist".
struct Encounter {
    Outcome outcome = Outcome::Miss;
    int enterTick = 0; // the first tick inside the sphere
    int exitTick = 0;  // the first tick outside after the last tick inside
    int crashTick = 0;
    double gain = noValue;          // mod_vel / mod_vel_iniz − 1 at the last tick past the crash test
    double relSpeedEnter = noValue; // relativeSpeed before the enter tick's kick: the armed velocity's
    double relSpeedExit = noValue;  // relativeSpeed after the exit tick
    int ticksRun = 0;               // ticks of the physics run: fewer than asked when the rest was sure early
    // Whether the probe and the planet's centre stayed on the plot (worldScale, edges included) at
    // every tick from the first inside the sphere or crashing to the exit, the crash or the last
    // tick; none when there was no such tick.
    std::optional<bool> onPlot;
    double closest = noValue; // the smallest distance to the planet's centre any tick measured
    int closestTick = 0;      // the first tick that measured it
    // A fly-by's turn of the relative velocity from before the first kick to after the last, in
    // degrees, counter-clockwise positive, whole loops counted (relative_turn.h).
    double turn = noValue;
};

// Whether a place is on the plot: within worldScale, edges included.
bool onPlot(double x, double y);

// How often a run looks at its cancel flag: often enough for a quick stop, rarely enough to cost nothing.
inline constexpr int stopCheckTicks = 1024;

// A request to end runs early: set by whoever started them, from any thread, and read by the runs
// every stopCheckTicks ticks. None (nullptr) is never set.
using CancelFlag = std::atomic<bool>;
inline bool cancelRequested(const CancelFlag* cancel)
{
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// What a run works out: every value, or all but onPlot, closest and turn, the benchmarks' baseline
// for what those cost.
enum class Tracking : std::uint8_t { Full, WithoutApproach };

// Builds an Encounter from the ticks of a run, one at a time. Any non-finite value is kept as NaN.
template <Tracking tracking>
class BasicEncounterTracker {
public:
    // `armed` is the state before the run's first tick.
    explicit BasicEncounterTracker(const RunState& armed);
    // Takes tick `tick` (1, 2, ...) as advanceEncounter measured it and the state it left; false
    // when the run is over: a crash, or numbers out of range.
    bool take(int tick, const EncounterTick& measured, const RunState& after);
    // The gain of the latest tick past the crash test.
    void takeGain(double speedGain);
    // Takes a tick of the window's own physics, gain included.
    bool take(int tick, const PhysicsTick& physics, const RunState& after);
    // The ticks after `tick`, left out of the run, measured no distance below closest(), except
    // `nearest` at tick `nearestTick` (0 for none).
    void takeDriftApproach(int tick, int nearestTick, double nearest);
    double closest() const { return m_closest; }
    // The encounter so far, the last taken tick being the run's last.
    Encounter result() const;

private:
    static constexpr bool full = tracking == Tracking::Full;

    Encounter m_e;
    double m_relSpeedBefore; // no tick before the entry kicks, so the velocity is still the armed one
    double m_relVxBefore;
    double m_vyBefore;
    double m_relVxAfter = 0.0; // the relative velocity after the latest exit tick
    double m_vyAfter = 0.0;
    TurnCounter m_turn; // the relative velocity's loops, taken at every tick inside the sphere
    double m_x; // the probe's place before the tick being taken, where that tick measures from
    double m_y;
    double m_closest = std::numeric_limits<double>::infinity();
    bool m_inside = false;
    bool m_ended = false;
    bool m_encounter = false;        // a tick has been inside the sphere or crashed
    bool m_offPlot = false;          // a tick of the encounter, up to the latest inside or exit tick, was off the plot
    bool m_offPlotSinceExit = false; // one since the latest exit: counts if the probe comes back in
};
using EncounterTracker = BasicEncounterTracker<Tracking::Full>;
extern template class BasicEncounterTracker<Tracking::Full>;
extern template class BasicEncounterTracker<Tracking::WithoutApproach>;

// The run state a scenario arms, as the window arms it at its designed size (speed "max").
RunState armedRun(const ParameterTexts& texts);

struct EncounterOptions {
    int ticks = defaultEncounterTicks; // at most this many
    // Stop once nothing reported can change any more; the result is the same as running all ticks.
    bool stopEarly = true;
    // A set flag ends the run within a few thousand ticks; its result is then incomplete.
    const CancelFlag* cancel = nullptr;
};

// Runs an armed state through the window's physics, tick by tick (advanceEncounter).
template <Tracking tracking = Tracking::Full>
Encounter runEncounter(RunState state, const EncounterOptions& options);
extern template Encounter runEncounter<Tracking::Full>(RunState, const EncounterOptions&);
extern template Encounter runEncounter<Tracking::WithoutApproach>(RunState, const EncounterOptions&);

} // namespace zavrelo
