// Runs the simulation headless and prints one CSV row per tick, or the armed run state.

#include "design_size.h"
#include "plot_picture.h"
#include "step.h"
#include "trace_options.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zavrelo;

void appendNumber(std::string& out, double value)
{
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    out.append(buf, result.ptr);
}

void printArmed(const RunState& s)
{
    std::string out;
    const auto line = [&out](const char* name, double value) {
        out += name;
        out += '=';
        appendNumber(out, value);
        out += '\n';
    };
    line("planet_massa", s.planet_massa);
    line("planet_x", s.planet_x);
    line("planet_vel", s.planet_vel);
    line("sfera_influenza", s.sfera_influenza);
    line("sonda_x", s.sonda_x);
    line("sonda_y", s.sonda_y);
    line("sonda_vel_x", s.sonda_vel_x);
    line("sonda_vel_y", s.sonda_vel_y);
    line("msec", s.msec);
    line("raggio_planet", s.raggio_planet);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

void appendRow(std::string& out, long tick, const RunState& s, const TickOutcome& t)
{
    const auto num = [&out](double v) {
        appendNumber(out, v);
        out += ',';
    };
    const auto text = [&out](const std::string& v) {
        out += v;
        out += ',';
    };
    num(tick);
    num(t.planet.left);
    num(t.planet.top);
    num(s.planet_x);
    num(t.d);
    text(t.inSphere ? "1" : "0");
    text(t.crashed ? "1" : "0");
    text(t.dist);
    text(t.speed);
    text(t.gain);
    if (t.crashed) {
        out += ",,,";
    } else {
        num(paletteNumber(t.dotColour));
        num(t.dotX);
        num(t.dotY);
    }
    num(s.sonda_vel_x);
    num(s.sonda_vel_y);
    num(s.mod_vel);
    num(s.mod_vel_iniz);
    appendNumber(out, relativeSpeed(s));
    out += '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const TraceUsage usage = parseTraceArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!usage.options) {
        std::fprintf(stderr, "zavrelo-trace: %s\n%s\n", usage.error.c_str(), traceUsageText);
        return 2;
    }
    const TraceOptions& options = *usage.options;
    if (!options.pngFile.empty()) {
        const std::string error = savePlotPicture(options, argc, argv);
        if (error.empty())
            return 0;
        std::fprintf(stderr, "zavrelo-trace: %s\n", error.c_str());
        return 1;
    }

    RunState state;
    setFrame(state, designedPlanetRadius());
    armRun(state, "max", options.texts);
    if (options.armedOnly) {
        printArmed(state);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    std::string out = "tick,planet_left,planet_top,planet_x,d,inside,crash,dist,speed,gain,colour,"
                      "dot_x,dot_y,sonda_vel_x,sonda_vel_y,mod_vel,mod_vel_iniz,rel_speed\n";
    for (long tick = 1; tick <= options.ticks; ++tick) {
        const TickOutcome outcome = stepAnimation(state, ".");
        appendRow(out, tick, state, outcome);
        if (out.size() > 1 << 16) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
        if (outcome.crashed || !outcome.stateFinite)
            break;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
