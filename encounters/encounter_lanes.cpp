// SPDX-License-Identifier: GPL-3.0-or-later

#include "encounter_lanes.h"

#include "free_drift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace zavrelo {

#if defined(__x86_64__)
// Vectors wider than a register pass between the loop's own inlined helpers only, never across
// an interface whose calling convention could differ.
#pragma GCC diagnostic ignored "-Wpsabi"
// Each instruction set gets the lanes' loop compiled for it alone; the program starts on any
// x86-64 and takes AVX2 or AVX-512 only where the processor has it. No FMA: a fused multiply-add
// rounds once where runEncounter rounds twice.
#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq")
namespace avx512 {
namespace {
using Native = __m512d;
constexpr int nativeWidth = 8;
constexpr int groupCount = 2;
// Zero-masked with every lane kept: the same instructions, without g++ 12's warning about the
// plain forms' undefined source.
constexpr __mmask8 everyLane = 0xff;
inline Native nativeSqrt(Native x) { return _mm512_maskz_sqrt_pd(everyLane, x); }
inline Native nativeToSingle(Native x) { return _mm512_maskz_cvtps_pd(everyLane, _mm512_maskz_cvtpd_ps(everyLane, x)); }
// A lane's sign bit, as movemask gives it on the narrower sets.
inline int nativeBits(Native x) { return _mm512_movepi64_mask(_mm512_castpd_si512(x)); }
#include "encounter_lane_kernel.h"
} // namespace
} // namespace avx512
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
namespace {
using Native = __m256d;
constexpr int nativeWidth = 4;
constexpr int groupCount = 2;
inline Native nativeSqrt(Native x) { return _mm256_sqrt_pd(x); }
inline Native nativeToSingle(Native x) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(x)); }
inline int nativeBits(Native x) { return _mm256_movemask_pd(x); }
#include "encounter_lane_kernel.h"
} // namespace
} // namespace avx2
#pragma GCC pop_options

namespace sse2 {
namespace {
using Native = __m128d;
constexpr int nativeWidth = 2;
constexpr int groupCount = 2;
inline Native nativeSqrt(Native x) { return _mm_sqrt_pd(x); }
inline Native nativeToSingle(Native x) { return _mm_cvtps_pd(_mm_cvtpd_ps(x)); }
inline int nativeBits(Native x) { return _mm_movemask_pd(x); }
#include "encounter_lane_kernel.h"
} // namespace
} // namespace sse2
#endif

#if defined(__wasm_simd128__)
// WebAssembly's SIMD128, in the web build that asks for it: 2 doubles a register, as SSE2.
namespace simd128 {
namespace {
using Native = v128_t;
constexpr int nativeWidth = 2;
constexpr int groupCount = 2;
inline Native nativeSqrt(Native x) { return wasm_f64x2_sqrt(x); }
inline Native nativeToSingle(Native x) { return wasm_f64x2_promote_low_f32x4(wasm_f32x4_demote_f64x2_zero(x)); }
inline int nativeBits(Native x) { return int(wasm_i64x2_bitmask(x)); }
#include "encounter_lane_kernel.h"
} // namespace
} // namespace simd128
#endif

std::string_view lanesName(EncounterLanes lanes)
{
    switch (lanes) {
    case EncounterLanes::Scalar:
        return "scalar";
    case EncounterLanes::Sse2:
        return "sse2";
    case EncounterLanes::Avx2:
        return "avx2";
    case EncounterLanes::Avx512:
        return "avx512";
    case EncounterLanes::Simd128:
        return "simd128";
    }
    return "?";
}

bool lanesAvailable(EncounterLanes lanes)
{
#if defined(__x86_64__)
    switch (lanes) {
    case EncounterLanes::Scalar:
    case EncounterLanes::Sse2: // every x86-64 has it
        return true;
    case EncounterLanes::Avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    case EncounterLanes::Avx512:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
    case EncounterLanes::Simd128:
        break;
    }
    return false;
#elif defined(__wasm_simd128__)
    return lanes == EncounterLanes::Scalar || lanes == EncounterLanes::Simd128;
#else
    return lanes == EncounterLanes::Scalar;
#endif
}

std::string_view lanesSetting(EncounterLanes lanes)
{
    return lanes == EncounterLanes::Scalar ? "off" : lanesName(lanes);
}

EncounterLanes lanesFor(std::string_view asked)
{
    // From the widest down: the first this processor has at or below the one asked for. Scalar,
    // the last, is always there.
    constexpr EncounterLanes widestFirst[] = {EncounterLanes::Avx512, EncounterLanes::Avx2, EncounterLanes::Sse2,
                                              EncounterLanes::Simd128, EncounterLanes::Scalar};
    const auto* from = std::find_if(std::begin(widestFirst), std::end(widestFirst),
                                    [&](EncounterLanes lanes) { return asked == lanesSetting(lanes); });
    if (from == std::end(widestFirst))
        from = std::begin(widestFirst);
    return *std::find_if(from, std::end(widestFirst), lanesAvailable);
}

EncounterLanes chosenLanes()
{
    static const EncounterLanes chosen = [] {
        const char* simd = std::getenv("ZAVRELO_SIMD");
        return lanesFor(simd == nullptr ? "" : simd);
    }();
    return chosen;
}

bool runEncounters(std::span<const RunState> states, std::span<Encounter> out, const EncounterOptions& options,
                   [[maybe_unused]] EncounterLanes lanes, [[maybe_unused]] LaneWork work)
{
    if (options.ticks >= 1) {
#if defined(__x86_64__)
        if (lanes == EncounterLanes::Avx512)
            return avx512::runLanes(states, out, options, work);
        if (lanes == EncounterLanes::Avx2)
            return avx2::runLanes(states, out, options, work);
        if (lanes == EncounterLanes::Sse2)
            return sse2::runLanes(states, out, options, work);
#endif
#if defined(__wasm_simd128__)
        if (lanes == EncounterLanes::Simd128)
            return simd128::runLanes(states, out, options, work);
#endif
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        out[i] = runEncounter(states[i], options);
        if (cancelRequested(options.cancel))
            return false;
    }
    return true;
}

} // namespace zavrelo
