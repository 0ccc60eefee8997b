// SPDX-License-Identifier: GPL-3.0-or-later

// The page's animation view in headless Chromium: its runs equal zavrelo-trace's tick by tick,
// its boxes read texts as the trace does, and its run states, crash alarm, fragment, hints,
// keyboard and layout behave as the window's.
//
// ZAVRELO_PAGE: the page; ZAVRELO_TRACE: the native trace tool; ZAVRELO_SCREENSHOTS: where the
// pictures of the view at 1024 × 768, in full screen and on a phone go.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';

import { chromium } from '../../web/page/node_modules/playwright-core/index.mjs';
import { launch, openPage, pageUrl } from './browser.mjs';
import { catalogues } from '../../web/page/js/catalogue.js';

const tracePath = process.env.ZAVRELO_TRACE;
const screenshots = process.env.ZAVRELO_SCREENSHOTS;
const maxTicks = 3000;

let context;
const consoleErrors = [];

before(async () => {
    context = await launch();
});
after(async () => {
    await context?.close();
});

// Opens the page at a fragment, in Italian, and waits for the animation view to be shown when the
// fragment names it.
async function open(fragment, { width = 1280, height = 900 } = {}) {
    const { page, errors } = await openPage(context, { fragment: `#${fragment}`, viewport: { width, height }, languages: ['it-IT', 'it'] });
    page.on('close', () => consoleErrors.push(...errors.map((e) => `${fragment}: ${e}`)));
    // The animation view shows under its own tab only: a map's fragment leaves it hidden.
    if (fragment.startsWith('animation')) await page.waitForFunction(() => globalThis.zavreloAnimation?.root.offsetParent !== null);
    return page;
}

function trace(args) {
    const text = execFileSync(tracePath, [...args, '--ticks', String(maxTicks)], { encoding: 'utf8', maxBuffer: 1 << 28 });
    const [header, ...rows] = text.trimEnd().split('\n');
    const names = header.split(',');
    return rows.map((row) => Object.fromEntries(row.split(',').map((v, i) => [names[i], v])));
}

const cNumber = (text) => ({ inf: Infinity, '-inf': -Infinity, nan: NaN })[text] ?? Number(text);
const single = (text) => Math.fround(cNumber(text));

// Records every tick the view runs: what the module reported and what the monitor then shows.
async function record(page) {
    await page.evaluate(() => {
        const v = globalThis.zavreloAnimation;
        globalThis.ticksSeen = [];
        v.tickListeners.add((t) => {
            globalThis.ticksSeen.push({
                planet: t.planet, inSphere: t.inSphere, crashed: t.crashed, dot: t.dot ?? null,
                notice: !v.notice.hidden, readouts: v.readouts.map((r) => r.textContent),
            });
        });
    });
}

// Drives the run to its end or to the tick limit, as the desktop's tests drive the window.
async function runToEnd(page) {
    return page.evaluate((limit) => {
        const v = globalThis.zavreloAnimation;
        v.runTicks(limit - globalThis.ticksSeen.length);
        if (v.clockOn) v.pauseOrResume();
        return globalThis.ticksSeen;
    }, maxTicks);
}

function compareTicks(seen, rows, separator) {
    for (let i = 0; i < rows.length; ++i) {
        const row = rows[i];
        const t = seen[i];
        const at = `tick ${row.tick}`;
        assert.ok(t, `${at}: the page stopped before the trace`);
        assert.equal(t.planet.left, single(row.planet_left), `${at} planet left`);
        assert.equal(t.planet.top, single(row.planet_top), `${at} planet top`);
        assert.equal(t.inSphere, row.inside === '1', `${at} inside`);
        assert.equal(t.notice, row.inside === '1', `${at} notice`);
        assert.equal(t.crashed, row.crash === '1', `${at} crash`);
        if (t.crashed) break;
        assert.equal(t.dot.x, single(row.dot_x), `${at} dot x`);
        assert.equal(t.dot.y, single(row.dot_y), `${at} dot y`);
        assert.equal(t.dot.colour, Number(row.colour), `${at} colour`);
        assert.deepEqual(t.readouts, [row.dist, row.speed.replace('.', separator), row.gain], `${at} readouts`);
    }
    assert.equal(seen.length, rows.length, 'the page ran as many ticks as the trace');
}

const paletteRgb = { 1: [0, 0, 128], 12: [255, 0, 0], 14: [255, 255, 0], 15: [255, 255, 255] };

