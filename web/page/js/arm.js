// SPDX-License-Identifier: GPL-3.0-or-later
// Arms an engine instance with a map's request, the same way on the page and in each worker:
// null, or the engine's error.

export function armEngine(engine, request) {
  return engine.setTexts(request.texts)
    ?? (request.preset ? engine.setPreset(request.preset) : null)
    ?? engine.setAxisValues('x', request.x.parameter, request.x.from, request.x.to, request.x.steps)
    ?? engine.setAxisValues('y', request.y.parameter, request.y.from, request.y.to, request.y.steps)
    ?? engine.setTicks(request.ticks)
    ?? engine.arm();
}
