// SPDX-License-Identifier: GPL-3.0-or-later

// The animation's run in the wasm module: the desktop window's own arming, tick and readouts,
// wrapped for the page. Nothing here computes a number of the run; it hands texts in and reads
// back what the module's tick did.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module's input slots: the eight parameter texts in their order, then these two.
const speedSlot = 8;
const separatorSlot = 9;

// Numbers of the frame facts the module gives.
const facts = { x0: 0, y0: 1, planetRadius: 2, probeSide: 3, dotRadius: 4, worldWidth: 5, worldHeight: 6 };

// The tick's flags.
const inSphereFlag = 1;
const crashFlag = 2;
const endFlag = 4;

export class RunEngine {
    // `module` is an instance of the wasm module with the animation's functions.
    constructor(module) {
        this.m = module;
        this.frame = {};
        for (const [name, id] of Object.entries(facts)) this.frame[name] = module._zav_anim_fact(id);
    }

    text(pointer) {
        const heap = this.m.HEAPU8;
        let end = pointer;
        while (heap[end] !== 0) ++end;
        return decoder.decode(heap.subarray(pointer, end));
    }

    setSlot(slot, text) {
        const bytes = encoder.encode(text);
        const at = this.m._zav_anim_input(slot, bytes.length);
        this.m.HEAPU8.set(bytes, at);
    }

    // The eight parameter texts, the speed list's text and the readouts' decimal separator.
    setTexts(texts, speedText, separator) {
        texts.forEach((t, i) => this.setSlot(i, t));
        this.setSlot(speedSlot, speedText);
        this.setSlot(separatorSlot, separator);
    }

    // The readouts' decimal separator; the last tick's readouts, written again with it.
    setSeparator(separator) {
        this.setSlot(separatorSlot, separator);
        this.m._zav_anim_reformat();
        return [0, 1, 2].map((i) => this.text(this.m._zav_anim_readout(i)));
    }

    // Arms a run from the texts set, as Avvia does; the interval in milliseconds.
    arm() {
        return this.m._zav_anim_arm();
    }

    // The interval the speed text set gives, without arming.
    interval() {
        return this.m._zav_anim_speed_interval();
    }

    // Puts both bodies at the typed start positions.
    placeStart() {
        this.m._zav_anim_place_start();
    }

    planetPlace() {
        return { left: this.m._zav_anim_planet_left(), top: this.m._zav_anim_planet_top() };
    }

    probePlace() {
        return { left: this.m._zav_anim_probe_left(), top: this.m._zav_anim_probe_top() };
    }

    // One tick: what it did, as the window applies it.
    tick() {
        const m = this.m;
        const flags = m._zav_anim_tick();
        const out = {
            planet: this.planetPlace(),
            inSphere: (flags & inSphereFlag) !== 0,
            crashed: (flags & crashFlag) !== 0,
            ended: (flags & endFlag) !== 0,
        };
        if (!out.crashed) {
            out.dot = { x: m._zav_anim_dot_x(), y: m._zav_anim_dot_y(), colour: m._zav_anim_dot_colour() };
            out.readouts = [0, 1, 2].map((i) => this.text(m._zav_anim_readout(i)));
        }
        return out;
    }

    // The velocities after the last tick: the probe's {x, y} (y up) and the planet's along x.
    velocities() {
        const m = this.m;
        return { probe: { x: m._zav_anim_velocity(0), y: m._zav_anim_velocity(1) }, planet: { x: m._zav_anim_velocity(2), y: 0 } };
    }

    // The value a parameter holds in the armed run, widened to double.
    parameter(index) {
        return this.m._zav_anim_parameter(index);
    }

    planetX() {
        return this.m._zav_anim_planet_x();
    }

    previewRadius() {
        return this.m._zav_anim_preview_radius();
    }

    // The parameters' names, in the boxes' order.
    parameterNames() {
        return [...Array(8).keys()].map((i) => this.text(this.m._zav_anim_parameter_name(i)));
    }

    speeds() {
        const m = this.m;
        return [...Array(m._zav_anim_speed_count()).keys()].map((i) => this.text(m._zav_anim_speed_text(i)));
    }
}