// The canvas shows, at the centre of trail dots spread over the plot, the colour of the last dot
// drawn over that place; places near a disc's edge, a marker or a label are left out.
async function comparePixels(page, rows) {
    const { scale, planet, radius, side, probe } = await page.evaluate(() => {
        const v = globalThis.zavreloAnimation;
        return { scale: v.plot.scale, planet: v.plot.planet, radius: v.engine.frame.planetRadius, side: v.engine.frame.probeSide, probe: v.plot.probe };
    });
    const dots = rows.filter((r) => r.crash === '0').map((r) => ({ x: single(r.dot_x), y: single(r.dot_y), colour: Number(r.colour) }));
    const edge = 1.5 / scale; // a pixel and a half, in world units
    const points = [];
    const step = Math.max(1, Math.floor(dots.length / 40));
    for (let i = 0; i < dots.length; i += step) {
        const { x, y } = dots[i];
        if (!(x > 80 && x < 920 && y > 60 && y < 740)) continue;
        if (Math.hypot(x - (planet.left + radius), y - (planet.top - radius)) < radius + 3 * edge) continue;
        if (probe && Math.abs(x - probe.left - side / 2) < side && Math.abs(y - probe.top + side / 2) < side) continue;
        // The last disc that covers the place wholly, and whether a later one of another colour
        // ends near it (and blends at the edge).
        let colour = null;
        let clear = true;
        for (const d of dots) {
            const r = Math.hypot(d.x - x, d.y - y);
            if (r < 3 - edge) {
                colour = d.colour;
                clear = true;
            } else if (r < 3 + edge && d.colour !== colour) {
                clear = false;
            }
        }
        if (clear && colour !== null) points.push({ x, y, colour });
    }
    const rgb = await page.evaluate((ps) => ps.map((q) => globalThis.zavreloAnimation.plot.pixelAt(q.x, q.y)), points);
    points.forEach((q, i) => assert.deepEqual(rgb[i], paletteRgb[q.colour], `pixel at (${q.x}, ${q.y})`));
    return points.length;
}

describe('runs equal the trace', () => {
    const titles = ['Zavrelo 1', 'Zavrelo 2', 'Zavrelo 3', 'Guadagno 0', 'Guadagno < 0', 'Orbita', 'Orbita in mov', 'Crash'];
    test('the preset list holds the eight scenarios in the window\'s order', async () => {
        const page = await open('animation');
        const listed = await page.$$eval('#anim-preset option', (o) => o.map((e) => e.textContent));
        assert.deepEqual(listed, titles);
        await page.close();
    });

    for (const title of titles) {
        test(`preset ${title} at max`, async () => {
            const page = await open(`animation?preset=${encodeURIComponent(title)}&speed=max`);
            await record(page);
            await page.click('.anim-buttons button:first-child');
            const seen = await runToEnd(page);
            const rows = trace(['--preset', title]);
            compareTicks(seen, rows, ',');
            assert.ok(await comparePixels(page, rows) >= 5, 'dots were checked on the canvas');
            await page.close();
        });
    }

    const scenarios = [
        ['a probe started inside the sphere', ['300', '500', '0', '200', '450', '380', '0.5', '0']],
        ['a probe at rest turns yellow', ['400', '600', '-1', '150', '420', '400', '0', '0']],
        ['lenient texts', ['1 000', '6e2', '-1,5', '150abc', '&H190', '100', '.5', '1.5.2']],
        ['numbers that leave the range of doubles', ['1e308', '600', '-1', '1e308', '400', '100', '1e300', '1e30']],
    ];
    for (const [name, texts] of scenarios) {
        test(`scenario: ${name}, in English`, async () => {
            const query = texts.map((t) => encodeURIComponent(t)).join(',');
            const page = await open(`animation?texts=${query}&speed=max`);
            await page.evaluate(() => globalThis.zavreloAnimation.setLanguage('en'));
            assert.deepEqual(await page.$$eval('.anim-box', (b) => b.map((e) => e.value)), texts);
            await record(page);
            await page.click('.anim-buttons button:first-child');
            compareTicks(await runToEnd(page), trace(texts), '.');
            await page.close();
        });
    }
});

