// SPDX-License-Identifier: GPL-3.0-or-later

// The animation's C API: the desktop window's own run, armed from its eight texts and advanced one
// tick at a time, for the page's animation view. The page draws what these functions report and
// computes nothing of its own; the presets it lists are the engine's facts.

#include "design_size.h"
#include "parameters.h"
#include "physics.h"
#include "run_state.h"
#include "speeds.h"
#include "step.h"

#include <array>
#include <cstdint>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#define ZAV_ANIM_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define ZAV_ANIM_EXPORT
#endif

namespace {

using namespace zavrelo;

// The texts the page hands in: the eight parameter boxes in their order, the speed list's text and
// the decimal separator the readouts show.
enum Slot { speedSlot = int(parameterCount), separatorSlot, slotCount };

struct Animation {
    std::array<std::string, slotCount> inputs;
    RunState state;
    TickOutcome tick;
    // A text handed out by one of the text functions, kept until the next call of one.
    std::string text;
};

Animation& animation()
{
    static Animation a;
    return a;
}

ParameterTexts parameterTexts()
{
    ParameterTexts texts;
    for (std::size_t i = 0; i < parameterCount; ++i)
        texts[i] = animation().inputs[i];
    return texts;
}

// The probe marker's side in world units: the marker of the window at its designed size.
float probeMarkerSide()
{
    return worldWidth(pixelsFromTwips(probeMarkerTwips), designedViewInnerWidth());
}

const char* handOut(std::string text)
{
    animation().text = std::move(text);
    return animation().text.c_str();
}

// The frame facts the page draws by, numbered for zav_anim_fact.
enum Fact {
    factX0,
    factY0,
    factPlanetRadius,
    factProbeSide,
    factDotRadius,
    factWorldWidth,
    factWorldHeight,
    factCount
};

} // namespace

