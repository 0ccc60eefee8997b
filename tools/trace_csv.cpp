// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace_csv.h"

#include <cmath>

namespace zavrelo {
namespace {

// Builds the table as text in one buffer: the constructor writes this header, add() appends a row
// at m_end, and the caller takes text() and calls clear() once full() says so. As clear() only
// moves m_end back, the header appears once, before the first row. The names here must keep the
// order in which add() writes its columns.
constexpr std::string_view header = "tick,planet_left,planet_top,planet_x,d,inside,crash,dist,speed,gain,colour,"
                                    "dot_x,dot_y,sonda_vel_x,sonda_vel_y,mod_vel,mod_vel_iniz,rel_speed\n";

void writeText(char*& at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    at += text.size();
}

// A 64-bit long takes at most 20 characters with its sign, so 24 are enough.
void writeWhole(char*& at, long value)
{
    at = std::to_chars(at, at + 24, value).ptr;
    *at++ = ',';
}

} // namespace

std::size_t TraceCsv::shortestText(std::array<char, 32>& text, float value)
{
    return std::size_t(std::to_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
}

// A whole number without trailing zero is its own shortest text, which the integer conversion
// writes faster (the planet's x is whole at every tick of most presets); 1e+05 and -0 are not.
std::size_t TraceCsv::shortestText(std::array<char, 32>& text, double value)
{
    // Below this bound the cast is exact; NaN and infinities fail the comparison and take the
    // general path.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        const auto whole = static_cast<std::int64_t>(value);
        // Leaves out zero too, so -0 keeps its sign below.
        if (whole % 10 != 0)
            return std::size_t(std::to_chars(text.data(), text.data() + text.size(), whole).ptr - text.data());
    }
    return std::size_t(std::to_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
}

TraceCsv::TraceCsv() : m_buffer(std::size_t(bufferSize) + rowRoom), m_end(m_buffer.data())
{
    writeText(m_end, header);
}

void TraceCsv::ReadoutColumn::write(char*& at, const Readout& readout)
{
    // Compares bits, so 0.0 and -0.0 differ. The pattern is not part of the key: a column must
    // keep to one pattern.
    const std::uint64_t key = std::bit_cast<std::uint64_t>(readout.value);
    // The flag is needed because 0.0 has the key 0, which m_key starts with.
    if (!m_known || key != m_key) {
        m_known = true;
        m_key = key;
        m_text = formatReadout(readout.value, readout.pattern, ".");
    }
    writeText(at, m_text);
    *at++ = ',';
}

void TraceCsv::add(long tick, const PhysicsTick& physics, const RunState& state)
{
    char* at = m_end;
    writeWhole(at, tick);
    m_planetLeft.write(at, physics.planet.left);
    m_planetTop.write(at, physics.planet.top);
    m_planetX.write(at, state.planet_x);
    m_d.write(at, physics.d);
    writeText(at, physics.inSphere ? "1," : "0,");
    writeText(at, physics.crashed ? "1," : "0,");
    // A crash leaves the readouts, the colour and the dot empty.
    if (physics.crashed) {
        // Six commas for the six empty columns from dist to dot_y, so the later ones stay in
        // place.
        writeText(at, ",,,,,,");
    } else {
        const std::array<Readout, 3> readouts = readoutsOf(physics, state);
        for (std::size_t i = 0; i < readouts.size(); ++i)
            m_readouts[i].write(at, readouts[i]);
        writeWhole(at, paletteNumber(physics.dotColour));
        m_dotX.write(at, physics.dotX);
        m_dotY.write(at, physics.dotY);
    }
    m_sondaVelX.write(at, state.sonda_vel_x);
    m_sondaVelY.write(at, state.sonda_vel_y);
    m_modVel.write(at, state.mod_vel);
    m_modVelIniz.write(at, state.mod_vel_iniz);
    m_relativeSpeed.write(at, relativeSpeed(state));
    // Each column ends in a comma; the last one becomes the line break.
    at[-1] = '\n';
    m_end = at;
}

} // namespace zavrelo