describe('the parameter boxes', () => {
    const texts = [' 42', '1 000', '1,5', '12abc', '1.5.2', '.5', '2e3', 'abc', '', '&HFFFF', '1e999', '0.1'];
    const start = ['100', '600', '-1', '150', '400', '100', '0', '1'];

    test('each box arms what the trace arms from the same text', async () => {
        const page = await open('animation?preset=Zavrelo%201&speed=media');
        for (let box = 0; box < 8; ++box) {
            for (const text of texts) {
                const id = await page.evaluate((b) => globalThis.zavreloAnimation.boxes[b].id, box);
                await page.fill(`#${id}`, text);
                await page.click('.anim-buttons button:first-child');
                const armed = await page.evaluate((b) => globalThis.zavreloAnimation.engine.parameter(b), box);
                const all = [...start];
                all[box] = text;
                const lines = execFileSync(tracePath, ['--armed', ...all], { encoding: 'utf8' }).trimEnd().split('\n');
                assert.equal(armed, Number(lines[box].split('=')[1]), `${JSON.stringify(text)} in box ${box}`);
                await page.click('.anim-buttons button:nth-child(2)');
                await page.fill(`#${id}`, start[box]);
            }
        }
        await page.close();
    });

    test('the sphere box shows its preview while it is edited', async () => {
        const page = await open('animation?preset=Zavrelo%201');
        await page.focus('#anim-sfera_influenza');
        const preview = () => page.evaluate(() => globalThis.zavreloAnimation.plot.preview);
        assert.deepEqual(await preview(), { x: 600, y: 400, r: 144 });
        await page.fill('#anim-sfera_influenza', '200');
        assert.equal((await preview()).r, 194);
        await page.fill('#anim-sfera_influenza', '3');
        assert.equal((await preview()).r, 0);
        await page.fill('#anim-sfera_influenza', '150');
        await page.waitForTimeout(100);
        // The dotted circle: light magenta at many of its places, none off it.
        const around = await page.evaluate(() => {
            const plot = globalThis.zavreloAnimation.plot;
            const magenta = (p) => p[0] > 128 && p[2] > 128 && p[1] < 128;
            let on = 0;
            let off = 0;
            for (let i = 0; i < 360; ++i) {
                const a = (i * Math.PI) / 180;
                if (magenta(plot.pixelAt(600 + 144 * Math.cos(a), 400 + 144 * Math.sin(a)))) ++on;
                if (magenta(plot.pixelAt(600 + 120 * Math.cos(a), 400 + 120 * Math.sin(a)))) ++off;
            }
            return { on, off };
        });
        assert.ok(around.on > 60 && around.off === 0, `magenta on the circle: ${JSON.stringify(around)}`);
        await page.focus('#anim-massa, #anim-planet_massa');
        assert.equal(await preview(), null);
        await page.close();
    });
});

