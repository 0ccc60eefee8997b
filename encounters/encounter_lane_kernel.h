// SPDX-License-Identifier: GPL-3.0-or-later
// The lanes' loop, written once for every instruction set: the file that includes it defines, in a
// namespace of its own and under its instruction set's target, `Native` (one register of doubles),
// `nativeWidth`, `groupCount` (lane groups advanced side by side), nativeSqrt, nativeToSingle and
// nativeBits.
// No include guard: it is included once for each instruction set.

// Every operation below is the IEEE operation runEncounter does, on the same operands in the same
// order, lane by lane: the vectors only put several cells side by side. Where runEncounter
// branches, the lanes compute both sides and keep each lane's own.

constexpr int laneCount = nativeWidth;
typedef double V __attribute__((vector_size(8 * laneCount)));
typedef long long M __attribute__((vector_size(8 * laneCount)));

[[gnu::always_inline]] inline V splat(double x) { return V{} + x; }

[[gnu::always_inline]] inline V select(M mask, V yes, V no) { return mask ? yes : no; }

[[gnu::always_inline]] inline V absolute(V x) { return (V)((M)x & (M{} + 0x7fffffffffffffffLL)); }

// One bit a lane, lane 0 lowest.
[[gnu::always_inline]] inline unsigned bitsOf(M mask) { return unsigned(nativeBits((Native)mask)); }

[[gnu::always_inline]] inline V sqrtOf(V x) { return (V)nativeSqrt((Native)x); }

// toSingle: rounded to single and widened back; a finite value beyond single's range becomes the
// largest single of its sign, as toSingle makes it.
[[gnu::always_inline]] inline V singleOf(V x)
{
    const V r = (V)nativeToSingle((Native)x);
    const V largest = splat(double(std::numeric_limits<float>::max()));
    if (bitsOf(absolute(r) > largest) == 0) [[likely]]
        return r;
    return select((x > largest) & (x < splat(std::numeric_limits<double>::infinity())), largest,
                  select((x < -largest) & (x > splat(-std::numeric_limits<double>::infinity())), -largest, r));
}

inline double valueOrNone(double value) { return std::isfinite(value) ? value : noValue; }

// The lanes' state between ticks, in memory: a lane is read and refilled here, while each tick
// works on copies in registers.
struct LaneState {
    V px, pv, y0, massa, sfera, raggio, sx, sy, vx, vy, speed2, iniz, tick, closest, closestTick;
    V d; // the latest tick's distance
    M primo, wasIn, lineChecked, met, offPlot, offSinceExit;
    M y0OnPlot; // the planet's height is on the plot: it never changes
    M upper;    // the relative velocity is in the upper half-plane (inUpperHalf)
    V loops;    // the turn's whole loops so far (TurnCounter)
    // Bits of vel. Y < 0 and of vel. Y = 0, lane by lane: only where the first changes, or vel. Y is
    // 0 before or after a tick, can the relative velocity change half-plane.
    unsigned vySigns, vyZeros;
};

// What a lane keeps of its cell apart from the registers.
struct LaneCell {
    std::size_t index = 0;
    Encounter e;
    double relSpeedBefore = 0.0; // the armed relative speed, which no tick before the entry changes
    double relVxBefore = 0.0;    // the armed relative velocity
    double vyBefore = 0.0;
    double relVxAfter = 0.0; // the relative velocity after the latest exit tick
    double vyAfter = 0.0;
};

// A group of lanes: their registers' state, their cells and which lanes hold one.
struct LaneGroup {
    LaneState st{};
    LaneCell cells[laneCount];
    unsigned active = 0;
};

// The drift's own state, for the ticks a cell runs after it has stopped early: the place and
// velocity, the closest approach of the physics' ticks, and the least square of the drift's ticks
// with the first tick that measures its root.
struct ApproachState {
    V px, pv, y0, sx, sy, vx, vy, tick, closest, closestTick, least, leastTick, start, check;
};

