/*
 * Holds the zones in one vector and answers which of them fits a note, a root or a sample. Every
 * access to the vector takes the map's lock, and lookups return copies, so a result stays valid
 * after the zones change. Changes are made and announced under the same lock, which the announcing
 * thread can take again because it is re-entrant. A listener may therefore query the map from its
 * callback, but it holds up other threads until it returns.
 */
#include "model/project/ZoneMap.h"

#include "model/records/Ids.h"
#include "model/records/Numbers.h"

#include <algorithm>

namespace Orvane
{
namespace
{

// Smaller differences count as no change, so they neither alter the zone nor cause a notification
// through setZoneVolume.
constexpr float smallestVolumeChange = 1.0e-6f;

// Both ends of both ranges are inclusive. A zone whose low end lies above its high end holds
// nothing.
bool holds (const Mapping& zone, int note, int velocity) noexcept
{
    return note >= zone.lowNote && note <= zone.highNote && velocity >= zone.lowVelocity
        && velocity <= zone.highVelocity;
}

/** Less is better. In 64 bits, because zones from a file may hold any numbers. */
std::pair<juce::int64, juce::int64> getMisfit (const Mapping& zone, int note) noexcept
{
    return { std::abs (static_cast<juce::int64> (note) - zone.rootNote),
             static_cast<juce::int64> (zone.highVelocity) - zone.lowVelocity };
}

std::optional<Mapping> copyOf (const Mapping* zone) noexcept
{
    return zone != nullptr ? std::optional (*zone) : std::nullopt;
}

/** Returns whether that changed the zone. */
bool setVolume (Mapping& zone, float volume) noexcept
{
    // The value is limited before it is compared, so asking for 1.5 when the volume is 1.0 changes
    // nothing.
    const auto limited = limit (0.0f, 1.0f, volume);

    if (std::abs (zone.volume - limited) < smallestVolumeChange)
        return false;

    zone.volume = limited;
    return true;
}

} // namespace

void ZoneMap::addListener (Listener* listener)
{
    const juce::ScopedLock scopedLock (lock);
    listeners.add (listener);
}

void ZoneMap::removeListener (Listener* listener)
{
    const juce::ScopedLock scopedLock (lock);
    listeners.remove (listener);
}

std::optional<Mapping> ZoneMap::findZone (int note, int velocity) const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    const Mapping* best = nullptr;

    // The comparison is strict, so of two equally good zones the earlier one stays. The pointer is
    // valid only under the lock, hence the copy on return.
    for (const auto& zone : zones)
        if (holds (zone, note, velocity) && (best == nullptr || getMisfit (zone, note) < getMisfit (*best, note)))
            best = &zone;

    return copyOf (best);
}

std::optional<Mapping> ZoneMap::findZoneForRoot (int rootNote) const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    const Mapping* lowest = nullptr;

    // Among layers with the same lowest velocity the first in the map is taken. getRootVolume
    // reads its value from this zone, so it reports one layer even if the others differ.
    for (const auto& zone : zones)
        if (zone.rootNote == rootNote && (lowest == nullptr || zone.lowVelocity < lowest->lowVelocity))
            lowest = &zone;

    return copyOf (lowest);
}

std::optional<Mapping> ZoneMap::findZoneForRootAndSample (int rootNote, const juce::Uuid& sampleId) const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    const auto zone = std::find_if (zones.begin(), zones.end(), isZoneOf (rootNote, sampleId));
    return copyOf (zone != zones.end() ? &*zone : nullptr);
}

bool ZoneMap::isEmpty() const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    return zones.empty();
}

int ZoneMap::countZonesForRoot (int rootNote) const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    return static_cast<int> (std::count_if (zones.begin(), zones.end(), hasRoot (rootNote)));
}

// Returns a snapshot, which callers such as toValueTree can walk without holding the lock.
juce::Array<Mapping> ZoneMap::getMappings() const
{
    const juce::ScopedLock scopedLock (lock);
    return juce::Array<Mapping> (zones.data(), static_cast<int> (zones.size()));
}

Mapping ZoneMap::getMapping (int index) const
{
    const juce::ScopedLock scopedLock (lock);
    // The size is checked under the lock, as another thread may have shortened the map since the
    // caller chose its index.
    return juce::isPositiveAndBelow (index, static_cast<int> (zones.size())) ? zones[static_cast<size_t> (index)]
                                                                             : Mapping();
}

juce::Array<Mapping> ZoneMap::getMappingsForRoot (int rootNote) const
{
    // Filtering and sorting work on a copy, so the order of the map, which decides ties in
    // findZone, is not disturbed. The stable sort keeps map order for zones that compare equal.
    auto layers = getMappings();
    layers.removeIf (std::not_fn (hasRoot (rootNote)));
    std::stable_sort (layers.begin(), layers.end(),
                      [] (const auto& a, const auto& b) { return compareZones (a, b) < 0; });
    return layers;
}

int ZoneMap::compareZones (const Mapping& first, const Mapping& second) noexcept
{
    if (first.lowVelocity != second.lowVelocity)
        return first.lowVelocity < second.lowVelocity ? -1 : 1;

    if (first.sampleId != second.sampleId)
        return first.sampleId < second.sampleId ? -1 : 1;

    return 0;
}

float ZoneMap::getRootVolume (int rootNote, float fallback) const noexcept
{
    const auto zone = findZoneForRoot (rootNote);
    return zone ? zone->volume : fallback;
}

bool ZoneMap::setRootVolume (int rootNote, float volume)
{
    const juce::ScopedLock scopedLock (lock);

    // Takes the lock a second time on this thread, which a JUCE critical section permits. Holding
    // it throughout keeps the zones from changing between the count and the loop.
    if (countZonesForRoot (rootNote) == 0)
        return false;

    for (auto& zone : zones)
        if (zone.rootNote == rootNote)
            setVolume (zone, volume);

    notifyZonesChanged();
    return true;
}

bool ZoneMap::setZoneVolume (int rootNote, const juce::Uuid& sampleId, float volume)
{
    const juce::ScopedLock scopedLock (lock);
    const auto zone = std::find_if (zones.begin(), zones.end(), isZoneOf (rootNote, sampleId));

    if (zone == zones.end())
        return false;

    // True means that the zone exists, not that its volume changed; listeners hear only of a real
    // change.
    if (setVolume (*zone, volume))
        notifyZonesChanged();

    return true;
}

void ZoneMap::clear()
{
    replaceZones ({});
}

juce::ValueTree ZoneMap::toValueTree() const
{
    juce::ValueTree mappings (Id::Mappings);

    for (const auto& zone : getMappings())
        mappings.appendChild (Mapping::toValueTree (zone), nullptr);

    return mappings;
}

void ZoneMap::fromValueTree (const juce::ValueTree& mappings)
{
    // The new zones are built before the lock is taken, so other threads do not wait for the
    // parsing.
    std::vector<Mapping> newZones;

    for (const auto& child : mappings)
        newZones.push_back (Mapping::fromValueTree (child));

    replaceZones (std::move (newZones));
}

void ZoneMap::replaceZones (std::vector<Mapping> newZones)
{
    const juce::ScopedLock scopedLock (lock);
    // After the swap the parameter holds the old zones, which are destroyed only after the lock
    // has been released.
    zones.swap (newZones);
    notifyZonesChanged();
}

// The caller must hold the lock. It also guards the listener list, which addListener and
// removeListener change under it.
void ZoneMap::notifyZonesChanged()
{
    listeners.call ([] (Listener& listener) { listener.zonesChanged(); });
}

} // namespace Orvane
