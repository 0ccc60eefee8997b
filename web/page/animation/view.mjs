// SPDX-License-Identifier: GPL-3.0-or-later

// The animation view: the desktop window's plot, parameter boxes, preset and speed lists, run
// buttons, monitor, in-sphere notice, sphere preview, hint line and crash alarm, on the page.
// Every number it shows comes from the wasm module's tick (run_engine.mjs); this file only keeps
// the run states and puts what the tick reports on screen.

import { beep, flashColour, flashCount, flashMilliseconds } from './alarm.mjs';
import { arrangement, plotSize } from './fit.mjs';
import { Plot, palette } from './plot.mjs';
import { RunEngine } from './run_engine.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Builds an element with attributes and children.
function el(tag, attrs = {}, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs)) {
        if (k === 'class') e.className = v;
        else if (k === 'dataset') Object.assign(e.dataset, v);
        else e.setAttribute(k, v);
    }
    e.append(...children);
    return e;
}

// Shows a caption whose "&" marks the access key: the letter after it underlined.
function setCaption(button, caption) {
    const at = caption.indexOf('&');
    button.replaceChildren();
    if (at < 0 || at + 1 >= caption.length) {
        button.append(caption.replace('&', ''));
        delete button.dataset.accessKey;
        button.removeAttribute('aria-keyshortcuts');
        return;
    }
    button.append(caption.slice(0, at), el('u', {}, caption[at + 1]), caption.slice(at + 2));
    button.dataset.accessKey = caption[at + 1].toLowerCase();
    button.setAttribute('aria-keyshortcuts', `Alt+${caption[at + 1].toUpperCase()}`);
}

export class AnimationView {
    // `root`: the element the view fills. `module`: an instance of the wasm module; `presets`: the
    // engine's facts' presets ({title, texts}), in the list's order.
    // `textOf(lang, id)`: a text of the page's catalogues. `onChange`: called when the scenario, the
    // speed or the run changes, so the page can write its fragment.
    // `decimalOf(lang)`: the decimal separator the readouts show in a language.
    constructor(root, { module, presets }, { lang = 'it', textOf, decimalOf, onChange = () => {} }) {
        this.root = root;
        this.onFrame = this.onFrame.bind(this);
        this.frameAsked = false;
        this.engine = new RunEngine(module);
        this.textOf = textOf;
        this.decimalOf = decimalOf;
        this.lang = lang;
        this.onChange = onChange;
        this.names = this.engine.parameterNames();
        this.presetList = presets;
        this.speedList = this.engine.speeds();
        // The run states, as the desktop's control flags hold them.
        this.clockOn = false;
        this.startEnabled = true;
        this.pauseEnabled = false;
        this.pauseCaption = 'pause';
        this.paramsEnabled = true;
        this.noticeVisible = false;
        this.crashing = false;
        this.warningOpen = false;
        this.msec = 1;
        this.due = 0;
        this.ticks = 0; // ticks of the current run
        this.tickListeners = new Set(); // test and benchmark hooks: called with each tick's outcome
        this.hintId = null;
        this.build();
        // The boxes open with the first preset's texts: a box of one line cannot hold the line
        // break the desktop's planet X opens with, which the lenient parse reads past anyway.
        this.writeTexts(presets[0].texts);
        this.speedSelect.value = 'max';
        this.plot.probe = null;
        this.placeStart();
        this.applyLanguage();
        this.render();
    }

    t(id) {
        return this.textOf(this.lang, id);
    }