// nothingNearer, lane by lane: the state after a drifting tick, with `remaining` ticks left, comes no
// nearer than `nearest`.
[[gnu::always_inline]] inline M nothingNearerLanes(V px, V pv, V y0, V sx, V sy, V vx, V vy, V remaining, V nearest)
{
    const V zero{};
    const V rx = (px + pv) - sx;
    const V ry = y0 - sy;
    const V wx = pv - vx;
    const V wy = -vy;
    const V m = absolute(px) + absolute(sx) + absolute(sy)
        + (remaining + 1.0) * (absolute(pv) + absolute(vx) + absolute(vy));
    const V rSize = absolute(rx) + absolute(ry);
    const V slack = 0x1p-48 * (remaining + 2.0) * (m + rSize) + 0x1p-500;
    const V underflow = select((wx == zero) & (wy == zero), zero, splat(0x1p-1000));
    const M leaving = rx * wx + ry * wy >= 0x1p-46 * (m + rSize) * (absolute(wx) + absolute(wy)) + underflow;
    const V w = sqrtOf(wx * wx + wy * wy);
    const V bound = select(leaving, sqrtOf(rx * rx + ry * ry) * (1.0 - 0x1p-40) - slack,
                           absolute(rx * wy - ry * wx) / w * (1.0 - 0x1p-40) - slack);
    return (m <= splat(0x1p500)) & (leaving | (w >= splat(0x1p-500))) & (bound >= nearest);
}

[[gnu::always_inline]] inline V minOf(V a, V b) { return select(b < a, b, a); }

// onPlot, lane by lane, for x alone and for a place.
[[gnu::always_inline]] inline M xOnPlotLanes(V x) { return (x >= splat(worldScale.left)) & (x <= splat(worldScale.right)); }

[[gnu::always_inline]] inline M onPlotLanes(V x, V y)
{
    return xOnPlotLanes(x) & (y >= splat(worldScale.bottom)) & (y <= splat(worldScale.top));
}

// The lanes whose numbers have left the range: x − x is 0 for a finite x, NaN otherwise; the
// square is finite just where vx, vy and the speed are.
[[gnu::always_inline]] inline M outOfRangeLanes(V px, V sx, V sy, V speed2, V d)
{
    return (px - px) + (sx - sx) + (sy - sy) + (speed2 - speed2) + (d - d) != V{};
}

// As far as the compiler knows, the lanes' state in memory may have changed here: it reads again
// what follows reads of it, instead of keeping the tick's first reads (in registers or on the
// stack) all through the tick for a part that seldom runs.
[[gnu::always_inline]] inline void rereadState() { asm volatile("" ::: "memory"); }

// TurnCounter::take for the lanes after a tick that may have taken their relative velocity (vx −
// pv, vy) to the other half-plane; the velocity before the tick is still in memory.
[[gnu::always_inline]] inline void crossHalves(LaneState& st, V vx, V vy)
{
    rereadState();
    const V zero{};
    const V ux = vx - st.pv;
    const M upper = (vy > zero) | ((vy == zero) & (ux < zero));
    const M changed = upper ^ st.upper;
    const V ax = st.vx - st.pv, ay = st.vy;
    const V cross = ax * vy - ay * ux;
    const V dot = ax * ux + ay * vy;
    const M counterClockwise = (cross > zero) | ((cross == zero) & (dot < zero));
    const M forward = changed & st.upper & counterClockwise;
    const M back = changed & ~st.upper & (cross < zero);
    st.loops = st.loops + select(forward, splat(1.0), select(back, splat(-1.0), zero));
    st.upper = upper;
}

