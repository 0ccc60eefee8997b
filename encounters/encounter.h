// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "physics.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stop_token>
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
    double relSpeedEnter = noValue; // relativeSpeed after the enter tick
    double relSpeedExit = noValue;  // relativeSpeed after the exit tick
    int ticksRun = 0;               // ticks computed: fewer than asked when the outcome was sure early
};

// Builds an Encounter from the ticks of a run, one at a time. Any non-finite value is kept as NaN.
class EncounterTracker {
public:
    // Takes tick `tick` (1, 2, ...) as advancePhysics returned it and the state it left; false
    // when the run is over: a crash, or numbers out of range.
    bool take(int tick, const PhysicsTick& physics, const RunState& after);
    // The encounter so far, the last taken tick being the run's last.
    Encounter result() const;

private:
    Encounter m_e;
    bool m_inside = false;
    bool m_ended = false;
};

// The run state a scenario arms, as the window arms it at its designed size (speed "max").
RunState armedRun(const ParameterTexts& texts);

struct EncounterOptions {
    int ticks = defaultEncounterTicks; // at most this many
    // Stop once nothing reported can change any more; the result is the same as running all ticks.
    bool stopEarly = true;
    // A requested stop ends the run within a few thousand ticks; its result is then incomplete.
    std::stop_token stop;
};

// Runs an armed state through the window's physics, tick by tick.
Encounter runEncounter(RunState state, const EncounterOptions& options);

} // namespace zavrelo
