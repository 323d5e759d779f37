/*
 * Holds the loaded samples by id, together with their audio and a mono mix where there are several
 * channels, and tells listeners about changes. New audio goes through insert, which makes the mix
 * before it takes the lock. Entries are shared pointers, so a reader can go on using one after the
 * lock is released, even if it is removed meanwhile. The pending sample has a lock of its own and
 * is cleared before its entry leaves the pool.
 */
#include "model/project/SamplePool.h"

#include "model/files/SafeAudio.h"
#include "model/project/ZoneMap.h"

#include <set>
#include <utility>

namespace Orvane
{
namespace
{

struct SampleListItem
{
    // Higher than any MIDI note, so samples without a known root note are sorted to the end.
    static constexpr int unknownRootNote = 9999;

    juce::Uuid id;
    int rootNote = unknownRootNote;
    juce::String name;

    bool operator<(const SampleListItem& other) const noexcept
    {
        return rootNote != other.rootNote ? rootNote < other.rootNote : name.compareIgnoreCase (other.name) < 0;
    }
};

std::map<juce::Uuid, int> findFirstRootNotes (const ZoneMap* zones)
{
    std::map<juce::Uuid, int> rootNotes;

    // emplace keeps the first root note found for a sample: zones with roots 60 and 72 give 60.
    // Without zones the map stays empty.
    if (zones != nullptr)
        for (const auto& zone : zones->getMappings())
            rootNotes.emplace (zone.sampleId, zone.rootNote);

    return rootNotes;
}

/** Each channel is scaled before it is added, so that the sum cannot overflow. */
juce::AudioBuffer<float> makeMonoMix (const juce::AudioBuffer<float>& source)
{
    const auto length = source.getNumSamples();
    // Two channels that both peak at 1.0 add up to 0.5 + 0.5 = 1.0. The source needs at least one
    // channel; insert asks for a mix only when there are more.
    const auto gain = 1.0f / static_cast<float> (source.getNumChannels());

    juce::AudioBuffer<float> mix (1, length);
    mix.copyFrom (0, 0, source.getReadPointer (0), length, gain);

    for (int channel = 1; channel < source.getNumChannels(); ++channel)
        mix.addFrom (0, 0, source, channel, 0, length, gain);

    return mix;
}

} // namespace

// The channel count and length are read before the audio is moved away, so that info and buffer
// agree.
void SampleEntry::setAudio (juce::AudioBuffer<float>&& audio, double sampleRate)
{
    info.sampleRate = sampleRate;
    info.numChannels = audio.getNumChannels();
    info.length = audio.getNumSamples();
    buffer = std::make_unique<juce::AudioBuffer<float>> (std::move (audio));
}

SamplePool::SamplePool()
{
    formatManager.registerBasicFormats();
}

SamplePool::~SamplePool()
{
    // Listeners still learn that a pending sample has gone.
    clearPendingSample();
}

std::optional<PlayableSample> SamplePool::findPlayableSample (const juce::Uuid& id) const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    const auto found = entries.find (id);

    if (found == entries.end())
        return {};

    const auto& entry = *found->second;
    // One-channel audio serves as its own mono version, as insert makes no mix for it. The
    // pointers handed out own nothing, so they are good only while the entry is kept alive.
    const auto* mono = entry.buffer->getNumChannels() == 1 ? entry.buffer.get() : &entry.monoMix;
    return PlayableSample { entry.buffer.get(), mono, entry.info.sampleRate, entry.info.isVocal };
}

std::optional<Sample> SamplePool::getSampleInfo (const juce::Uuid& id) const
{
    const juce::ScopedLock scopedLock (lock);

    if (const auto entry = findEntry (id))
        return entry->info;

    return {};
}

const juce::AudioBuffer<float>* SamplePool::getSampleBuffer (const juce::Uuid& id) const noexcept
{
    const auto sample = findPlayableSample (id);
    return sample ? sample->buffer : nullptr;
}

bool SamplePool::isEmpty() const noexcept
{
    const juce::ScopedLock scopedLock (lock);
    return entries.empty();
}

juce::Array<juce::Uuid> SamplePool::getSampleIds() const
{
    const juce::ScopedLock scopedLock (lock);
    juce::Array<juce::Uuid> ids;

    for (const auto& [id, entry] : entries)
        ids.add (id);

    return ids;
}

juce::Array<juce::Uuid> SamplePool::getSortedSampleIds (const ZoneMap* zones) const
{
    const auto zoneRoots = findFirstRootNotes (zones);
    // A multiset, because two samples with the same root note and name compare as equal and a set
    // would drop one of them.
    std::multiset<SampleListItem> items;

    for (const auto& id : getSampleIds())
    {
        // A sample that was removed after the ids were copied is passed over.
        if (const auto info = getSampleInfo (id))
        {
            const auto zoneRoot = zoneRoots.find (id);
            // The root note of a zone comes before one read from the sample's name.
            const auto root = zoneRoot != zoneRoots.end() ? zoneRoot->second : ZoneMap::parseRootNote (info->name);
            items.insert ({ id, root.value_or (SampleListItem::unknownRootNote), info->name });
        }
    }

    juce::Array<juce::Uuid> ids;

    for (const auto& item : items)
        ids.add (item.id);

    return ids;
}

bool SamplePool::copySample (const juce::Uuid& id, Sample& info, juce::AudioBuffer<float>& buffer) const
{
    // The shared entry keeps the audio alive, so the long copy is made without the lock. Only info
    // is copied under it, because setSampleVocal can change that in place.
    const auto entry = findEntry (id);

    if (entry == nullptr)
        return false;

    buffer.makeCopyOf (*entry->buffer);

    const juce::ScopedLock scopedLock (lock);
    info = entry->info;
    return true;
}