// FreeDrift::outsideForGood, lane by lane, for the lanes in `candidate` at the place and velocity
// a tick left: the lanes that only drift from here on. The rest of the state is read again from
// memory. Each approach's line is checked once.
[[gnu::always_inline]] inline unsigned outsideForGoodLanes(LaneState& st, M candidate, unsigned active, V total, V px,
                                                           V sx, V sy, V vx, V vy)
{
    rereadState();
    const V zero{};
    const V pv = st.pv, y0 = st.y0;
    M lineChecked = st.lineChecked;
    const V rx = (px + pv) - sx;
    const V ry = y0 - sy;
    const V wx = pv - vx;
    const V wy = -vy;
    const V dot = rx * wx + ry * wy;
    // A lane coming nearer (dot < 0) is not leaving, and once its line is checked nothing else can
    // end it: most ticks of an approach stop here.
    const M open = candidate & ~(lineChecked & (dot < zero));
    if ((bitsOf(open) & active) == 0)
        return 0;
    const V remaining = total - st.tick;
    const V m = absolute(px) + absolute(sx) + absolute(sy)
        + (remaining + 1.0) * (absolute(pv) + absolute(vx) + absolute(vy));
    const M near = open & (m <= splat(0x1p500));
    const V rSize = absolute(rx) + absolute(ry);
    const V slack = 0x1p-48 * (remaining + 2.0) * (m + rSize) + 0x1p-500;
    const V threshold = select(st.sfera < st.raggio, st.raggio, st.sfera);
    const V underflow = select((wx == zero) & (wy == zero), zero, splat(0x1p-1000));
    const M leaving = near & (dot >= 0x1p-46 * (m + rSize) * (absolute(wx) + absolute(wy)) + underflow);
    M away{};
    if (bitsOf(leaving) != 0)
        away = leaving & (sqrtOf(rx * rx + ry * ry) * (1.0 - 0x1p-40) - slack >= threshold);
    // The line is checked once an approach: whether it passes the sphere by.
    const M line = near & ~leaving & ~lineChecked;
    if ((bitsOf(line) & active) != 0) {
        st.lineChecked = lineChecked | line;
        const V w = sqrtOf(wx * wx + wy * wy);
        away = away
            | (line & (w >= splat(0x1p-500)) & (absolute(rx * wy - ry * wx) / w * (1.0 - 0x1p-40) - slack >= threshold));
    }
    return bitsOf(away);
}

