// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TraceCsv: the CSV table of a traced run, a row for each tick.

#include "step.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zavrelo {

// The CSV of a traced run, one row a tick, built up in a buffer that the caller empties. Every
// number is the shortest text that reads back to it in its own precision (std::to_chars): single
// for the marker and dot coordinates and sonda_vel_y, double for the rest; "." in every locale.
class TraceCsv {
public:
    TraceCsv();

    // The row of one tick: its physics and the state it left.
    void add(long tick, const PhysicsTick& physics, const RunState& state);

    std::string_view text() const { return {m_buffer.data(), std::size_t(m_end - m_buffer.data())}; }
    // True when the buffer should be emptied before the next row.
    bool full() const { return m_end - m_buffer.data() > bufferSize; }
    void clear() { m_end = m_buffer.data(); }

private:
    // Along a drift most columns repeat row after row (the velocities, the speeds, the planet's
    // top edge), so each column keeps the text of its last number.
    class NumberColumn {
    public:
        template <typename T>
        void write(char*& at, T value)
        {
            static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
            // A single and a double of the same bits are different numbers.
            std::uint64_t key = 0;
            if constexpr (std::is_same_v<T, float>)
                key = std::bit_cast<std::uint32_t>(value) | std::uint64_t(1) << 32;
            else
                key = std::bit_cast<std::uint64_t>(value);
            if (m_length == 0 || key != m_key) {
                m_key = key;
                m_length = shortestText(m_text, value);
            }
            // A copy of fixed size is cheaper than one of the text's own; the buffer has the room.
            std::memcpy(at, m_text.data(), m_text.size());
            at += m_length;
            *at++ = ',';
        }

    private:
        std::uint64_t m_key = 0;
        std::size_t m_length = 0;
        std::array<char, 32> m_text{};
    };

    class ReadoutColumn {
    public:
        void write(char*& at, const Readout& readout);

    private:
        std::uint64_t m_key = 0;
        bool m_known = false;
        std::string m_text;
    };

    static std::size_t shortestText(std::array<char, 32>& text, float value);
    static std::size_t shortestText(std::array<char, 32>& text, double value);

    // Room for one row whatever it holds (a readout of 1e300 has 301 digits), after the buffer.
    static constexpr std::ptrdiff_t bufferSize = 1 << 16;
    static constexpr std::size_t rowRoom = 4096;

    std::vector<char> m_buffer;
    char* m_end;
    NumberColumn m_planetLeft, m_planetTop, m_planetX, m_d, m_dotX, m_dotY;
    NumberColumn m_sondaVelX, m_sondaVelY, m_modVel, m_modVelIniz, m_relativeSpeed;
    std::array<ReadoutColumn, 3> m_readouts;
};

} // namespace zavrelo