describe('run control', () => {
    const state = (page) => page.evaluate(() => {
        const v = globalThis.zavreloAnimation;
        return {
            state: v.root.dataset.runState, start: !v.startButton.disabled, pause: !v.pauseButton.disabled,
            caption: v.pauseButton.textContent, params: !v.params.disabled, ticks: v.ticks,
        };
    });

    test('pause and resume keep the run', async () => {
        const page = await open('animation?preset=Zavrelo%202&speed=max');
        await record(page);
        await page.click('.anim-buttons button:first-child');
        await page.evaluate(() => globalThis.zavreloAnimation.runTicks(300));
        await page.click('.anim-buttons button:nth-child(2)');
        const paused = await state(page);
        assert.deepEqual({ ...paused, ticks: undefined },
            { state: 'paused', start: true, pause: true, caption: 'Riprendi', params: true, ticks: undefined });
        await page.waitForTimeout(200);
        assert.equal((await state(page)).ticks, paused.ticks, 'no tick while paused');
        await page.click('.anim-buttons button:nth-child(2)');
        const resumed = await state(page);
        assert.deepEqual([resumed.state, resumed.caption, resumed.params, resumed.start], ['running', 'Interrompi', false, true]);
        const seen = await runToEnd(page);
        compareTicks(seen, trace(['--preset', 'Zavrelo 2']), ',');
        await page.close();
    });

    test('a paused run edited can no longer be resumed', async () => {
        const page = await open('animation?preset=Zavrelo%201&speed=max');
        await page.click('.anim-buttons button:first-child');
        await page.evaluate(() => globalThis.zavreloAnimation.runTicks(100));
        await page.click('.anim-buttons button:nth-child(2)');
        await page.fill('#anim-sonda_x', '450');
        const s = await state(page);
        assert.deepEqual([s.state, s.start, s.pause, s.caption], ['idle', true, false, 'Riprendi']);
        const probe = await page.evaluate(() => globalThis.zavreloAnimation.plot.probe);
        const side = await page.evaluate(() => globalThis.zavreloAnimation.engine.frame.probeSide);
        assert.equal(probe.left, Math.fround(450 - side / 2));
        await page.close();
    });

    test('a click on the parameters while running warns and holds the run', async () => {
        const page = await open('animation?preset=Zavrelo%201&speed=media');
        await page.click('.anim-buttons button:first-child');
        await page.click('.anim-params-cover');
        assert.equal(await page.isVisible('.anim-warning'), true);
        const ticks = (await state(page)).ticks;
        await page.waitForTimeout(350);
        assert.equal((await state(page)).ticks, ticks, 'no tick while the warning is open');
        await page.click('.anim-warning button');
        assert.equal(await page.isVisible('.anim-warning'), false);
        assert.equal((await state(page)).state, 'running');
        await page.close();
    });

    test('a crash sounds, flashes the banner in its three colours and returns to idle', async () => {
        const page = await open('animation?preset=Crash&speed=max');
        await record(page);
        await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            globalThis.flashes = [];
            new MutationObserver(() => {
                if (v.banner.dataset.flash) globalThis.flashes.push([v.banner.textContent, v.banner.dataset.flash, v.plot.alarm]);
            }).observe(v.banner, { attributes: true, attributeFilter: ['data-flash'] });
        });
        await page.click('.anim-buttons button:first-child');
        const seen = await page.evaluate(() => {
            globalThis.zavreloAnimation.runTicks(3000);
            return globalThis.ticksSeen;
        });
        assert.equal(seen.at(-1).crashed, true);
        assert.equal(seen.length, trace(['--preset', 'Crash']).length, 'the crash at the trace\'s tick');
        assert.equal((await state(page)).state, 'crash');
        // Input is dropped while the alarm lasts.
        await page.click('.anim-buttons button:first-child', { force: true, timeout: 500 }).catch(() => {});
        await page.waitForFunction(() => globalThis.zavreloAnimation.root.dataset.runState === 'idle', null, { timeout: 10000 });
        const flashes = await page.evaluate(() => globalThis.flashes);
        assert.deepEqual(flashes.map((f) => f[1]), ['14', '15', '13', '14', '15', '13']);
        assert.ok(flashes.every((f) => f[0] === 'CRASH !!!' && f[2] === true));
        const idle = await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            v.engine.placeStart();
            return {
                banner: v.banner.textContent, notice: v.notice.hidden, alarm: v.plot.alarm, ticks: v.ticks,
                planet: v.plot.planet, typed: v.engine.planetPlace(), probe: v.plot.probe !== null,
                lastDot: v.plot.pixelAt(...(() => { const d = globalThis.ticksSeen.at(-2).dot; return [d.x, d.y]; })()),
            };
        });
        assert.deepEqual(idle, { ...idle, banner: '', notice: true, alarm: false, planet: idle.typed, probe: true, lastDot: [0, 0, 128] });
        assert.equal(idle.ticks, seen.length, 'no tick started during the alarm');
        const s = await state(page);
        assert.deepEqual([s.start, s.pause, s.caption, s.params], [true, false, 'Interrompi', true]);
        await page.close();
    });
});

