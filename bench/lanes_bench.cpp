// SPDX-License-Identifier: GPL-3.0-or-later

// The map engine near its limit: cell-ticks per second on one thread, lanes against one cell at a
// time; the lanes against the throughput floor of the arithmetic a tick must do bit for bit, on
// AVX2; one cell's engine tick against the same arithmetic done alone. Prints "name value" lines
// for bench/run-lanes.sh. Usage: bench_lanes [startup]: "startup" prints only the start-up map's
// figures on each kind of lanes, the web engine's baselines (bench/run-web.sh).

#include "encounter_lanes.h"
#include "encounter_map.h"
#include "presets.h"
#include "report.h"

#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

using namespace zavrelo;

constexpr int rounds = 5;

template <class Work>
double medianSeconds(Work work)
{
    std::vector<double> times;
    for (int round = 0; round < 1 + rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (round > 0) // the first warms the caches
            times.push_back(took.count());
    }
    return bench::median(times);
}

std::vector<RunState> mapCells(const MapRequest& request)
{
    const EncounterMap map(request);
    std::vector<RunState> cells;
    for (int row = 0; row < map.rows(); ++row)
        for (int column = 0; column < map.columns(); ++column)
            cells.push_back(map.cellState(column, row));
    return cells;
}

// Nanoseconds per cell-tick of runEncounters on `lanes`, one thread.
double nsPerCellTick(const std::vector<RunState>& cells, int ticks, EncounterLanes lanes,
                     LaneWork work = LaneWork::Everything)
{
    std::vector<Encounter> out(cells.size());
    const double seconds = medianSeconds([&] { runEncounters(cells, out, {ticks, true, nullptr}, lanes, work); });
    double cellTicks = 0;
    for (const Encounter& e : out)
        cellTicks += e.ticksRun;
    return seconds * 1e9 / cellTicks;
}

// The arithmetic of a tick inside the sphere that a bit-exact tick cannot leave out: the distance
// (a square root), the kick (two divisions), vel. Y rounded to single, the drifts. One cell,
// each tick waiting for the one before: the latency of the chain.
double chainNs(const RunState& a, int ticks)
{
    return medianSeconds([&] {
               double px = a.planet_x, x = a.sonda_x, y = a.sonda_y, vx = a.sonda_vel_x;
               float vy = a.sonda_vel_y;
               for (int tick = 0; tick < ticks; ++tick) {
                   px = px + a.planet_vel;
                   const double dx = px - x, dy = a.y0 - y;
                   const double d = std::sqrt(dx * dx + dy * dy);
                   const double d3 = d * d * d;
                   vx = vx + (a.planet_massa * dx) / d3;
                   vy = static_cast<float>(vy + (a.planet_massa * dy) / d3);
                   x = x + vx;
                   y = y + vy;
               }
               volatile double sink = x + y;
               (void)sink;
           })
        * 1e9 / ticks;
}

#if defined(__x86_64__)
#pragma GCC push_options
#pragma GCC target("avx2")
#pragma GCC diagnostic ignored "-Wpsabi"
// The same arithmetic on AVX2 registers, 8 registers of 4 cells side by side so that the roots
// and divisions overlap: the throughput floor of the chain per cell-tick.
double avx2FloorNs(const RunState& a, int ticks)
{
    constexpr int registers = 8;
    return medianSeconds([&] {
               __m256d px[registers], x[registers], y[registers], vx[registers], vy[registers];
               const __m256d pv = _mm256_set1_pd(a.planet_vel), y0 = _mm256_set1_pd(a.y0),
                             m = _mm256_set1_pd(a.planet_massa);
               for (int r = 0; r < registers; ++r) {
                   px[r] = _mm256_set1_pd(a.planet_x);
                   x[r] = _mm256_set1_pd(a.sonda_x + r * 1e-9);
                   y[r] = _mm256_set1_pd(a.sonda_y);
                   vx[r] = _mm256_set1_pd(a.sonda_vel_x);
                   vy[r] = _mm256_set1_pd(a.sonda_vel_y);
               }
               for (int tick = 0; tick < ticks; ++tick)
                   for (int r = 0; r < registers; ++r) {
                       px[r] = _mm256_add_pd(px[r], pv);
                       const __m256d dx = _mm256_sub_pd(px[r], x[r]), dy = _mm256_sub_pd(y0, y[r]);
                       const __m256d d
                           = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
                       const __m256d d3 = _mm256_mul_pd(_mm256_mul_pd(d, d), d);
                       vx[r] = _mm256_add_pd(vx[r], _mm256_div_pd(_mm256_mul_pd(m, dx), d3));
                       vy[r] = _mm256_cvtps_pd(
                           _mm256_cvtpd_ps(_mm256_add_pd(vy[r], _mm256_div_pd(_mm256_mul_pd(m, dy), d3))));
                       x[r] = _mm256_add_pd(x[r], vx[r]);
                       y[r] = _mm256_add_pd(y[r], vy[r]);
                   }
               __m256d sum = _mm256_setzero_pd();
               for (int r = 0; r < registers; ++r)
                   sum = _mm256_add_pd(sum, _mm256_add_pd(x[r], y[r]));
               alignas(32) double lanes[4];
               _mm256_store_pd(lanes, sum);
               volatile double sink = lanes[0] + lanes[1] + lanes[2] + lanes[3];
               (void)sink;
           })
        * 1e9 / (double(ticks) * registers * 4);
}
#pragma GCC pop_options
#endif

} // namespace

