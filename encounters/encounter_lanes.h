// SPDX-License-Identifier: GPL-3.0-or-later
// Many encounters at once, one in each lane of the processor's vector registers.

#pragma once

#include "encounter.h"

#include <span>
#include <string_view>

namespace zavrelo {

// How runEncounters advances its states: one at a time through runEncounter itself, or several at
// once in the vector registers of SSE2 (2 doubles a register), AVX2 (4) or, in the web build,
// WebAssembly's SIMD128 (2).
enum class EncounterLanes { Scalar, Sse2, Avx2, Simd128 };

// "scalar", "sse2", "avx2", "simd128".
std::string_view lanesName(EncounterLanes lanes);

// Whether this processor has those lanes.
bool lanesAvailable(EncounterLanes lanes);

// The widest lanes this processor has, chosen once; ZAVRELO_SIMD=off in the environment chooses
// Scalar, to compare with.
EncounterLanes chosenLanes();

// Runs each armed state as runEncounter(states[i], options) would and stores its result in out[i]
// (of the same size), the same to the bit, on `lanes` (which must be available). False when
// options.cancel ended it early: the results are then incomplete.
bool runEncounters(std::span<const RunState> states, std::span<Encounter> out, const EncounterOptions& options,
                   EncounterLanes lanes = chosenLanes());

} // namespace zavrelo