describe('the fragment', () => {
    test('texts and speed round trip through the fragment, and run starts at once', async () => {
        const texts = ['250', '500', '-0.5', '180', '300', '200', '1,5', '0.25'];
        const query = `texts=${texts.map(encodeURIComponent).join(',')}&speed=min`;
        const page = await open(`animation?${query}`);
        const shown = await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            return { texts: v.texts(), speed: v.speedSelect.value, preset: v.presetSelect.selectedIndex, hash: location.hash };
        });
        assert.deepEqual(shown, { texts, speed: 'min', preset: -1, hash: `#animation?${query}&lang=it` });
        await page.selectOption('#anim-preset', 'Orbita');
        await page.selectOption('#anim-speed', 'media');
        await page.waitForFunction(() => location.hash.includes('Orbita'));
        const hash = await page.evaluate(() => location.hash);
        assert.match(hash, /^#animation\?preset=Orbita&speed=media/);
        await page.fill('#anim-sonda_y', '260');
        const edited = await page.evaluate(() => location.hash);
        assert.match(edited, /texts=400,750,0,250,700,260,-0.7,1/);
        const again = await open(`${edited.slice(1)}&run`);
        const reopened = await again.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            return { texts: v.texts(), speed: v.speedSelect.value, state: v.root.dataset.runState };
        });
        assert.deepEqual(reopened, { texts: ['400', '750', '0', '250', '700', '260', '-0.7', '1'], speed: 'media', state: 'running' });
        await page.close();
        await again.close();
    });

    test('the map\'s "Apri nell\'animazione" opens the chosen cell\'s scenario, or the map\'s own', async () => {
        const page = await open('map?preset=Crash&x=sonda_x=100:900:9&y=sonda_y=100:700:7&ticks=2000');
        await page.click('#open-animation');
        const own = await page.evaluate(() => ({ texts: globalThis.zavreloAnimation.texts(), hash: location.hash, shown: !globalThis.zavreloAnimation.root.hidden }));
        assert.deepEqual(own, { texts: ['400', '700', '-1', '200', '350', '650', '0.2', '-1.2'], hash: '#animation?preset=Crash&speed=max&lang=it', shown: true });
        await page.click('#tab-map');
        await page.waitForFunction(() => {
            const m = globalThis.zavreloPage.map;
            return m.map && !m.job && m.map.cells.complete();
        }, null, { timeout: 60000 });
        const box = await page.locator('#map-canvas').boundingBox();
        await page.mouse.click(box.x + box.width * 0.3, box.y + box.height * 0.6);
        await page.waitForFunction(() => globalThis.zavreloPage.map.run !== null);
        await page.click('#open-animation');
        const cell = await page.evaluate(() => {
            const { engine, map } = globalThis.zavreloPage;
            const c = map.run.cell;
            return { want: engine.cellTexts(c.column, c.row), texts: globalThis.zavreloAnimation.texts(), hash: location.hash };
        });
        assert.deepEqual(cell.texts, cell.want);
        assert.match(cell.hash, /^#animation\?texts=/);
        await page.close();
    });
});

describe('the language switch', () => {
    test('the page\'s switch puts the view in English, its readouts with a decimal point', async () => {
        const page = await open('animation?preset=Zavrelo%201&speed=max');
        await page.click('.anim-buttons button:first-child');
        await page.evaluate(() => globalThis.zavreloAnimation.runTicks(10));
        const italian = await page.evaluate(() => globalThis.zavreloAnimation.readouts[1].textContent);
        await page.click('.anim-buttons button:nth-child(2)');
        await page.click('#language');
        const paused = await page.evaluate(() => globalThis.zavreloAnimation.readouts[1].textContent);
        await page.click('.anim-buttons button:nth-child(2)');
        await page.evaluate(() => globalThis.zavreloAnimation.runTicks(1));
        const shown = await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            return {
                start: v.startButton.textContent, pause: v.pauseButton.textContent, label: v.boxLabels[0].textContent,
                notice: v.notice.textContent, speeds: [...v.speedSelect.options].map((o) => o.textContent),
                speed: v.readouts[1].textContent, hash: location.hash,
            };
        });
        await page.click('#language');
        assert.deepEqual([italian, paused], ['1,00', '1.00'], 'the readouts shown follow the switch');
        assert.deepEqual(shown, {
            start: 'Start', pause: 'Pause', label: 'mass', notice: catalogues.en['anim.notice'],
            speeds: ['media', 'min', 'max'].map((id) => catalogues.en[`anim.speed.${id}`]), speed: '1.00', hash: '#animation?preset=Zavrelo%201&speed=max&lang=en&run',
        });
        await page.close();
    });
});