int main(int argc, char** argv)
{
    const char* title = "Zavrelo 1";
    const MapRequest startUp{std::string(presetFor(title).id), presetTexts(presetFor(title)), *parseAxis("sonda_x=0:1000:512").axis,
                             *parseAxis("sonda_vel_y=0.2:3:512").axis, defaultEncounterTicks};
    const std::vector<RunState> cells = mapCells(startUp);
    // `startup` alone: the two figures the web engine is measured against.
    if (argc > 1 && std::string_view(argv[1]) == "startup") {
        bench::report("startup_scalar_ns", nsPerCellTick(cells, startUp.ticks, EncounterLanes::Scalar));
        bench::report("startup_sse2_ns", nsPerCellTick(cells, startUp.ticks, EncounterLanes::Sse2));
        return 0;
    }
    bench::report("startup_scalar_ns", nsPerCellTick(cells, startUp.ticks, EncounterLanes::Scalar));
    bench::report("startup_lanes_ns", nsPerCellTick(cells, startUp.ticks, chosenLanes()));
    bench::report("startup_lanes_noturn_ns", nsPerCellTick(cells, startUp.ticks, chosenLanes(), LaneWork::WithoutTurn));
    // Zavrelo 3's default map, where a fifth of the fly-bys turn more than 180 degrees.
    const char* loops = "Zavrelo 3";
    const std::vector<RunState> loopCells = mapCells({std::string(presetFor(loops).id), presetTexts(presetFor(loops)),
                                                      *parseAxis("sonda_x=0:1000:201").axis,
                                                      *parseAxis("sonda_vel_y=0.2:3:201").axis, defaultEncounterTicks});
    bench::report("loops_lanes_ns", nsPerCellTick(loopCells, defaultEncounterTicks, chosenLanes()));
    bench::report("loops_lanes_noturn_ns", nsPerCellTick(loopCells, defaultEncounterTicks, chosenLanes(), LaneWork::WithoutTurn));

    // "Orbita" stays inside the sphere: every tick kicks.
    const RunState orbita = armedRun(presetTexts(presetFor("Orbita")));
    constexpr int orbitaTicks = 200000;
    const std::vector<RunState> orbitas(64, orbita);
    bench::report("orbita_scalar_ns", nsPerCellTick({orbita}, orbitaTicks, EncounterLanes::Scalar));
    bench::report("orbita_lanes_ns", nsPerCellTick(orbitas, orbitaTicks / 8, chosenLanes()));
    bench::report("orbita_lanes_noturn_ns", nsPerCellTick(orbitas, orbitaTicks / 8, chosenLanes(), LaneWork::WithoutTurn));
    bench::report("chain_ns", chainNs(orbita, orbitaTicks));
#if defined(__x86_64__)
    if (lanesAvailable(EncounterLanes::Avx2))
        bench::report("avx2_floor_ns", avx2FloorNs(orbita, orbitaTicks / 8));
#endif
    // The widest lanes against the next narrower, where the processor has both.
    for (EncounterLanes lanes : {EncounterLanes::Avx2, EncounterLanes::Avx512}) {
        if (!lanesAvailable(lanes))
            continue;
        const std::string name(lanesName(lanes));
        bench::report(("startup_" + name + "_ns").c_str(), nsPerCellTick(cells, startUp.ticks, lanes));
        bench::report(("orbita_" + name + "_ns").c_str(), nsPerCellTick(orbitas, orbitaTicks / 8, lanes));
    }
    return 0;
}
