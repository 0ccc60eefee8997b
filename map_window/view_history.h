// SPDX-License-Identifier: GPL-3.0-or-later

// The views of the map computed so far, walked back and forth as a browser walks its pages, and
// the cells of the last few, kept to show them again at once.

#pragma once

#include "map_entries.h"
#include "map_picture.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace zavrelo {

// One view: the form as it was when the map was computed, and the cell selected on it.
struct MapViewState {
    MapEntries entries;
    MapColouring colouring = MapColouring::Gain;
    std::optional<MapCell> selection;
};

class ViewHistory {
public:
    // At most this many views; the oldest go first.
    static constexpr std::size_t maxViews = 100;

    // A new view after the current one, which drops those ahead of it; a view equal to the
    // current one is not recorded twice.
    void record(const MapEntries& entries, MapColouring colouring);
    const MapViewState* current() const;
    void setSelection(std::optional<MapCell> cell);

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_views.size(); }
    // The view before or after the current one, which becomes current; none at either end.
    const MapViewState* back();
    const MapViewState* forward();

private:
    std::vector<MapViewState> m_views;
    std::size_t m_current = 0; // meaningful when m_views is not empty
};

struct HeldMap {
    std::shared_ptr<const EncounterMap> map;
    std::chrono::milliseconds elapsed; // what computing it took
};

// The cells of the last complete maps: at most maxMaps of them, and maxBytes of cells in all
// (96 MiB: at 72 bytes a cell the default map of 201 × 141 takes 2 MB, the largest of 1024 × 1024
// 72 MiB). The oldest go first; a map larger than the bound is not kept.
class HeldMaps {
public:
    static constexpr std::size_t maxMaps = 8;
    static constexpr std::size_t maxBytes = std::size_t(96) << 20;

    static std::size_t bytesOf(const EncounterMap& map) { return map.cellCount() * sizeof(Encounter); }

    // Keeps a copy of a complete map, in place of one of the same request.
    void keep(const EncounterMap& map, std::chrono::milliseconds elapsed);
    // The same without a copy, for a map that nothing writes any more.
    void keep(std::shared_ptr<const EncounterMap> map, std::chrono::milliseconds elapsed);
    // The map held for the request, or none.
    std::optional<HeldMap> find(const MapRequest& request) const;
    std::size_t bytes() const;
    std::size_t size() const { return m_maps.size(); }

private:
    std::deque<HeldMap> m_maps; // the newest last
};

// Two requests for the same map, cell for cell and title for title.
bool sameRequest(const MapRequest& a, const MapRequest& b);

} // namespace zavrelo