describe('the velocity arrows', () => {
    // How many of the plot's pixels are an arrow's colour, exactly.
    const arrowPixels = (page) => page.evaluate(() => {
        const c = globalThis.zavreloAnimation.canvas;
        const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const probe = [255, 176, 0], planet = [128, 255, 255];
        const count = { probe: 0, planet: 0 };
        for (let i = 0; i < data.length; i += 4) {
            if (data[i] === probe[0] && data[i + 1] === probe[1] && data[i + 2] === probe[2]) ++count.probe;
            if (data[i] === planet[0] && data[i + 1] === planet[1] && data[i + 2] === planet[2]) ++count.planet;
        }
        return count;
    });
    // Waits until the view has drawn its next frame.
    const drawn = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    // Runs `ticks` ticks of the run started now, then pauses it and waits for its frame.
    const runFor = async (page, ticks) => {
        await page.evaluate((n) => {
            const v = globalThis.zavreloAnimation;
            v.start();
            v.runTicks(n);
            v.pauseOrResume();
        }, ticks);
        await drawn(page);
    };

    for (const [lang, caption, hint] of [
        ['it', 'Vettori', 'disegna tick per tick le frecce della velocità della sonda (v) e del pianeta (V)'],
        ['en', 'Vectors', "draws the arrows of the probe's velocity (v) and the planet's (V), tick by tick"],
    ]) {
        test(`"${caption}" is off by default, and on it draws both arrows tick by tick (${lang})`, async () => {
            const page = await open(`animation?preset=Zavrelo%201&speed=max&lang=${lang}`);
            assert.equal(await page.textContent('.anim-vectors'), caption);
            assert.equal(await page.isChecked('#anim-vectors'), false);
            await runFor(page, 200);
            assert.deepEqual(await arrowPixels(page), { probe: 0, planet: 0 }, 'no arrow while the switch is off');
            assert.doesNotMatch(await page.evaluate(() => location.hash), /vectors/);

            await page.focus('#anim-vectors');
            assert.equal(await page.textContent('.anim-hint'), hint);
            await page.keyboard.press('Space');
            assert.equal(await page.isChecked('#anim-vectors'), true);
            await page.waitForFunction(() => location.hash.endsWith('&vectors'));
            await drawn(page);
            const first = await arrowPixels(page);
            assert.ok(first.probe > 20 && first.planet > 20, `both arrows drawn: ${JSON.stringify(first)}`);
            // The probe's arrow follows its velocity: the tick's, read from the module, turns it.
            const before = await page.evaluate(() => globalThis.zavreloAnimation.plot.vectors.probe);
            await page.evaluate(() => {
                const v = globalThis.zavreloAnimation;
                v.pauseOrResume();
                v.runTicks(100);
                v.pauseOrResume();
            });
            const after = await page.evaluate(() => ({ drawn: globalThis.zavreloAnimation.plot.vectors.probe,
                module: globalThis.zavreloAnimation.engine.velocities().probe }));
            assert.deepEqual([after.drawn.vx, after.drawn.vy], [after.module.x, after.module.y]);
            assert.notDeepEqual([after.drawn.vx, after.drawn.vy], [before.vx, before.vy], 'the fly-by turns the probe');

            await page.keyboard.press('Space');
            await drawn(page);
            assert.deepEqual(await arrowPixels(page), { probe: 0, planet: 0 }, 'off again, the arrows go');
            await page.close();
        });
    }

    test('"&vectors" in the fragment turns the switch on; a new run starts without arrows until its first tick', async () => {
        const page = await open('animation?preset=Crash&speed=max&vectors');
        assert.equal(await page.isChecked('#anim-vectors'), true);
        assert.deepEqual(await arrowPixels(page), { probe: 0, planet: 0 }, 'no tick yet, no arrow');
        await runFor(page, 50);
        const pixels = await arrowPixels(page);
        assert.ok(pixels.probe > 20, `the probe's arrow: ${JSON.stringify(pixels)}`);
        if (screenshots) await page.screenshot({ path: join(screenshots, 'animation-vectors-1280x900.png') });
        await page.close();
    });
});

