// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The facts the web page shows, from the engine's own tables, as one JSON text.

#include <string>

namespace zavrelo {

// The parameters with their default ranges, the presets, the outcomes and their colours, the
// colourings, the palette, the limits and the CSV's header: web/ENGINE_API.md gives the shape.
std::string engineFactsJson();

} // namespace zavrelo
