// SPDX-License-Identifier: GPL-3.0-or-later
// Many encounters at once, one in each lane of the processor's vector registers.

#pragma once

#include "encounter.h"

#include <span>
#include <string_view>

namespace zavrelo {

// How runEncounters advances its states: one at a time through runEncounter itself, or several at
// once in the vector registers of SSE2 (2 doubles a register), AVX2 (4), AVX-512 (8) or, in the
// web build, WebAssembly's SIMD128 (2).
enum class EncounterLanes { Scalar, Sse2, Avx2, Avx512, Simd128 };

// "scalar", "sse2", "avx2", "avx512", "simd128".
std::string_view lanesName(EncounterLanes lanes);

// The value of ZAVRELO_SIMD that asks for those lanes: "off" for Scalar, else lanesName.
std::string_view lanesSetting(EncounterLanes lanes);

// Whether this processor has those lanes.
bool lanesAvailable(EncounterLanes lanes);

// The lanes a ZAVRELO_SIMD of `asked` chooses: the widest this processor has at or below the
// lanes asked for ("off", "sse2", "avx2", "avx512", "simd128"); any other text, empty included, asks for the
// widest.
EncounterLanes lanesFor(std::string_view asked);

// lanesFor(ZAVRELO_SIMD from the environment), chosen once.
EncounterLanes chosenLanes();

// What the vector lanes work out of each cell. Everything; or only what a map's summary reports, all
// but the closest approach and the turn, left as a cell not computed has them (NaN, tick 0); or,
// the benchmarks' baseline of what counting the turn costs, everything but the turn, left NaN. One
// cell at a time always works out everything.
enum class LaneWork { Everything, Summary, WithoutTurn };

// Runs each armed state as runEncounter(states[i], options) would and stores its result in out[i]
// (of the same size), the same to the bit, on `lanes` (which must be available). False when
// options.cancel ended it early: the results are then incomplete.
bool runEncounters(std::span<const RunState> states, std::span<Encounter> out, const EncounterOptions& options,
                   EncounterLanes lanes = chosenLanes(), LaneWork work = LaneWork::Everything);

} // namespace zavrelo