describe('hints, keyboard and touch', () => {
    test('the hint line names the control under the pointer or in focus', async () => {
        const page = await open('animation?preset=Zavrelo%201&speed=max');
        const hint = () => page.textContent('.anim-hint');
        await page.hover('#anim-planet_massa');
        assert.equal(await hint(), 'massa del pianeta');
        await page.hover('label[for="anim-planet_massa"]');
        assert.equal(await hint(), 'massa del pianeta', 'a label keeps the hint');
        await page.hover('.anim-canvas');
        assert.equal(await hint(), '', 'the plot empties it');
        await page.focus('.anim-buttons button:first-child');
        assert.equal(await hint(), "avvia l'animazione");
        await page.click('.anim-buttons button:first-child');
        await page.hover('.anim-buttons button:nth-child(2)');
        assert.equal(await hint(), "interrompe l'animazione");
        await page.click('.anim-buttons button:nth-child(2)');
        await page.mouse.move(0, 0);
        await page.hover('.anim-buttons button:nth-child(2)');
        assert.equal(await hint(), "riprende l'animazione");
        await page.evaluate(() => globalThis.zavreloAnimation.setLanguage('en'));
        await page.hover('#anim-sonda_vel_y');
        assert.equal(await hint(), catalogues.en['anim.hint.sonda_vel_y']);
        await page.close();
    });

    test('the keyboard alone reaches every control, with a visible focus, and runs the animation', async () => {
        const page = await open('animation?preset=Zavrelo%201&speed=max');
        const controls = await page.$$eval('.zav-anim button, .zav-anim input, .zav-anim select',
            (all) => all.filter((e) => e.offsetParent !== null && !e.disabled).map((e) => e.className + '#' + e.id + e.textContent));
        await page.focus('.anim-buttons button:first-child');
        const reached = new Set();
        for (let i = 0; i < 40; ++i) {
            const f = await page.evaluate(() => {
                const e = document.activeElement;
                const style = getComputedStyle(e);
                return { name: e.className + '#' + e.id + e.textContent, outline: style.outlineStyle, inView: e.closest('.zav-anim') !== null };
            });
            if (f.inView) {
                reached.add(f.name);
                assert.notEqual(f.outline, 'none', `${f.name} shows its focus`);
            }
            await page.keyboard.press('Tab');
        }
        for (const c of controls) assert.ok(reached.has(c), `Tab reaches ${c}`);
        await page.focus('.anim-buttons button:first-child');
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => globalThis.zavreloAnimation.root.dataset.runState), 'running');
        await page.keyboard.press('Alt+i');
        assert.equal(await page.evaluate(() => globalThis.zavreloAnimation.root.dataset.runState), 'paused');
        await page.close();
    });

    test('touch works for the lists, the boxes and the buttons', async () => {
        // A phone's context: touch events, a small screen.
        const browser = await chromium.launch({ executablePath: process.env.ZAVRELO_CHROMIUM || '/usr/bin/chromium', headless: true });
        const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, locale: 'it-IT' });
        const page = await phone.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(String(e)));
        page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
        await page.goto(`${pageUrl()}#animation?preset=Zavrelo%201&speed=max`);
        await page.waitForFunction(() => globalThis.zavreloAnimation?.root.offsetParent !== null);
        await page.tap('#anim-sonda_vel_x');
        assert.equal(await page.textContent('.anim-hint'), 'velocità della sonda in orizzontale (positiva per moto sx-dx, negativa per moto dx-sx)');
        await page.selectOption('#anim-preset', 'Crash');
        await page.tap('.anim-buttons button:first-child');
        assert.equal(await page.evaluate(() => globalThis.zavreloAnimation.root.dataset.runState), 'running');
        await page.tap('.anim-buttons button:nth-child(2)');
        assert.equal(await page.evaluate(() => globalThis.zavreloAnimation.root.dataset.runState), 'paused');
        await page.tap('.anim-vectors');
        assert.equal(await page.isChecked('#anim-vectors'), true, 'a finger turns the arrows on');
        await browser.close();
        assert.deepEqual(errors, []);
    });
});

