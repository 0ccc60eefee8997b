// SPDX-License-Identifier: GPL-3.0-or-later

// The web engine in Node, one thread, in-process: nanoseconds per cell-tick of the start-up map
// (Zavrelo 1, sonda_x 0..1000 × sonda_vel_y 0.2..3, 512 × 512, 2000 ticks) on each module, the median
// of three runs after one that warms up. Prints "name value" lines for bench/run-web.sh.
// Usage: node --no-experimental-fetch bench/web_bench.mjs BUILD/web

import path from 'node:path';

const { loadEngine } = await import(path.resolve(process.argv[2], 'zavrelo-engine.mjs'));

async function nsPerCellTick(lanes) {
    const engine = await loadEngine({ lanes });
    for (const problem of [engine.setPreset('Zavrelo 1'), engine.setAxis('x', 'sonda_x=0:1000:512'),
        engine.setAxis('y', 'sonda_vel_y=0.2:3:512'), engine.setTicks(2000), engine.arm()])
        if (problem)
            throw new Error(problem);
    const times = [];
    let cellTicks = 0;
    for (let round = 0; round < 4; ++round) {
        cellTicks = 0;
        const start = process.hrtime.bigint();
        for (let row = 0; row < engine.rows; ++row)
            cellTicks += engine.computeRow(row).ticksRun.reduce((a, b) => a + b, 0);
        const took = Number(process.hrtime.bigint() - start);
        if (round > 0)
            times.push(took);
    }
    times.sort((a, b) => a - b);
    return times[1] / cellTicks;
}

for (const lanes of ['scalar', 'simd128'])
    process.stdout.write(`wasm_${lanes}_ns ${await nsPerCellTick(lanes)}\n`);