    build() {
        const root = this.root;
        root.classList.add('zav-anim');
        root.replaceChildren();

        // The plot, with the notice and the banner over it.
        this.canvas = el('canvas', { class: 'anim-canvas', role: 'img' });
        this.notice = el('div', { class: 'anim-notice', hidden: '' });
        this.banner = el('div', { class: 'anim-banner', 'aria-live': 'assertive' });
        this.stage = el('div', { class: 'anim-stage', dataset: { hintClear: '' } }, this.canvas, this.notice, this.banner);
        this.plotBox = el('div', { class: 'anim-plotbox' }, this.stage);

        // The parameter panel: the preset list, the eight boxes, the speed list.
        this.presetSelect = el('select', { id: 'anim-preset', class: 'anim-select', dataset: { hint: 'presets' } });
        for (const p of this.presetList) this.presetSelect.append(el('option', { value: p.title }, p.title));
        this.presetLabel = el('label', { for: 'anim-preset', dataset: { text: 'form.presets' } });
        this.boxes = [];
        this.boxLabels = [];
        const group = (from, to, headingId) => {
            const heading = el('div', { class: 'anim-group-heading', dataset: { text: headingId } });
            const rows = [heading];
            for (let i = from; i < to; ++i) {
                const name = this.names[i];
                const box = el('input', {
                    id: `anim-${name}`, class: 'anim-box', type: 'text', inputmode: 'decimal', autocomplete: 'off',
                    spellcheck: 'false', dataset: { hint: name },
                });
                const label = el('label', { for: box.id, dataset: { text: `param.${name}` } });
                this.boxes[i] = box;
                this.boxLabels[i] = label;
                rows.push(el('div', { class: 'anim-row' }, label, box));
            }
            return el('div', { class: 'anim-group' }, ...rows);
        };
        this.speedSelect = el('select', { id: 'anim-speed', class: 'anim-select', dataset: { hint: 'speed' } });
        // The list's own texts are its ids (the fragment's speed=media); each shows in the language.
        for (const s of this.speedList) this.speedSelect.append(el('option', { value: s, dataset: { text: `anim.speed.${s}` } }));
        this.speedLabel = el('label', { for: 'anim-speed', dataset: { text: 'anim.speed' } });
        this.params = el('fieldset', { class: 'anim-params', dataset: { hintClear: '' } },
            el('div', { class: 'anim-row anim-row-list' }, this.presetLabel, this.presetSelect),
            el('div', { class: 'anim-groups' }, group(0, 4, 'form.group.planet'), group(4, 8, 'form.group.probe')),
            el('div', { class: 'anim-row anim-row-list' }, this.speedLabel, this.speedSelect));
        // While a run goes on the panel takes no input; a click on it gets the desktop's warning.
        this.paramsCover = el('div', { class: 'anim-params-cover', hidden: '' });
        this.paramsWrap = el('div', { class: 'anim-params-wrap' }, this.params, this.paramsCover);

        // The monitor.
        this.readouts = ['dist', 'modvel', 'gain'].map((id) => el('output', { class: 'anim-readout', dataset: { hint: id } }));
        this.monitor = el('div', { class: 'anim-monitor', dataset: { hintClear: '' } },
            el('div', { class: 'anim-monitor-heading', dataset: { text: 'anim.monitor' } }),
            ...['dist', 'modvel', 'gain'].map((id, i) =>
                el('div', { class: 'anim-row' }, el('span', { class: 'anim-readout-label', dataset: { text: `anim.${id}` } }),
                    this.readouts[i])));

        // The buttons.
        this.startButton = el('button', { type: 'button', class: 'anim-button', dataset: { hint: 'start' } });
        this.pauseButton = el('button', { type: 'button', class: 'anim-button', dataset: { hint: 'pause' } });
        this.fullButton = el('button', { type: 'button', class: 'anim-button anim-full', dataset: { hint: 'fullscreen' } });
        // "Vettori": the velocity arrows on the plot, tick by tick; off unless asked.
        this.vectorsBox = el('input', { type: 'checkbox', id: 'anim-vectors', class: 'anim-vectors-box', dataset: { hint: 'vectors' } });
        this.vectorsSwitch = el('label', { class: 'anim-vectors', for: 'anim-vectors', dataset: { hint: 'vectors' } },
            this.vectorsBox, el('span', { dataset: { text: 'anim.vectors' } }));
        this.buttons = el('div', { class: 'anim-buttons' }, this.startButton, this.pauseButton);

        this.controls = el('div', { class: 'anim-controls' }, this.paramsWrap, this.monitor, this.buttons);
        this.hint = el('div', { class: 'anim-hint', 'aria-live': 'polite' });
        this.statusBar = el('div', { class: 'anim-status' }, this.hint, this.vectorsSwitch, this.fullButton);

        // The warning while a run goes on.
        this.warningText = el('p', { class: 'anim-warning-text' });
        this.warningOk = el('button', { type: 'button', class: 'anim-button' });
        this.warning = el('dialog', { class: 'anim-warning' }, el('h2', { class: 'anim-warning-title' }), this.warningText, this.warningOk);

        root.append(this.plotBox, this.controls, this.statusBar, this.warning);
        this.plot = new Plot(this.canvas, this.engine.frame);

        this.startButton.addEventListener('click', () => this.start());
        this.pauseButton.addEventListener('click', () => this.pauseOrResume());
        this.fullButton.addEventListener('click', () => this.toggleFullScreen());
        this.vectorsBox.addEventListener('change', () => this.showVectors(this.vectorsBox.checked));
        this.presetSelect.addEventListener('change', () => this.choosePreset(this.presetSelect.value));
        this.speedSelect.addEventListener('change', () => {
            this.editReset();
            this.changed();
        });
        for (const box of this.boxes) {
            box.addEventListener('input', () => {
                this.editReset();
                if (box === this.sphereBox) this.showPreview();
                this.changed();
            });
        }
        this.sphereBox.addEventListener('focus', () => this.showPreview());
        this.sphereBox.addEventListener('blur', () => {
            this.plot.preview = null;
            this.dirty = true;
        });
        this.paramsCover.addEventListener('click', () => this.warn());
        this.warningOk.addEventListener('click', () => this.warning.close());
        this.warning.addEventListener('close', () => {
            this.warningOpen = false;
            this.due = performance.now() + this.msec;
            this.wake();
        });
        root.addEventListener('pointermove', (e) => this.hintFor(e.target));
        root.addEventListener('pointerdown', (e) => this.hintFor(e.target));
        root.addEventListener('focusin', (e) => this.hintFor(e.target));
        document.addEventListener('keydown', (e) => {
            if (!this.isShown()) return;
            if (e.key === 'F11') {
                e.preventDefault();
                this.toggleFullScreen();
                return;
            }
            // The buttons' access keys, with Alt, as the desktop's.
            if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1 && !this.crashing && !this.warningOpen) {
                const button = [this.startButton, this.pauseButton].find((b) => b.dataset.accessKey === e.key.toLowerCase());
                if (button) {
                    e.preventDefault();
                    if (!button.disabled) button.click();
                }
            }
        });
        document.addEventListener('fullscreenchange', () => {
            this.render();
            this.layout();
        });
        new ResizeObserver(() => this.layout()).observe(root);
        window.addEventListener('resize', () => this.layout());
    }

    get sphereBox() {
        return this.boxes[3];
    }

    isShown() {
        return this.root.isConnected && this.root.offsetParent !== null || document.fullscreenElement === this.root;
    }

    // ----- texts

    setLanguage(lang) {
        this.lang = lang;
        // The readouts shown are written again with the language's decimal separator.
        const readouts = this.engine.setSeparator(this.separator());
        if (readouts[0] !== '') readouts.forEach((text, i) => {
            this.readouts[i].textContent = text;
        });
        this.applyLanguage();
        this.render();
    }

    applyLanguage() {
        for (const e of this.root.querySelectorAll('[data-text]')) e.textContent = this.t(e.dataset.text);
        this.notice.textContent = this.t('anim.notice');
        this.canvas.setAttribute('aria-label', this.t('anim.plot'));
        this.warning.querySelector('h2').textContent = this.t('anim.warningTitle');
        this.warningText.textContent = this.t('anim.warning');
        this.warningOk.textContent = this.t('anim.ok');
        if (this.hintId) this.showHint(this.hintId);
    }

    separator() {
        return this.decimalOf(this.lang);
    }

    // ----- the run states

    // Puts the controls in the state the flags say.
    render() {
        this.startButton.disabled = !this.startEnabled;
        this.pauseButton.disabled = !this.pauseEnabled;
        setCaption(this.startButton, this.t('anim.start'));
        setCaption(this.pauseButton, this.t(this.pauseCaption === 'pause' ? 'anim.pause' : 'anim.resume'));
        this.pauseButton.dataset.hint = this.pauseCaption;
        this.params.disabled = !this.paramsEnabled;
        this.paramsCover.hidden = this.paramsEnabled;
        this.notice.hidden = !this.noticeVisible;
        const full = document.fullscreenElement === this.root;
        this.fullButton.textContent = this.t(full ? 'anim.fullscreenExit' : 'anim.fullscreen');
        this.root.classList.toggle('anim-is-full', full);
        this.root.dataset.runState = this.crashing ? 'crash' : this.clockOn ? 'running' : this.pauseEnabled ? 'paused' : 'idle';
    }

    texts() {
        return this.boxes.map((b) => b.value);
    }

    // The velocity arrows shown or not; the fragment follows.
    showVectors(on) {
        this.vectorsBox.checked = on;
        this.plot.vectorsShown = on;
        this.dirty = true;
        this.changed();
    }

    // Hands the boxes' texts and the speed to the module.
    sendTexts() {
        this.engine.setTexts(this.texts(), this.speedSelect.value, this.separator());
    }

    // The bodies back at the typed places, both markers shown.
    placeStart() {
        this.sendTexts();
        this.engine.placeStart();
        this.plot.planet = this.engine.planetPlace();
        this.plot.probe = this.engine.probePlace();
        this.plot.vectors = null;
        this.dirty = true;
    }

    // A parameter box edited or a speed chosen: a paused run can no longer be resumed, the markers
    // go to the typed places and the trail is wiped.
    editReset() {
        this.pauseEnabled = false;
        this.startEnabled = true;
        this.placeStart();
        this.plot.clear();
        this.render();
    }

    showPreview() {
        this.sendTexts();
        this.plot.preview = { x: this.engine.planetX(), y: this.engine.frame.y0, r: this.engine.previewRadius() };
        this.dirty = true;
    }

    writeTexts(texts) {
        let changed = false;
        texts.forEach((text, i) => {
            if (this.boxes[i].value !== text) {
                this.boxes[i].value = text;
                changed = true;
            }
        });
        return changed;
    }

    // A preset chosen from the list: its eight texts into the boxes.
    choosePreset(title) {
        const preset = this.presetList.find((p) => p.title === title) ?? this.presetList[0];
        this.pauseEnabled = false;
        this.startEnabled = true;
        this.presetSelect.value = preset.title;
        if (this.writeTexts(preset.texts)) this.editReset();
        this.render();
        this.changed();
    }

    // Eight texts from elsewhere (a map cell, a fragment): the list shows the preset they are, if any.
    openWithTexts(texts) {
        this.pauseEnabled = false;
        this.startEnabled = true;
        if (this.writeTexts(texts)) this.editReset();
        const preset = this.presetOf(texts);
        if (preset) this.presetSelect.value = preset.title;
        else this.presetSelect.selectedIndex = -1;
        this.render();
        this.changed();
    }

    presetOf(texts) {
        return this.presetList.find((p) => p.texts.every((t, i) => t === texts[i]));
    }

    start() {
        if (!this.startEnabled || this.crashing) return;
        this.banner.textContent = '';
        this.plot.probe = null;
        this.plot.preview = null;
        this.plot.clear();
        this.plot.vectors = null;
        this.pauseCaption = 'pause';
        this.startEnabled = false;
        this.pauseEnabled = true;
        this.paramsEnabled = false;
        this.sendTexts();
        this.msec = this.engine.arm();
        this.plot.planet = this.engine.planetPlace();
        this.ticks = 0;
        this.clockOn = true;
        this.due = performance.now() + this.msec;
        this.dirty = true;
        this.render();
        this.changed();
    }

    pauseOrResume() {
        if (!this.pauseEnabled || this.crashing) return;
        if (this.clockOn) {
            this.clockOn = false;
            this.pauseCaption = 'resume';
            this.startEnabled = true;
            this.paramsEnabled = true;
            this.noticeVisible = false;
        } else {
            this.clockOn = true;
            this.pauseCaption = 'pause';
            this.paramsEnabled = false;
            this.due = performance.now() + this.msec;
            this.wake();
        }
        this.render();
        if (this.hintId === 'pause' || this.hintId === 'resume') this.showHint(this.pauseCaption);
        this.changed();
    }

    // A click on the parameter panel while a run goes on: the run holds while the warning is open.
    warn() {
        if (!this.clockOn || this.warningOpen) return;
        this.warningOpen = true;
        this.warning.showModal();
    }

    enterIdle() {
        this.clockOn = false;
        this.startEnabled = true;
        this.pauseEnabled = false;
        this.paramsEnabled = true;
        this.noticeVisible = false;
    }

    // One tick of the run, as the desktop's timer calls it; false once the run has stopped.
    tick() {
        const t = this.engine.tick();
        ++this.ticks;
        this.plot.planet = t.planet;
        this.noticeVisible = t.inSphere;
        this.notice.hidden = !t.inSphere;
        this.dirty = true;
        if (t.crashed) {
            this.tellTick(t);
            this.crash();
            return false;
        }
        t.readouts.forEach((text, i) => {
            this.readouts[i].textContent = text;
        });
        this.plot.dot(t.dot.x, t.dot.y, t.dot.colour);
        this.plot.vectors = this.vectorsOf(t);
        this.tellTick(t);
        if (t.ended) {
            // The numbers have left the range of doubles: the run stops where it is, with its trail.
            this.enterIdle();
            this.render();
            this.changed();
            return false;
        }
        return true;
    }

    // The arrows of a tick: the probe's from its dot, the planet's from its marker's centre.
    vectorsOf(t) {
        const v = this.engine.velocities();
        const r = this.engine.frame.planetRadius;
        return {
            probe: { x: t.dot.x, y: t.dot.y, vx: v.probe.x, vy: v.probe.y },
            planet: { x: t.planet.left + r, y: t.planet.top - r, vx: v.planet.x, vy: v.planet.y },
        };
    }

    tellTick(t) {
        for (const listener of this.tickListeners) listener(t, this.ticks);
    }

    // Up to n ticks at once, as the desktop's tests drive the window; stops where the run stops.
    runTicks(n) {
        let done = 0;
        while (done < n && this.clockOn && !this.crashing && !this.warningOpen) {
            ++done;
            if (!this.tick()) break;
        }
        return done;
    }

    // The crash alarm: a tone, the banner in its three colours and the planet in the alarm's,
    // then idle with the bodies at the typed places. Input is dropped while it lasts.
    async crash() {
        this.crashing = true;
        this.render();
        this.controls.inert = true;
        beep();
        this.banner.textContent = this.t('anim.crash');
        this.plot.alarm = true;
        for (let j = 1; j <= flashCount; ++j) {
            this.banner.style.color = palette[flashColour(j)];
            this.banner.dataset.flash = String(flashColour(j));
            this.dirty = true;
            await sleep(flashMilliseconds);
        }
        this.plot.alarm = false;
        this.enterIdle();
        this.banner.textContent = '';
        delete this.banner.dataset.flash;
        this.plot.clear();
        this.placeStart();
        this.crashing = false;
        this.controls.inert = false;
        this.render();
        this.changed();
    }

    // What changed is drawn at the display's next frame; frames are asked for only while a run
    // goes on or something changed, so an idle page costs nothing.
    get dirty() {
        return this.changedSinceFrame;
    }

    set dirty(value) {
        this.changedSinceFrame = value;
        if (value) this.wake();
    }

    wake() {
        if (this.frameAsked) return;
        this.frameAsked = true;
        requestAnimationFrame(this.onFrame);
    }

    onFrame(now) {
        this.frameAsked = false;
        const ticking = this.clockOn && !this.crashing && !this.warningOpen;
        if (ticking) this.wake();
        if (ticking) {
            if (this.msec <= 1) {
                // "max": every tick shown, as fast as the display draws.
                this.tick();
            } else if (now >= this.due) {
                this.tick();
                // A late tick is not made up for.
                this.due = now - this.due > this.msec ? now + this.msec : this.due + this.msec;
            }
        }
        if (this.dirty) {
            this.dirty = false;
            this.plot.draw();
        }
    }

    // ----- hints

    hintFor(target) {
        // Labels, headings and the status line keep the hint shown, as the desktop's labels do.
        const keeps = 'label:not(.anim-vectors), .anim-group-heading, .anim-monitor-heading, .anim-readout-label, .anim-status';
        const control = target.closest?.(`[data-hint], [data-hint-clear], ${keeps}`);
        if (!control || !this.root.contains(control) || control.matches(keeps)) return;
        const disabled = control.disabled || control.closest('fieldset')?.disabled || this.crashing;
        if (control.dataset.hint !== undefined && !disabled) this.showHint(control.dataset.hint);
        else if (control.dataset.hintClear !== undefined || disabled) this.showHint(null);
    }

    showHint(id) {
        this.hintId = id;
        this.hint.textContent = id ? this.t(`anim.hint.${id}`) : '';
    }

    // ----- full screen and layout

    toggleFullScreen() {
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        else this.root.requestFullscreen?.().catch(() => {});
    }

    // The plot takes the largest 1000 : 800 rectangle its box holds; the text grows with the room.
    layout() {
        const full = document.fullscreenElement === this.root;
        const top = Math.max(0, this.root.getBoundingClientRect().top + window.scrollY);
        const { narrow, height, font } = arrangement({ width: window.innerWidth, height: window.innerHeight, top, full });
        this.root.classList.toggle('anim-narrow', narrow);
        this.root.style.height = height === null ? '' : `${height}px`;
        this.root.style.setProperty('--anim-font', `${font.toFixed(2)}px`);
        const dpr = window.devicePixelRatio || 1;
        this.plot.labelPixels = font * dpr;
        this.dirty = true;
        const box = this.plotBox.getBoundingClientRect();
        const { width: w, height: h } = plotSize(box.width, box.height, this.engine.frame.worldWidth / this.engine.frame.worldHeight);
        if (w === this.stageWidth && h === this.stageHeight) return;
        this.stageWidth = w;
        this.stageHeight = h;
        this.stage.style.width = `${w}px`;
        this.stage.style.height = `${h}px`;
        this.plot.size(Math.round(w * dpr), Math.round(h * dpr));
    }

    // ----- the fragment

    // The scenario, the speed and whether a run is going: what the fragment holds.
    state() {
        const texts = this.texts();
        return { preset: this.presetOf(texts)?.title, texts, speed: this.speedSelect.value, run: this.clockOn,
            vectors: this.vectorsBox.checked };
    }

    // A fragment's state: scenario and speed (a preset's title or eight texts), and `run` starts
    // the run at once; `vectors` shows the velocity arrows. A running run is left alone.
    applyState({ preset, texts, speed }, run, vectors = false) {
        if (this.clockOn || this.crashing) return;
        if (vectors !== this.vectorsBox.checked) this.showVectors(vectors);
        if (speed !== undefined && this.speedList.includes(speed) && this.speedSelect.value !== speed) {
            this.speedSelect.value = speed;
            this.editReset();
        }
        if (texts) this.openWithTexts(texts);
        else if (preset !== undefined) this.choosePreset(preset);
        if (run) this.start();
        this.changed();
    }

    changed() {
        this.onChange(this);
    }
}