describe('layout', () => {
    // Every box of the view lies inside the viewport (the page may scroll on a phone), none overlaps
    // another, the plot keeps 1000 : 800, and the text is at least `minFont` pixels.
    async function checkLayout(page, { scrolls, minFont }) {
        const boxes = await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            const pick = [...v.root.querySelectorAll('.anim-stage, .anim-row > *, .anim-group-heading, .anim-monitor-heading, .anim-button, .anim-hint')];
            const rect = (e) => {
                const r = e.getBoundingClientRect();
                return { name: e.className || e.tagName, text: e.textContent.slice(0, 20), x: r.left, y: r.top + window.scrollY, w: r.width, h: r.height,
                    font: parseFloat(getComputedStyle(e).fontSize), scrollW: e.scrollWidth, clientW: e.clientWidth };
            };
            return { list: pick.filter((e) => e.offsetParent !== null).map(rect), stage: rect(v.stage), vw: innerWidth, vh: innerHeight, docH: document.documentElement.scrollHeight };
        });
        const { list, stage, vw, vh } = boxes;
        assert.ok(Math.abs(stage.w / stage.h - 1.25) < 0.01, `plot ${stage.w}×${stage.h}`);
        for (const b of list) {
            const at = `${b.name} "${b.text}" at ${b.x},${b.y} ${b.w}×${b.h}`;
            assert.ok(b.w > 0 && b.h > 0, at);
            assert.ok(b.x >= 0 && b.x + b.w <= vw + 0.5, `${at} inside the width ${vw}`);
            if (!scrolls) assert.ok(b.y >= 0 && b.y + b.h <= vh + 0.5, `${at} inside the height ${vh}`);
            if (!/anim-stage|anim-hint/.test(b.name)) assert.ok(b.scrollW <= b.clientW + 1 || b.clientW === 0, `${at}: its text is not cut`);
            if (minFont && !/anim-stage/.test(b.name)) assert.ok(b.font >= minFont, `${at}: font ${b.font}px`);
        }
        // Every hint fits the hint line, every title its list.
        const fits = await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            const shown = v.hintId;
            const out = [];
            for (const id of new Set([...v.root.querySelectorAll('[data-hint]')].map((e) => e.dataset.hint).concat(['pause', 'resume']))) {
                v.showHint(id);
                if (v.hint.scrollHeight > v.hint.clientHeight + 1 || v.hint.scrollWidth > v.hint.clientWidth + 1) out.push(`hint ${id}`);
            }
            v.showHint(shown);
            const ctx = document.createElement('canvas').getContext('2d');
            for (const select of v.root.querySelectorAll('select')) {
                const style = getComputedStyle(select);
                ctx.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
                const room = select.clientWidth - 1.6 * parseFloat(style.fontSize);
                for (const o of select.options) if (ctx.measureText(o.text).width > room) out.push(`list ${select.id}: ${o.text}`);
            }
            return out;
        });
        assert.deepEqual(fits, [], 'texts that do not fit');
        for (let i = 0; i < list.length; ++i) {
            for (let j = i + 1; j < list.length; ++j) {
                const a = list[i];
                const b = list[j];
                const overlap = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x) > 1 && Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y) > 1;
                assert.ok(!overlap, `${a.name} "${a.text}" overlaps ${b.name} "${b.text}"`);
            }
        }
        return boxes;
    }

    for (const [width, height, scrolls] of [[1024, 768, false], [1920, 1080, false], [390, 844, true]]) {
        test(`${width} × ${height}: nothing cut or overlapping, in Italian and English`, async () => {
            const page = await open('animation?preset=Guadagno%20%3C%200&speed=media', { width, height });
            await page.click('.anim-buttons button:first-child');
            await page.evaluate(() => globalThis.zavreloAnimation.runTicks(200));
            await page.click('.anim-buttons button:nth-child(2)');
            await page.hover('#anim-sonda_vel_y');
            await checkLayout(page, { scrolls });
            if (screenshots) await page.screenshot({ path: join(screenshots, `animation-${width}x${height}.png`), fullPage: true });
            await page.evaluate(() => globalThis.zavreloAnimation.setLanguage('en'));
            await checkLayout(page, { scrolls });
            await page.close();
        });
    }

    test('full screen on F11 at 1024 × 768: text of 20 px or more, nothing cut', async () => {
        const page = await open('animation?preset=Zavrelo%203&speed=max', { width: 1024, height: 768 });
        await page.click('.anim-buttons button:first-child');
        await page.keyboard.press('F11');
        await page.waitForFunction(() => document.fullscreenElement === globalThis.zavreloAnimation.root);
        await page.evaluate(() => globalThis.zavreloAnimation.runTicks(300));
        await page.waitForTimeout(100);
        await checkLayout(page, { scrolls: false, minFont: 20 });
        // The plot's own texts too: the axis labels, the notice, the banner.
        const plotFonts = await page.evaluate(() => {
            const v = globalThis.zavreloAnimation;
            const px = (e) => parseFloat(getComputedStyle(e).fontSize);
            return { labels: v.plot.labelPixels / devicePixelRatio, notice: px(v.notice), banner: px(v.banner) };
        });
        for (const [what, size] of Object.entries(plotFonts)) assert.ok(size >= 20, `${what}: ${size}px`);
        if (screenshots) await page.screenshot({ path: join(screenshots, 'animation-fullscreen-1024x768.png') });
        await page.keyboard.press('F11');
        await page.waitForFunction(() => document.fullscreenElement === null);
        await page.close();
    });
});

test('no console error on any page opened', () => {
    assert.deepEqual(consoleErrors, []);
});