extern "C" {

// Room for `length` bytes of the text of a slot (0-7 the parameters in their order, 8 the speed
// list's text, 9 the readouts' decimal separator); the page writes the UTF-8 text there. Null for a
// slot that does not exist or a negative length.
ZAV_ANIM_EXPORT char* zav_anim_input(int slot, int length)
{
    if (slot < 0 || slot >= slotCount || length < 0)
        return nullptr;
    std::string& s = animation().inputs[std::size_t(slot)];
    s.assign(std::size_t(length), '\0');
    return s.data();
}

// Arms a run from the slots, as Avvia does: the frame of the designed window, the speed list's
// interval and the eight texts by the lenient parse. Returns the interval in milliseconds.
ZAV_ANIM_EXPORT int zav_anim_arm()
{
    Animation& a = animation();
    a.state = RunState{};
    setFrame(a.state, designedPlanetRadius());
    armRun(a.state, a.inputs[speedSlot], parameterTexts());
    a.tick = TickOutcome{};
    a.tick.planet = planetMarkerPlace(a.state);
    return a.state.msec;
}

// Puts the planet and the probe at the typed start positions (slots 1, 4 and 5), as the window
// does whenever it becomes idle; the rest of the run state is kept.
ZAV_ANIM_EXPORT void zav_anim_place_start()
{
    Animation& a = animation();
    if (a.state.raggio_planet == 0.0f)
        setFrame(a.state, designedPlanetRadius());
    readStartPositions(a.state, a.inputs[std::size_t(parameterIndex(Parameter::PlanetX))],
                       a.inputs[std::size_t(parameterIndex(Parameter::SondaX))],
                       a.inputs[std::size_t(parameterIndex(Parameter::SondaY))]);
    a.tick.planet = planetMarkerPlace(a.state);
}

// One tick of the run. Returns its flags: 1 the probe is inside the sphere of influence, 2 it
// crashed (nothing else of the tick applies), 4 the numbers have left the range of doubles and the
// run must end after this tick's dot.
ZAV_ANIM_EXPORT int zav_anim_tick()
{
    Animation& a = animation();
    a.tick = stepAnimation(a.state, a.inputs[separatorSlot]);
    return (a.tick.inSphere ? 1 : 0) | (a.tick.crashed ? 2 : 0) | (a.tick.stateFinite ? 0 : 4);
}

// Writes the last tick's readouts again with the decimal separator now in slot 9 (the page's
// language changed); a crashed tick keeps its empty readouts.
ZAV_ANIM_EXPORT void zav_anim_reformat()
{
    Animation& a = animation();
    if (a.tick.crashed || a.tick.dist.empty())
        return;
    const std::array<Readout, 3> readouts = readoutsOf(a.tick, a.state);
    std::string* const texts[] = {&a.tick.dist, &a.tick.speed, &a.tick.gain};
    for (std::size_t i = 0; i < readouts.size(); ++i)
        *texts[i] = formatReadout(readouts[i].value, readouts[i].pattern, a.inputs[separatorSlot]);
}

// The planet marker's left and top edges in world units: one tick behind the planet during a run,
// at the typed start after zav_anim_place_start.
ZAV_ANIM_EXPORT float zav_anim_planet_left() { return animation().tick.planet.left; }
ZAV_ANIM_EXPORT float zav_anim_planet_top() { return animation().tick.planet.top; }

// The probe marker's left and top edges, centred on the probe.
ZAV_ANIM_EXPORT float zav_anim_probe_left()
{
    const float side = probeMarkerSide();
    return probeMarkerPlace(animation().state, side, side).left;
}
ZAV_ANIM_EXPORT float zav_anim_probe_top()
{
    const float side = probeMarkerSide();
    return probeMarkerPlace(animation().state, side, side).top;
}

// The last tick's trail dot: its centre and its palette colour (15 white, 12 red, 14 yellow).
ZAV_ANIM_EXPORT float zav_anim_dot_x() { return animation().tick.dotX; }
ZAV_ANIM_EXPORT float zav_anim_dot_y() { return animation().tick.dotY; }
ZAV_ANIM_EXPORT int zav_anim_dot_colour() { return paletteNumber(animation().tick.dotColour); }

// The last tick's readout texts, 0 distance, 1 speed, 2 gain, in the readout formats; empty after a
// crash.
ZAV_ANIM_EXPORT const char* zav_anim_readout(int which)
{
    const TickOutcome& t = animation().tick;
    switch (which) {
    case 0:
        return handOut(t.dist);
    case 1:
        return handOut(t.speed);
    case 2:
        return handOut(t.gain);
    }
    return handOut({});
}

// The velocities the run state holds after the last tick, widened to double: 0 the probe's along
// x, 1 the probe's along y (y up), 2 the planet's along x; the page's velocity arrows.
ZAV_ANIM_EXPORT double zav_anim_velocity(int which)
{
    const RunState& s = animation().state;
    switch (which) {
    case 0:
        return s.sonda_vel_x;
    case 1:
        return s.sonda_vel_y;
    case 2:
        return s.planet_vel;
    }
    return 0.0;
}

// The planet's x as the run state holds it: the sphere preview's centre.
ZAV_ANIM_EXPORT double zav_anim_planet_x() { return animation().state.planet_x; }

// The value a parameter holds in the run state (0-7, in the parameters' order), widened to double.
ZAV_ANIM_EXPORT double zav_anim_parameter(int parameter)
{
    if (parameter < 0 || parameter >= int(parameterCount))
        return 0.0;
    return parameterValue(animation().state, static_cast<Parameter>(parameter));
}

// The sphere preview's radius for the sphere box's text (slot 3).
ZAV_ANIM_EXPORT float zav_anim_preview_radius()
{
    return spherePreviewRadius(animation().inputs[std::size_t(parameterIndex(Parameter::SferaInfluenza))]);
}

// The frame the page draws by: 0 x0, 1 y0 (the tick marks' places and the planet's line),
// 2 the planet's radius, 3 the probe marker's side, 4 the trail dot's radius, 5 and 6 the world's
// width and height.
ZAV_ANIM_EXPORT float zav_anim_fact(int fact)
{
    switch (fact) {
    case factX0:
        return std::abs(scaleWidth) / 2.0f;
    case factY0:
        return std::abs(scaleHeight) / 2.0f;
    case factPlanetRadius:
        return designedPlanetRadius();
    case factProbeSide:
        return probeMarkerSide();
    case factDotRadius:
        return dotRadius;
    case factWorldWidth:
        return std::abs(scaleWidth);
    case factWorldHeight:
        return std::abs(scaleHeight);
    }
    return 0.0f;
}

// A parameter's name (planet_massa, ...), 0-7 in the parameters' order: the page's ids for its box.
ZAV_ANIM_EXPORT const char* zav_anim_parameter_name(int parameter)
{
    if (parameter < 0 || parameter >= int(parameterCount))
        return handOut({});
    return handOut(std::string(parameterInfo(static_cast<Parameter>(parameter)).name));
}

// The speed list: its texts in order, and the interval a text gives (exact and case-sensitive,
// any other text 100 ms).
ZAV_ANIM_EXPORT int zav_anim_speed_count() { return int(speedTable().size()); }
ZAV_ANIM_EXPORT const char* zav_anim_speed_text(int speed)
{
    if (speed < 0 || speed >= zav_anim_speed_count())
        return handOut({});
    return handOut(std::string(speedTable()[std::size_t(speed)].text));
}
ZAV_ANIM_EXPORT int zav_anim_speed_interval()
{
    return intervalForSpeed(animation().inputs[speedSlot]);
}

} // extern "C"
