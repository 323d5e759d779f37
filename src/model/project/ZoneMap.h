#pragma once

#include "model/records/Mapping.h"
#include "model/records/Sample.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvane
{

/** Which sample plays for which keys and velocities. The order of the zones decides ties.

    Any thread. The find functions and getRootVolume allocate nothing.
*/
class ZoneMap
{
public:
    struct Listener
    {
        virtual ~Listener() = default;

        /** Called with the map's lock held. */
        virtual void zonesChanged() = 0;
    };

    using SampleInfoProvider = std::function<std::optional<Sample> (const juce::Uuid&)>;

    /** The highest key that editing and the names of samples can give a zone. */
    static constexpr int highestKey = 120;
    static constexpr int highestVelocity = 127;

    ZoneMap() = default;

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    // Lookup

    /** Of the zones that hold both values, the one with the nearest root, then the narrowest velocity range. */
    std::optional<Mapping> findZone (int note, int velocity) const noexcept;

    /** The root's lowest velocity layer. */
    std::optional<Mapping> findZoneForRoot (int rootNote) const noexcept;
    std::optional<Mapping> findZoneForRootAndSample (int rootNote, const juce::Uuid& sampleId) const noexcept;

    bool isEmpty() const noexcept;
    int countZonesForRoot (int rootNote) const noexcept;
    juce::Array<Mapping> getMappings() const;

    /** A default zone for an index out of range. */
    Mapping getMapping (int index) const;

    /** In the order of compareZones. */
    juce::Array<Mapping> getMappingsForRoot (int rootNote) const;

    /** Negative, zero or positive: by lowest velocity, then by sample id. */
    static int compareZones (const Mapping& first, const Mapping& second) noexcept;

    // Volumes: linear, held to 0..1. The setters return whether there is such a zone.

    float getRootVolume (int rootNote, float fallback) const noexcept;
    bool setRootVolume (int rootNote, float volume);
    bool setZoneVolume (int rootNote, const juce::Uuid& sampleId, float volume);

    // The whole map

    void clear();
    juce::ValueTree toValueTree() const;
    void fromValueTree (const juce::ValueTree& mappings);

    // Editing: ZoneMapEditing.cpp

    /** Overwrites the zone with the same root and sample. A new zone over all velocities becomes the top layer. */
    void addOrReplaceZone (const Mapping& zone);

    void removeZone (int rootNote, const juce::Uuid& sampleId);
    void removeZonesForRoot (int rootNote);
    void removeZonesForSample (const juce::Uuid& sampleId);

    /** With the null id these change the root's first zone. */
    void setKeyRange (int rootNote, int low, int high, const juce::Uuid& sampleId);
    void setVelocityRange (int rootNote, int low, int high, const juce::Uuid& sampleId);

    /** Moves one sample's zone, or with the null id all zones of the root, over whatever is in their way. */
    void moveZoneRoot (int oldRoot, int newRoot, const juce::Uuid& sampleId);

    /** Replaces the map by one key per sample, upwards from the first note. */
    void mapChromatic (const juce::Array<juce::Uuid>& sampleIds, int firstNote);

    /** Puts each sample on the key that its name gives, else on the next free one. */
    void autoMapSamples (const juce::Array<juce::Uuid>& sampleIds, const SampleInfoProvider& getInfo, bool clearFirst);

    /** The lowest and the highest velocity of one of several equal layers. */
    static std::pair<int, int> velocityLayerRange (int layerCount, int index) noexcept;

    // Root notes in the names of samples, where C3 is 60: ZoneMapRootNotes.cpp

    /** Reads "Vox C#4", "01Db2" or "Piano 60". */
    static std::optional<int> parseRootNote (const juce::String& name);

    /** The end of a name, where a note would stand. */
    static juce::String extractNoteToken (const juce::String& name);
    static std::optional<int> parseNoteName (const juce::String& token);

    /** Semitones above C; -1 for anything but the letters A to G. */
    static int getPitchClass (juce::juce_wchar letter) noexcept;

private:
    /** The zone of this sample on this root, for use with the standard algorithms. */
    static auto isZoneOf (int rootNote, const juce::Uuid& sampleId) noexcept
    {
        return [rootNote, sampleId] (const Mapping& zone)
        { return zone.rootNote == rootNote && zone.sampleId == sampleId; };
    }

    static auto hasRoot (int rootNote) noexcept
    {
        return [rootNote] (const Mapping& zone) { return zone.rootNote == rootNote; };
    }

    void replaceZones (std::vector<Mapping> newZones);
    int findFreeKey (int firstKey) const noexcept;
    void appendZone (Mapping zone);
    void distributeVelocityLayers (Mapping& newZone);
    void setRange (int rootNote, const juce::Uuid& sampleId, int Mapping::*low, int Mapping::*high,
                   std::pair<int, int> range);
    void notifyZonesChanged();

    std::vector<Mapping> zones;
    juce::ListenerList<Listener> listeners;
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE (ZoneMap)
};

} // namespace Orvane
