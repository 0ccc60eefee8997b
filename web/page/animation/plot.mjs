// SPDX-License-Identifier: GPL-3.0-or-later

// The plot view on a canvas: the world of 1000 × 800 units, y up, with its tick marks, axis
// labels, the trail of dots, the sphere preview and the two markers. World units are square on
// the page: the canvas keeps the world's 1000 : 800.

// The desktop window's colours.
export const colours = {
    background: 'rgb(0, 0, 128)',
    planetInterior: 'rgb(192, 0, 0)',
    planetBorder: 'rgb(128, 0, 0)',
    planetHatch: 'rgb(255, 192, 128)',
    probeInterior: 'rgb(255, 0, 0)',
    probeOutline: 'rgb(255, 255, 255)',
    ticks: 'rgb(255, 255, 255)',
    labels: 'rgb(255, 255, 255)',
    // The velocity arrows, light on the dark plot: the probe's warm, the planet's cold.
    probeVelocity: 'rgb(255, 176, 0)',
    planetVelocity: 'rgb(128, 255, 255)',
};

// An arrow shows where its body would go in this many ticks at its velocity: a speed of 1 unit a
// tick is 40 units long on the plot of 1000.
export const vectorTicks = 40;

// The palette numbers the animation uses.
export const palette = {
    1: 'rgb(0, 0, 128)',
    12: 'rgb(255, 0, 0)',
    13: 'rgb(255, 0, 255)',
    14: 'rgb(255, 255, 0)',
    15: 'rgb(255, 255, 255)',
};

export class Plot {
    // `frame` is the module's frame: world size, x0, y0, planet radius, probe side, dot radius.
    constructor(canvas, frame) {
        this.canvas = canvas;
        this.frame = frame;
        this.trail = document.createElement('canvas');
        this.scale = 1;
        this.planet = null; // {left, top}: the marker's left and top edges in world units
        this.probe = null; // {left, top}, or null while hidden
        this.alarm = false; // the planet marker in the crash's colours
        this.preview = null; // {x, y, r}: the sphere preview's circle, or null
        this.labelPixels = 16; // the axis labels' text size in canvas pixels: the view's text size
        // The velocity arrows of the last tick, {probe: {x, y, vx, vy}, planet: {...}} in world
        // units, drawn while `vectorsShown`; null before a run's first tick.
        this.vectors = null;
        this.vectorsShown = false;
        this.size(canvas.width || 1000, canvas.height || 800);
    }

    // Sizes the canvas in device pixels; the trail so far is kept, scaled.
    size(width, height) {
        const old = this.trail;
        const kept = old.width > 0 && old.height > 0 && this.trailDrawn;
        const trail = document.createElement('canvas');
        trail.width = width;
        trail.height = height;
        const t = trail.getContext('2d');
        t.fillStyle = colours.background;
        t.fillRect(0, 0, width, height);
        if (kept) t.drawImage(old, 0, 0, width, height);
        this.trail = trail;
        this.canvas.width = width;
        this.canvas.height = height;
        this.scale = width / this.frame.worldWidth;
        this.draw();
    }

    px(x) {
        return x * this.scale;
    }

    py(y) {
        return (this.frame.worldHeight - y) * this.scale;
    }

    // Wipes the trail.
    clear() {
        const t = this.trail.getContext('2d');
        t.fillStyle = colours.background;
        t.fillRect(0, 0, this.trail.width, this.trail.height);
        this.trailDrawn = false;
    }

    // A trail dot: a filled disc of the dot radius in a palette colour.
    dot(x, y, colour) {
        const t = this.trail.getContext('2d');
        t.fillStyle = palette[colour];
        t.beginPath();
        t.arc(this.px(x), this.py(y), Math.max(this.frame.dotRadius * this.scale, 1), 0, 2 * Math.PI);
        t.fill();
        this.trailDrawn = true;
    }

    draw() {
        const c = this.canvas.getContext('2d');
        const { worldWidth: W, worldHeight: H, x0, y0 } = this.frame;
        c.drawImage(this.trail, 0, 0);
        if (this.preview) this.drawPreview(c);
        // Tick marks: 10 world units inward from the middle of each edge, 2 pixels wide.
        c.strokeStyle = colours.ticks;
        c.lineWidth = 2;
        c.beginPath();
        for (const [xa, ya, xb, yb] of [[x0, 0, x0, 10], [x0, H - 10, x0, H], [0, y0, 10, y0], [W - 10, y0, W, y0]]) {
            c.moveTo(this.px(xa), this.py(ya));
            c.lineTo(this.px(xb), this.py(yb));
        }
        c.stroke();
        this.drawLabels(c);
        if (this.planet) this.drawPlanet(c);
        if (this.probe) this.drawProbe(c);
        if (this.vectorsShown && this.vectors) this.drawVectors(c);
    }