bool runLanes(std::span<const RunState> states, std::span<Encounter> out, const EncounterOptions& options,
              LaneWork work)
{
    const bool countTurns = work == LaneWork::Everything;
    // The closest approach of a cell stopped early is found by drifting it the ticks left out.
    const bool approaches = work != LaneWork::Summary;
    // Several groups of lanes take turns tick by tick: each group's tick waits on its previous one
    // (a root, then a division), and the processor overlaps the groups' waits.
    LaneGroup groups[groupCount];
    std::size_t next = 0;
    const auto load = [&](LaneGroup& group, int l) {
        if (next == states.size()) {
            group.active &= ~(1u << l);
            return;
        }
        const RunState& s = states[next];
        LaneState& st = group.st;
        LaneCell& cell = group.cells[l];
        cell = LaneCell{};
        cell.index = next++;
        cell.relSpeedBefore = valueOrNone(relativeSpeed(s));
        cell.relVxBefore = s.sonda_vel_x - s.planet_vel;
        cell.vyBefore = s.sonda_vel_y;
        group.active |= 1u << l;
        st.px[l] = s.planet_x;
        st.pv[l] = s.planet_vel;
        st.y0[l] = s.y0;
        st.y0OnPlot[l] = onPlot(worldScale.left, s.y0) ? -1 : 0;
        st.massa[l] = s.planet_massa;
        st.sfera[l] = s.sfera_influenza;
        st.raggio[l] = s.raggio_planet;
        st.sx[l] = s.sonda_x;
        st.sy[l] = s.sonda_y;
        st.vx[l] = s.sonda_vel_x;
        st.vy[l] = s.sonda_vel_y;
        st.speed2[l] = speedSquared(s);
        st.iniz[l] = s.mod_vel_iniz;
        st.tick[l] = 0.0;
        st.primo[l] = s.flagPrimoStep ? -1 : 0;
        st.upper[l] = inUpperHalf(cell.relVxBefore, cell.vyBefore) ? -1 : 0;
        st.loops[l] = 0.0;
        st.vySigns = (st.vySigns & ~(1u << l)) | (s.sonda_vel_y < 0 ? 1u << l : 0u);
        st.vyZeros = (st.vyZeros & ~(1u << l)) | (s.sonda_vel_y == 0 ? 1u << l : 0u);
        st.wasIn[l] = 0;
        st.lineChecked[l] = 0;
        st.closest[l] = std::numeric_limits<double>::infinity();
        st.closestTick[l] = 0.0;
        st.met[l] = 0;
        st.offPlot[l] = 0;
        st.offSinceExit[l] = 0;
    };
    for (LaneGroup& group : groups)
        for (int l = 0; l < laneCount; ++l)
            load(group, l);

    const V total = splat(double(options.ticks));

    // driftApproach for the cells stopped early, several at a time: every tick left only drifts, so
    // these lanes run those ticks with the same sums in the same order. As in driftApproach, the
    // least square gives the least root, its first tick found by roots only where the square drops
    // by less than 2^-40 of itself; the checks start just past the line's nearest point.
    ApproachState ap{};
    std::size_t apIndex[laneCount] = {};
    Encounter apCell[laneCount];
    constexpr unsigned allLanes = (1u << laneCount) - 1;
    unsigned apBusy = 0;
    // Runs the drifts' ticks until a lane is free or, with `all`, every lane: false when stopped.
    const auto approach = [&](bool all) {
        const V zero{};
        // The loop's state in registers, not behind the lambda's references.
        const V pv = ap.pv, y0 = ap.y0, vx = ap.vx, vy = ap.vy, start = ap.start;
        V px = ap.px, sx = ap.sx, sy = ap.sy, tick = ap.tick, least = ap.least, leastTick = ap.leastTick, check = ap.check;
        unsigned busy = apBusy;
        bool running = true;
        // Whether to go on, tested before the first tick and then only where a lane finishes.
        const auto goOn = [&] { return all ? busy != 0 : busy == allLanes; };
        if (goOn()) {
            for (unsigned loop = 1;; ++loop) {
                px = px + pv;
                const V dx = px - sx;
                const V dy = y0 - sy;
                const V square = dx * dx + dy * dy;
                tick = tick + 1.0;
                // A clear drop in the square is a lower root (clear implies lower). Taking off 2^-899
                // changes no product above 2^-840 and makes it negative below 2^-900, where the
                // product might not be normal: a lower bound only leaves more drops to the roots.
                const M lower = square < least;
                M first = square < least * (1.0 - 0x1p-40) - 0x1p-899;
                if (bitsOf(lower & ~first) != 0) [[unlikely]]
                    first = lower & (first | (sqrtOf(square) < sqrtOf(least)));
                leastTick = select(first, tick, leastTick);
                least = minOf(least, square);
                sx = sx + vx;
                sy = sy + vy;
                if (loop % stopCheckTicks == 0 && cancelRequested(options.cancel)) {
                    running = false;
                    break;
                }
                const M due = tick == check;
                if ((bitsOf(due) & busy) == 0) [[likely]]
                    continue;
                const V root = sqrtOf(least);
                const M nearer = (leastTick != zero) & (root < ap.closest);
                // Read lane by lane: computed here, so that the loop's own vectors stay in registers.
                const V nearest = select(nearer, root, ap.closest), nearestTick = select(nearer, leastTick, ap.closestTick);
                const M proved = nothingNearerLanes(px, pv, y0, sx, sy, vx, vy, total - tick, minOf(ap.closest, root));
                // The next check of a lane due now, approachCheckStep on: the drifted ticks, a whole
                // number, over 4 rounded down (n + {0, 1, 2, 3}/4 − 3/8 rounds to n).
                const V quarter = (((tick - start) * 0.25 - 0.375) + 0x1p52) - 0x1p52;
                const V step = minOf(select(quarter < splat(8.0), splat(8.0), quarter), splat(double(maxApproachCheckTicks)));
                check = select(due, minOf(tick + step, total), check);
                for (unsigned finished = bitsOf((tick == total) | proved) & busy; finished != 0; finished &= finished - 1) {
                    const int l = __builtin_ctz(finished);
                    Encounter& c = apCell[l];
                    c.closest = valueOrNone(nearest[l]);
                    c.closestTick = hasValue(c.closest) ? static_cast<int>(nearestTick[l]) : 0;
                    out[apIndex[l]] = c;
                    busy &= ~(1u << l);
                }
                if (!goOn())
                    break;
            }
        }
        ap.px = px;
        ap.sx = sx;
        ap.sy = sy;
        ap.tick = tick;
        ap.least = least;
        ap.leastTick = leastTick;
        ap.check = check;
        apBusy = busy;
        return running;
    };
    // One tick of a group's lanes: false when stopped. The rare lane-by-lane part reads the lanes
    // from the group's state or from bit masks, never from the tick's own vectors: a vector read
    // lane by lane lives in memory, and every tick would store it.
    const auto tickGroup = [&](LaneGroup& group) {
        const V zero{};
        LaneState& st = group.st;
        const unsigned active = group.active;
        const V sx0 = st.sx, sy0 = st.sy; // where this tick measures from
        V vx = st.vx, vy = st.vy, speed2 = st.speed2;
        const V px = st.px + st.pv;
        const V dx = px - sx0;
        const V dy = st.y0 - sy0;
        const V d = sqrtOf(dx * dx + dy * dy);
        const M in = d < st.sfera;
        const M crash = d < st.raggio;
        const unsigned inside = bitsOf(in);
        if (inside != 0) {
            // The kick without its test of d³ = 0 and vel. Y's clamp to single's range: a lane that
            // needs either drifts out of range, and its tick is done again exactly below.
            const V massa = st.massa;
            const V d3 = d * d * d;
            vx = select(in, vx + (massa * dx) / d3, vx);
            vy = select(in, (V)nativeToSingle((Native)(vy + (massa * dy) / d3)), vy);
            // The speed's square where the velocity changed, but not in a crash; its root only for
            // the first tick's speed and, with the gain's division, where the lane ends.
            speed2 = select(crash, speed2, select(in, vx * vx + vy * vy, speed2));
        }
        const V tick = st.tick + 1.0;
        // The closest approach and its first tick.
        const V closest = st.closest;
        const M closer = d < closest;
        st.closest = select(closer, d, closest);
        st.closestTick = select(closer, tick, st.closestTick);
        // On the plot, from the first tick inside the sphere or crashing on: the probe before its
        // drift and the planet after its move.
        const M met = st.met | in | crash;
        if (bitsOf(met) != 0) {
            st.met = met;
            const M off = met & ~(onPlotLanes(sx0, sy0) & xOnPlotLanes(px) & st.y0OnPlot);
            const M offSinceExit = st.offSinceExit | off;
            if (bitsOf(offSinceExit) != 0) { // else every lane stays on the plot, nothing to note
                const M inEncounter = in | crash | st.wasIn; // each implies met
                st.offPlot = st.offPlot | (inEncounter & offSinceExit);
                st.offSinceExit = ~inEncounter & offSinceExit;
            }
        }
        V sx = sx0 + vx;
        V sy = sy0 + vy;
        // Finite where every term is; not where one is not, or rarely where finite terms overflow.
        // A finite d has a finite px: px − sx0 is finite only where both are.
        const V sum = ((sx + sy) + speed2) + d;
        M ended{};
        if (bitsOf((sum - sum) != zero) != 0) [[unlikely]] {
            // The tick's velocity and drift again, exactly, from the state before it.
            rereadState();
            const V massa = st.massa;
            const V d3 = d * d * d;
            const M kick = in & (d3 != zero);
            vx = select(kick, st.vx + (massa * (px - st.sx)) / d3, st.vx);
            vy = select(kick, singleOf(st.vy + (massa * (st.y0 - st.sy)) / d3), st.vy);
            speed2 = select(crash, st.speed2, select(in, vx * vx + vy * vy, st.speed2));
            sx = st.sx + vx;
            sy = st.sy + vy;
            ended = outOfRangeLanes(px, sx, sy, speed2, d);
        }
        if (countTurns && inside != 0) {
            // Only a tick inside kicks: its relative velocity may have changed half-plane.
            const unsigned signs = bitsOf(vy < zero), zeros = bitsOf(vy == zero);
            if ((((signs ^ st.vySigns) | zeros | st.vyZeros) & active) != 0) [[unlikely]]
                crossHalves(st, vx, vy);
            st.vySigns = signs;
            st.vyZeros = zeros;
        }
        st.px = px;
        st.sx = sx;
        st.sy = sy;
        st.vx = vx;
        st.vy = vy;
        st.speed2 = speed2;
        st.tick = tick;
        st.d = d;
        const M stop = crash | ended | (tick == total);
        // The first tick's speed is taken lane by lane, below.
        const unsigned wasInside = bitsOf(st.wasIn);
        st.wasIn = in;
        unsigned attention = bitsOf(stop | st.primo) | (inside ^ wasInside);
        const M candidate = ~(in | stop);
        unsigned drift = 0;
        if (options.stopEarly && (bitsOf(candidate) & active) != 0) {
            drift = outsideForGoodLanes(st, candidate, active, total, px, sx, sy, vx, vy);
            attention |= drift;
        }
        attention &= active;
        if (attention == 0) [[likely]]
            return true;
        // The rest of what the lanes' tick found, from the state it stored.
        rereadState();
        const unsigned crashed = bitsOf(st.d < st.raggio);
        const unsigned outOfRange = bitsOf(outOfRangeLanes(st.px, st.sx, st.sy, st.speed2, st.d));
        const unsigned stopped = crashed | outOfRange | bitsOf(st.tick == total), primo = bitsOf(st.primo);
        for (; attention != 0; attention &= attention - 1) {
            // BasicEncounterTracker::take for a lane whose tick changed what it reports.
            const int l = __builtin_ctz(attention);
            const unsigned lane = 1u << l;
            LaneCell& cell = group.cells[l];
            Encounter& c = cell.e;
            const int t = static_cast<int>(st.tick[l]);
            if ((primo & ~crashed & lane) != 0) {
                st.iniz[l] = std::sqrt(st.speed2[l]);
                st.primo[l] = 0;
            }
            if ((inside & lane) != 0) {
                st.lineChecked[l] = 0; // a new approach once outside again
                if (c.enterTick == 0) {
                    c.enterTick = t;
                    c.relSpeedEnter = cell.relSpeedBefore;
                }
                c.exitTick = 0;
                c.relSpeedExit = noValue;
            }
            if ((crashed & lane) != 0) {
                c.crashTick = t;
            } else if ((~inside & wasInside & lane) != 0) {
                c.exitTick = t;
                c.relSpeedExit = valueOrNone(relativeSpeed(st.vx[l], st.pv[l], st.vy[l]));
                cell.relVxAfter = st.vx[l] - st.pv[l];
                cell.vyAfter = st.vy[l];
            }
            if (((stopped | drift) & lane) != 0) {
                c.ticksRun = t;
                // The gain of the last tick past the crash test: none when the first tick crashed.
                if ((crashed & lane) == 0 || t > 1)
                    c.gain = valueOrNone(speedGain(std::sqrt(st.speed2[l]), st.iniz[l]));
                if (approaches) {
                    c.closest = valueOrNone(st.closest[l]);
                    c.closestTick = hasValue(c.closest) ? static_cast<int>(st.closestTick[l]) : 0;
                }
                c.outcome = c.crashTick != 0       ? Outcome::Crash
                    : (outOfRange & lane) != 0 ? Outcome::Ended
                    : (inside & lane) != 0     ? Outcome::Captured
                    : c.enterTick != 0         ? Outcome::Flyby
                                               : Outcome::Miss;
                if (st.met[l] != 0)
                    c.onPlot = st.offPlot[l] == 0;
                if (countTurns && c.outcome == Outcome::Flyby)
                    c.turn = valueOrNone(
                        turnDegrees(cell.relVxBefore, cell.vyBefore, cell.relVxAfter, cell.vyAfter, st.loops[l]));
                if ((drift & lane) != 0 && approaches) {
                    // The ticks left out may still come nearer.
                    if (apBusy == allLanes && !approach(false))
                        return false;
                    const int a = __builtin_ctz(~apBusy);
                    const double px = st.px[l], pv = st.pv[l], y0 = st.y0[l], sx = st.sx[l], sy = st.sy[l],
                                 vx = st.vx[l], vy = st.vy[l], tick = st.tick[l];
                    ap.px[a] = px;
                    ap.pv[a] = pv;
                    ap.y0[a] = y0;
                    ap.sx[a] = sx;
                    ap.sy[a] = sy;
                    ap.vx[a] = vx;
                    ap.vy[a] = vy;
                    ap.closest[a] = st.closest[l];
                    ap.closestTick[a] = st.closestTick[l];
                    ap.least[a] = std::numeric_limits<double>::infinity();
                    ap.leastTick[a] = 0.0;
                    ap.tick[a] = tick;
                    ap.start[a] = tick;
                    ap.check[a] = std::min(tick + firstApproachCheck(px, pv, y0, sx, sy, vx, vy), double(options.ticks));
                    apCell[a] = c;
                    apIndex[a] = cell.index;
                    apBusy |= 1u << a;
                } else {
                    out[cell.index] = c;
                }
                load(group, l); // the new cell starts outside, its first tick to come
            }
        }
        return true;
    };
    for (unsigned loop = 1;; ++loop) {
        bool any = false;
        for (LaneGroup& group : groups) {
            if (group.active == 0)
                continue;
            any = true;
            if (!tickGroup(group))
                return false;
        }
        if (!any)
            break;
        if (loop % stopCheckTicks == 0 && cancelRequested(options.cancel))
            return false;
    }
    return approach(true);
}
