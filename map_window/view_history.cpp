// SPDX-License-Identifier: GPL-3.0-or-later

#include "view_history.h"

#include <algorithm>

namespace zavrelo {
namespace {

// Keeps two separate memories: the views visited, as a list with a current position, and the cells
// of recent complete maps, as a queue bounded in number and bytes. A view holds no cells, so going
// back yields only the form and selection, and the map is looked up by its request, which may find
// none.
bool sameAxis(const Axis& a, const Axis& b)
{
    return a.parameter == b.parameter && a.from == b.from && a.to == b.to && a.steps == b.steps;
}

} // namespace

void ViewHistory::record(const MapEntries& entries, MapColouring colouring)
{
    if (const MapViewState* now = current(); now && now->entries == entries && now->colouring == colouring)
        return;
    // Erases from just after the current view; at the newest one the range is empty.
    if (!m_views.empty())
        m_views.erase(m_views.begin() + std::ptrdiff_t(m_current) + 1, m_views.end());
    m_views.push_back({entries, colouring, std::nullopt});
    if (m_views.size() > maxViews)
        m_views.erase(m_views.begin());
    m_current = m_views.size() - 1;
}

// Points into the vector, so a later record() can leave the pointer dangling.
const MapViewState* ViewHistory::current() const { return m_views.empty() ? nullptr : &m_views[m_current]; }

void ViewHistory::setSelection(std::optional<MapCell> cell)
{
    if (!m_views.empty())
        m_views[m_current].selection = cell;
}

const MapViewState* ViewHistory::back()
{
    if (!canGoBack())
        return nullptr;
    --m_current;
    return current();
}

const MapViewState* ViewHistory::forward()
{
    if (!canGoForward())
        return nullptr;
    ++m_current;
    return current();
}

bool sameRequest(const MapRequest& a, const MapRequest& b)
{
    return a.preset == b.preset && a.texts == b.texts && sameAxis(a.x, b.x) && sameAxis(a.y, b.y) && a.ticks == b.ticks;
}

void HeldMaps::keep(const EncounterMap& map, std::chrono::milliseconds elapsed)
{
    // Tested before the copy is made, so a map that would be refused is not copied first.
    if (map.complete() && bytesOf(map) <= maxBytes)
        keep(std::make_shared<const EncounterMap>(map), elapsed);
}

void HeldMaps::keep(std::shared_ptr<const EncounterMap> map, std::chrono::milliseconds elapsed)
{
    if (!map->complete() || bytesOf(*map) > maxBytes)
        return;
    // The map of the same request goes first, so that its bytes do not push out others and find()
    // meets one match at most.
    std::erase_if(m_maps, [&map](const HeldMap& held) { return sameRequest(held.map->request(), map->request()); });
    // The new map alone is within maxBytes, so the loop ends at the latest with an empty queue.
    while (!m_maps.empty() && (m_maps.size() >= maxMaps || bytes() + bytesOf(*map) > maxBytes))
        m_maps.pop_front();
    m_maps.push_back({std::move(map), elapsed});
}

std::optional<HeldMap> HeldMaps::find(const MapRequest& request) const
{
    for (const HeldMap& held : m_maps)
        if (sameRequest(held.map->request(), request))
            return held;
    return std::nullopt;
}

std::size_t HeldMaps::bytes() const
{
    std::size_t total = 0;
    for (const auto& held : m_maps)
        total += bytesOf(*held.map);
    return total;
}

} // namespace zavrelo
