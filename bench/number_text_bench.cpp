// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

namespace zavrelo::bench {
namespace {

// Each case pairs a typed text with the plain decimal text of the same number; the baseline
// converts the plain text with std::from_chars, the conversion lenientParse ends in.
void lenientParseText(benchmark::State& state, std::string_view typed, std::string_view)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(typed);
        double value = lenientParse(typed);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}

void lenientParseBaselineFromChars(benchmark::State& state, std::string_view, std::string_view plain)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(plain);
        double value = 0.0;
        std::from_chars(plain.data(), plain.data() + plain.size(), value);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}

#define LENIENT_PARSE_CASE(name, typed, plain)                         \
    BENCHMARK_CAPTURE(lenientParseText, name, typed, plain);           \
    BENCHMARK_CAPTURE(lenientParseBaselineFromChars, name, typed, plain)

LENIENT_PARSE_CASE(start_text, "600\r\n", "600");
LENIENT_PARSE_CASE(fraction, "-1.5", "-1.5");
LENIENT_PARSE_CASE(spaced_exponent, " 1 2 3 . 4 5 e - 6 ", "123.45e-6");
LENIENT_PARSE_CASE(hexadecimal, "&HFFFF", "-1");

// The baseline is the 15-digit std::to_chars that formatReadout falls back on near a half and
// beyond 1e14 (huge_distance); elsewhere it rounds in integers.
void formatReadoutValue(benchmark::State& state, double value, ReadoutPattern pattern)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = formatReadout(value, pattern, ",");
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

void formatReadoutBaselineToChars(benchmark::State& state, double value, ReadoutPattern)
{
    std::array<char, 32> buf{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
        benchmark::DoNotOptimize(buf);
    }
    state.SetItemsProcessed(state.iterations());
}

#define FORMAT_READOUT_CASE(name, value, pattern)                      \
    BENCHMARK_CAPTURE(formatReadoutValue, name, value, pattern);       \
    BENCHMARK_CAPTURE(formatReadoutBaselineToChars, name, value, pattern)

FORMAT_READOUT_CASE(distance, 360.0014, ReadoutPattern::Integer);
FORMAT_READOUT_CASE(speed, 2.2015, ReadoutPattern::TwoDecimals);
FORMAT_READOUT_CASE(gain, 1.2015, ReadoutPattern::Percent);
FORMAT_READOUT_CASE(huge_distance, 1e300, ReadoutPattern::Integer);

} // namespace
} // namespace zavrelo::bench
