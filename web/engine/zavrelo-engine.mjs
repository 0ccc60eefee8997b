// SPDX-License-Identifier: GPL-3.0-or-later

// The web engine for JavaScript: loads the WebAssembly module this browser or Node can run (SIMD128
// lanes where it validates them) and wraps its C functions. web/ENGINE_API.md describes it.

import createScalar from './zavrelo-engine-scalar.mjs';
import createSimd from './zavrelo-engine-simd.mjs';
import { loadEngineWith } from './zavrelo-engine-core.mjs';

export { Engine, simdSupported } from './zavrelo-engine-core.mjs';

// lanes: 'auto' (SIMD128 where the engine validates it), 'simd128' or 'scalar'.
export function loadEngine({ lanes = 'auto' } = {}) {
    return loadEngineWith({ scalar: createScalar, simd128: createSimd }, { lanes });
}