    // The probe's velocity (v) and the planet's (V), each from its body's centre.
    drawVectors(c) {
        const size = Math.round(this.labelPixels);
        const width = Math.max(2, size / 6);
        const arrow = (body, colour, name) => {
            const x0 = this.px(body.x), y0 = this.py(body.y);
            const x1 = this.px(body.x + body.vx * vectorTicks), y1 = this.py(body.y + body.vy * vectorTicks);
            const length = Math.hypot(x1 - x0, y1 - y0);
            if (!(length > 0)) return;
            const ux = (x1 - x0) / length, uy = (y1 - y0) / length;
            const head = Math.min(size * 0.8, length * 0.45);
            c.strokeStyle = colour;
            c.fillStyle = colour;
            c.lineWidth = width;
            c.beginPath();
            c.moveTo(x0, y0);
            c.lineTo(x1 - ux * head * 0.8, y1 - uy * head * 0.8);
            c.stroke();
            c.beginPath();
            c.moveTo(x1, y1);
            c.lineTo(x1 - ux * head - uy * head * 0.45, y1 - uy * head + ux * head * 0.45);
            c.lineTo(x1 - ux * head + uy * head * 0.45, y1 - uy * head - ux * head * 0.45);
            c.closePath();
            c.fill();
            c.font = `bold ${size}px Arial, Helvetica, sans-serif`;
            c.textBaseline = 'middle';
            c.textAlign = 'center';
            c.fillText(name, x1 + ux * size * 0.8, y1 + uy * size * 0.8);
            c.textAlign = 'left';
        };
        arrow(this.vectors.planet, colours.planetVelocity, 'V');
        arrow(this.vectors.probe, colours.probeVelocity, 'v');
    }

    drawLabels(c) {
        const size = Math.round(this.labelPixels);
        c.font = `bold ${size}px Arial, Helvetica, sans-serif`;
        c.textBaseline = 'top';
        const pad = Math.round(size * 0.2);
        const label = (text, left, top) => {
            const w = c.measureText(text).width + 2 * pad;
            const x = left === 'right' ? this.canvas.width - w : 0;
            const y = top === 'bottom' ? this.canvas.height - size - 2 * pad : 0;
            c.fillStyle = colours.background;
            c.fillRect(x, y, w, size + 2 * pad);
            c.fillStyle = colours.labels;
            c.fillText(text, x + pad, y + pad);
        };
        label(String(this.frame.worldHeight), 'left', 'top');
        label('0', 'left', 'bottom');
        label(String(this.frame.worldWidth), 'right', 'bottom');
    }

    drawPlanet(c) {
        const r = this.frame.planetRadius;
        const cx = this.px(this.planet.left + r);
        const cy = this.py(this.planet.top - r);
        const pr = r * this.scale;
        c.save();
        c.beginPath();
        c.arc(cx, cy, pr, 0, 2 * Math.PI);
        c.fillStyle = this.alarm ? palette[14] : colours.planetInterior;
        c.fill();
        c.clip();
        // The hatching: horizontal lines across the interior.
        c.strokeStyle = colours.planetHatch;
        c.lineWidth = Math.max(1, pr / 12);
        const gap = Math.max(3, pr / 4);
        c.beginPath();
        for (let y = cy - pr + gap / 2; y < cy + pr; y += gap) {
            c.moveTo(cx - pr, y);
            c.lineTo(cx + pr, y);
        }
        c.stroke();
        c.restore();
        c.beginPath();
        c.arc(cx, cy, pr, 0, 2 * Math.PI);
        c.strokeStyle = this.alarm ? palette[12] : colours.planetBorder;
        c.lineWidth = Math.max(1, pr / 16);
        c.stroke();
    }

    drawProbe(c) {
        const side = this.frame.probeSide * this.scale;
        const x = this.px(this.probe.left);
        const y = this.py(this.probe.top);
        c.fillStyle = colours.probeInterior;
        c.fillRect(x, y, side, side);
        c.strokeStyle = colours.probeOutline;
        c.lineWidth = 2;
        c.strokeRect(x + 1, y + 1, side - 2, side - 2);
    }

    // The sphere preview: a dotted light-magenta circle round the planet.
    drawPreview(c) {
        const { x, y, r } = this.preview;
        c.save();
        c.strokeStyle = palette[13];
        c.lineWidth = Math.max(1, this.scale);
        c.setLineDash([2 * c.lineWidth, 2 * c.lineWidth]);
        c.beginPath();
        c.arc(this.px(x), this.py(y), Math.max(r * this.scale, 0.5), 0, 2 * Math.PI);
        c.stroke();
        c.restore();
    }

    // The colour of the canvas at a world place, as [r, g, b].
    pixelAt(x, y) {
        const d = this.canvas.getContext('2d').getImageData(Math.floor(this.px(x)), Math.floor(this.py(y)), 1, 1).data;
        return [d[0], d[1], d[2]];
    }
}
