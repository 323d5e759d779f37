/*
 * Edits the map: adds, removes, resizes and moves zones, and lays out whole sets of samples over
 * the keys. Each edit holds the lock from its first search to its notification, so other threads
 * see the zones before or after it, not halfway. New zones from addOrReplaceZone and
 * autoMapSamples pass through appendZone, which may share out the velocities of their root anew.
 * mapChromatic builds its own list and swaps it in whole.
 */
#include "model/project/ZoneMap.h"

#include <algorithm>
#include <unordered_set>

namespace Orvane
{
namespace
{

Mapping makeSingleKeyZone (const juce::Uuid& sampleId, int key)
{
    Mapping zone;
    zone.sampleId = sampleId;
    zone.rootNote = zone.lowNote = zone.highNote = key;
    return zone;
}

// The two values may come in either order, and both are held to the limits: 130 and 100 with a
// highest value of 127 give 100 to 127.
std::pair<int, int> makeRange (int first, int second, int highest) noexcept
{
    return { std::clamp (std::min (first, second), 0, highest), std::clamp (std::max (first, second), 0, highest) };
}

void setVelocities (Mapping& zone, std::pair<int, int> range) noexcept
{
    zone.lowVelocity = range.first;
    zone.highVelocity = range.second;
}

// The key range is stretched to reach the new root rather than shifted. A zone over 58 to 62 that
// moves to root 65 then covers 58 to 65.
void moveToRoot (Mapping& zone, int rootNote) noexcept
{
    zone.rootNote = rootNote;
    zone.lowNote = std::min (zone.lowNote, rootNote);
    zone.highNote = std::max (zone.highNote, rootNote);
}

} // namespace

void ZoneMap::addOrReplaceZone (const Mapping& zone)
{
    const juce::ScopedLock scopedLock (lock);
    const auto existing = std::find_if (zones.begin(), zones.end(), isZoneOf (zone.rootNote, zone.sampleId));

    if (existing != zones.end())
        *existing = zone;
    else
        appendZone (zone);

    notifyZonesChanged();
}

void ZoneMap::removeZone (int rootNote, const juce::Uuid& sampleId)
{
    const juce::ScopedLock scopedLock (lock);
    // Searches from the back, so of duplicate zones the last one goes and the first one, which the
    // other lookups find, stays.
    const auto last = std::find_if (zones.rbegin(), zones.rend(), isZoneOf (rootNote, sampleId));

    if (last == zones.rend())
        return;

    // The base of a reverse iterator points one past its element, hence the step back.
    zones.erase (std::prev (last.base()));
    notifyZonesChanged();
}

void ZoneMap::removeZonesForRoot (int rootNote)
{
    const juce::ScopedLock scopedLock (lock);
    // Listeners are called even if no zone had this root, unlike in removeZone.
    std::erase_if (zones, hasRoot (rootNote));
    notifyZonesChanged();
}

void ZoneMap::removeZonesForSample (const juce::Uuid& sampleId)
{
    const juce::ScopedLock scopedLock (lock);
    std::erase_if (zones, [&] (const Mapping& zone) { return zone.sampleId == sampleId; });
    notifyZonesChanged();
}

void ZoneMap::setKeyRange (int rootNote, int low, int high, const juce::Uuid& sampleId)
{
    setRange (rootNote, sampleId, &Mapping::lowNote, &Mapping::highNote, makeRange (low, high, highestKey));
}

void ZoneMap::setVelocityRange (int rootNote, int low, int high, const juce::Uuid& sampleId)
{
    setRange (rootNote, sampleId, &Mapping::lowVelocity, &Mapping::highVelocity,
              makeRange (low, high, highestVelocity));
}

void ZoneMap::setRange (int rootNote, const juce::Uuid& sampleId, int Mapping::*low, int Mapping::*high,
                        std::pair<int, int> range)
{
    const juce::ScopedLock scopedLock (lock);

    for (auto& zone : zones)
    {
        // Only the first match is changed, even if the null id lets every zone of the root match.
        // Without a match nobody is notified.
        if (zone.rootNote == rootNote && (sampleId.isNull() || zone.sampleId == sampleId))
        {
            zone.*low = range.first;
            zone.*high = range.second;
            notifyZonesChanged();
            return;
        }
    }
}

void ZoneMap::moveZoneRoot (int oldRoot, int newRoot, const juce::Uuid& sampleId)
{
    const juce::ScopedLock scopedLock (lock);
    const auto target = std::clamp (newRoot, 0, highestKey);
    const auto isAffected = [&] (const Mapping& zone) { return sampleId.isNull() || zone.sampleId == sampleId; };
    const auto isToMove = [&] (const Mapping& zone) { return zone.rootNote == oldRoot && isAffected (zone); };

    // Without this check, a move onto the same root would erase the very zones it should move, and
    // a move of nothing would still clear the target.
    if (target == oldRoot || std::none_of (zones.begin(), zones.end(), isToMove))
        return;

    // The target is cleared before the move; afterwards the moved zones would match as well. With
    // a sample id only that sample's zones there are erased, and other samples keep theirs.
    std::erase_if (zones, [&] (const Mapping& zone) { return zone.rootNote == target && isAffected (zone); });

    for (auto& zone : zones)
    {
        if (! isToMove (zone))
            continue;

        moveToRoot (zone, target);

        if (! sampleId.isNull())
            break;
    }

    notifyZonesChanged();
}

void ZoneMap::mapChromatic (const juce::Array<juce::Uuid>& sampleIds, int firstNote)
{
    std::vector<Mapping> newZones;
    newZones.reserve (static_cast<size_t> (sampleIds.size()));

    // Keys follow the order of the ids: from first note 36, the third sample gets 38.
    for (int i = 0; i < sampleIds.size(); ++i)
        newZones.push_back (makeSingleKeyZone (sampleIds[i], firstNote + i));

    replaceZones (std::move (newZones));
}

void ZoneMap::autoMapSamples (const juce::Array<juce::Uuid>& sampleIds, const SampleInfoProvider& getInfo,
                              bool clearFirst)
{
    // The provider is asked before the lock is taken, since it is likely to take the pool's.
    std::vector<std::pair<juce::Uuid, std::optional<int>>> namedKeys;

    // Samples that the provider does not know are left out.
    for (const auto& id : sampleIds)
        if (const auto info = getInfo (id))
            namedKeys.emplace_back (id, parseRootNote (info->name));

    const juce::ScopedLock scopedLock (lock);

    if (clearFirst)
        zones.clear();

    auto freeKey = 0;

    for (const auto& [id, namedKey] : namedKeys)
    {
        // The search resumes at the last free key, so it passes over keys that named samples have
        // taken since. On an empty map, samples without a note, with the note 60 and without a
        // note land on 0, 60 and 1.
        freeKey = findFreeKey (freeKey);

        // Once the keys have run out, the free key is 121 and samples without a named key are
        // dropped. Those with one are still placed.
        if (const auto key = namedKey.value_or (freeKey); key <= highestKey)
        {
            // Removing the sample's old zone on this key first keeps it from counting as another
            // velocity layer.
            std::erase_if (zones, isZoneOf (key, id));
            appendZone (makeSingleKeyZone (id, key));
        }
    }

    notifyZonesChanged();
}

std::pair<int, int> ZoneMap::velocityLayerRange (int layerCount, int index) noexcept
{
    constexpr auto numVelocities = highestVelocity + 1;
    const auto count = std::max (layerCount, 1);

    // Neighbouring layers use the same division for their common border, so they leave no gap or
    // overlap. Three layers get 0 to 41, 42 to 84 and 85 to 127. A count below one is treated as
    // one.
    return { index * numVelocities / count, (index + 1) * numVelocities / count - 1 };
}

// A key is taken if a zone has its root there; key ranges that merely cover it do not count.
// Returns one above the highest key when all are taken. The caller holds the lock.
int ZoneMap::findFreeKey (int firstKey) const noexcept
{
    auto key = firstKey;

    while (key <= highestKey && std::any_of (zones.begin(), zones.end(), hasRoot (key)))
        ++key;

    return key;
}

void ZoneMap::appendZone (Mapping zone)
{
    // Only a zone over the full range asks for a share of the velocities; a narrower one keeps the
    // range it came with. This must come before the push, since the layers are pointers into the
    // vector, which may reallocate.
    if (zone.lowVelocity == 0 && zone.highVelocity == highestVelocity)
        distributeVelocityLayers (zone);

    zones.push_back (zone);
}

void ZoneMap::distributeVelocityLayers (Mapping& newZone)
{
    std::unordered_set<juce::Uuid> sampleIds;
    std::vector<Mapping*> layers;

    // Each sample counts as one layer, through its first zone on this root; further zones of the
    // same sample keep their velocities.
    for (auto& zone : zones)
        if (zone.rootNote == newZone.rootNote && sampleIds.insert (zone.sampleId).second)
            layers.push_back (&zone);

    layers.push_back (&newZone);

    // Earlier ranges of these layers are overwritten. If one sample is on the root, it gets 0 to
    // 63 and the new zone 64 to 127.
    for (size_t i = 0; i < layers.size(); ++i)
        setVelocities (*layers[i], velocityLayerRange (static_cast<int> (layers.size()), static_cast<int> (i)));
}

} // namespace Orvane