juce::Uuid SamplePool::addSample (const juce::String& name, const juce::String& originalPath,
                                  juce::AudioBuffer<float>&& buffer, double sampleRate)
{
    if (buffer.getNumChannels() < 1 || buffer.getNumSamples() < 1)
        return juce::Uuid::null();

    SampleEntry entry;
    entry.info.name = name.isEmpty() ? "Sample" : name;
    entry.info.originalPath = originalPath;

    SafeAudio::zeroAbsurdValues (buffer);
    // With an unusable sample rate, the default of the new entry stays.
    entry.setAudio (std::move (buffer),
                    SafeAudio::isUsableSampleRate (sampleRate) ? sampleRate : entry.info.sampleRate);
    return insertAndNotify (std::move (entry));
}

void SamplePool::addSamplesOf (const SamplePool& other)
{
    // This copies the shared pointers, not the audio. The two locks are taken one after the other,
    // so two pools that add from each other cannot deadlock. Where both have an id, merge keeps
    // this pool's entry.
    Entries shared;

    {
        const juce::ScopedLock scopedLock (other.lock);
        shared = other.entries;
    }

    {
        const juce::ScopedLock scopedLock (lock);
        entries.merge (shared);
    }

    notifySamplesChanged();
}

void SamplePool::clear()
{
    clearPendingSample();
    Entries removed; // Freed after the lock has been released.

    {
        const juce::ScopedLock scopedLock (lock);
        entries.swap (removed);
    }

    notifySamplesChanged();
}

void SamplePool::removeSample (const juce::Uuid& id)
{
    if (const auto marked = getPendingSample(); marked && marked->id == id)
        clearPendingSample();

    // The node holds the entry until the method returns, so its audio is not freed under the lock.
    // For an unknown id it stays empty, but the listeners are told all the same.
    Entries::node_type removed;

    {
        const juce::ScopedLock scopedLock (lock);
        removed = entries.extract (id);
    }

    notifySamplesChanged();
}

void SamplePool::removeSamplesNotIn (const juce::Array<juce::Uuid>& idsToKeep)
{
    const std::set<juce::Uuid> kept (idsToKeep.begin(), idsToKeep.end());

    // Goes over a copy of the ids, so entries can be removed on the way; listeners are told once
    // for each of them.
    for (const auto& id : getSampleIds())
        if (! kept.contains (id))
            removeSample (id);
}

bool SamplePool::setSampleVocal (const juce::Uuid& id, bool isVocal)
{
    const juce::ScopedLock scopedLock (lock);
    const auto found = entries.find (id);

    if (found == entries.end())
        return false;

    // Only a real change raises vocalRevision and tells the listeners; setting the same value
    // again just returns true.
    if (std::exchange (found->second->info.isVocal, isVocal) != isVocal)
    {
        ++vocalRevision;
        notifySamplesChanged();
    }

    return true;
}

void SamplePool::setPendingSample (const juce::Uuid& id, double value)
{
    // Looked up before pendingLock is taken, so this lookup does not hold both locks at once.
    const auto exists = findEntry (id) != nullptr;
    const juce::ScopedLock scopedLock (pendingLock);
    // Takes pendingLock a second time, which works because a CriticalSection is re-entrant. An
    // unknown id therefore just clears the sample that was pending.
    clearPendingSample();

    if (! exists)
        return;

    pending = PendingSample { id, value };
    listeners.call ([&] (Listener& listener) { listener.pendingSampleSet (id); });
}

std::optional<SamplePool::PendingSample> SamplePool::getPendingSample() const
{
    const juce::ScopedLock scopedLock (pendingLock);
    return pending;
}

void SamplePool::clearPendingSample()
{
    const juce::ScopedLock scopedLock (pendingLock);

    // Listeners are told only if there was a pending sample, so clearing twice is silent the
    // second time.
    if (std::exchange (pending, std::nullopt))
        listeners.call ([] (Listener& listener) { listener.pendingSampleCleared(); });
}

std::shared_ptr<const SampleEntry> SamplePool::findEntry (const juce::Uuid& id) const
{
    const juce::ScopedLock scopedLock (lock);
    const auto found = entries.find (id);
    return found != entries.end() ? found->second : nullptr;
}

bool SamplePool::insert (SampleEntry&& entry, Insertion insertion)
{
    // Mixing needs memory and time, so it happens before the lock is taken; if memory runs out,
    // the pool is left unchanged.
    try
    {
        if (entry.buffer->getNumChannels() > 1)
            entry.monoMix = makeMonoMix (*entry.buffer);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }

    // By the swap, an entry that is replaced is freed after the lock has been released.
    auto shared = std::make_shared<SampleEntry> (std::move (entry));
    const juce::ScopedLock scopedLock (lock);
    const auto [slot, isNew] = entries.try_emplace (shared->info.id, shared);

    if (isNew)
        return true;

    // The id is taken already: onlyAdding leaves the old entry in place, while otherwise the new
    // one replaces it.
    if (insertion == Insertion::onlyAdding)
        return false;

    slot->second.swap (shared);
    return true;
}

juce::Uuid SamplePool::insertAndNotify (SampleEntry&& entry)
{
    // Read first, because the entry is moved away by the insertion.
    const auto id = entry.info.id;

    if (! insert (std::move (entry)))
        return juce::Uuid::null();

    notifySamplesChanged();
    return id;
}

void SamplePool::notifySamplesChanged()
{
    listeners.call ([] (Listener& listener) { listener.samplesChanged(); });
}

} // namespace Orvane
