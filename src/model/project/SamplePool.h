#pragma once

#include "model/records/Sample.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <map>
#include <optional>

namespace Orvane
{

class SampleFileFinder;
class ZoneMap;

/** One sample of the pool with its decoded audio. */
struct SampleEntry
{
    Sample info;
    std::unique_ptr<juce::AudioBuffer<float>> buffer;

    /** The average of the channels, made when the entry joins a pool. Empty for a sample of one channel. */
    juce::AudioBuffer<float> monoMix;

    /** Takes the audio, and makes the record describe it. */
    void setAudio (juce::AudioBuffer<float>&& audio, double sampleRate);
};

/** What a voice needs of a sample. The audio lives until its entry is replaced or removed. */
struct PlayableSample
{
    /** All channels; at least one channel and one sample, every value finite. */
    const juce::AudioBuffer<float>* buffer = nullptr;

    /** One channel of the same length: the average of the channels, or the buffer itself if it has only one. */
    const juce::AudioBuffer<float>* mono = nullptr;

    /** Finite and above zero. */
    double sampleRate = 44100.0;

    bool isVocal = false;
};

/** The folders in which samples are looked for, in order. */
struct SampleFolders
{
    juce::Array<juce::File> folders;

    /** WAV files do not stand in for missing container files. */
    bool containerOnly = false;
};

/** The decoded samples of the instrument, by id.

    Any thread. The lock is never held across file work, so a lookup does not wait for it. Whoever replaces or
    removes samples stops the voices first.
*/
class SamplePool
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void samplesChanged() = 0;
        virtual void pendingSampleSet (juce::Uuid id) = 0;
        virtual void pendingSampleCleared() = 0;
    };

    struct PendingSample
    {
        juce::Uuid id;
        double value = 0.0;
    };

    SamplePool();
    ~SamplePool();

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    // Lookup: SamplePool.cpp

    /** The lookup for a note-on: it allocates nothing. */
    std::optional<PlayableSample> findPlayableSample (const juce::Uuid& id) const noexcept;

    std::optional<Sample> getSampleInfo (const juce::Uuid& id) const;

    /** Null when absent; valid until the entry is replaced or removed. */
    const juce::AudioBuffer<float>* getSampleBuffer (const juce::Uuid& id) const noexcept;

    bool isEmpty() const noexcept;

    /** All ids, ascending. */
    juce::Array<juce::Uuid> getSampleIds() const;

    /** All ids by root note, then by name. The root is that of the sample's first zone, else the one in its name. */
    juce::Array<juce::Uuid> getSortedSampleIds (const ZoneMap* zones = nullptr) const;

    bool copySample (const juce::Uuid& id, Sample& info, juce::AudioBuffer<float>& buffer) const;

    // Changes: SamplePool.cpp

    /** Returns the new id; the null id for an empty buffer. */
    juce::Uuid addSample (const juce::String& name, const juce::String& originalPath, juce::AudioBuffer<float>&& buffer,
                          double sampleRate);

    /** Adds the other pool's samples that this one lacks. The two share them, so no audio is copied. */
    void addSamplesOf (const SamplePool& other);

    void clear();
    void removeSample (const juce::Uuid& id);
    void removeSamplesNotIn (const juce::Array<juce::Uuid>& idsToKeep);

    /** False when the sample is absent. */
    bool setSampleVocal (const juce::Uuid& id, bool isVocal);

    /** Changes with every vocal flag that is set, so that sounding voices need not look theirs up in every block. */
    unsigned getVocalRevision() const noexcept { return vocalRevision; }

    /** Marks one sample for an editor's attention. An id that the pool lacks only clears the mark. */
    void setPendingSample (const juce::Uuid& id, double value);
    std::optional<PendingSample> getPendingSample() const;

    // Loading: SamplePoolLoading.cpp

    /** Decodes the samples that a "Samples" tree lists, in place of those with the same ids. What cannot be found or
        read is left out, and the result is true all the same.
    */
    bool loadSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples, bool containerOnly);

    /** Decodes the listed samples that the pool lacks. True when it gained any. A file's header may name another
        sample than its name does, but a sample that the pool holds is never replaced, so voices may sound meanwhile.
    */
    bool loadMissingSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples, bool containerOnly);
    bool loadMissingSamplesFromFolders (const SampleFolders& where, const juce::ValueTree& samples);

    /** Decodes every container file of the folder whose sample the pool lacks, and counts them. */
    int loadSampleFilesFromFolder (const juce::File& folder);

    /** The container file named by the id, in any spelling of it; no file when there is none. */
    static juce::File findSampleFile (const juce::File& folder, const juce::String& idText);

    /** The text in lower case, without dashes and braces. */
    static juce::String normaliseIdText (const juce::String& text);

    // Import and export: SamplePoolExchange.cpp

    static juce::StringArray getImportExtensions();

    /** Returns the new id; the null id when the file cannot be imported. */
    juce::Uuid importSampleFile (const juce::File& file);
    juce::Array<juce::Uuid> importSampleFiles (const juce::Array<juce::File>& files);

    /** Gives the entry the file's audio, and the id, name and path that it lacks. A failure leaves it as it was. */
    bool decodeAudioFile (const juce::File& file, SampleEntry& entry);

    /** These write one file per sample, named by its id, and stop at the first failure. */
    bool saveSamplesAsWav (const juce::File& folder, const juce::Array<juce::Uuid>& ids) const;
    bool saveAllSamplesAsWav (const juce::File& folder) const;
    bool saveSamplesAsOsmp (const juce::File& folder) const;

private:
    /** Shared, so that an entry can be copied or written out after the lock has been released. */
    using Entries = std::map<juce::Uuid, std::shared_ptr<SampleEntry>>;
    using EntryWriter = bool (*) (const SampleEntry&, const juce::File&);

    std::shared_ptr<const SampleEntry> findEntry (const juce::Uuid& id) const;

    enum class Insertion
    {
        replacing,
        onlyAdding /**< An entry of the same id stays, and the new one is dropped. */
    };

    /** Fails when there is no memory for the mono mix, or when only adding and the id is taken. */
    bool insert (SampleEntry&& entry, Insertion insertion = Insertion::replacing);
    juce::Uuid insertAndNotify (SampleEntry&& entry);

    /** Only adding, an entry takes the id from its file's header where that has one. */
    bool loadListedSample (const Sample& listed, SampleFileFinder& files, bool containerOnly, Insertion insertion);
    bool saveSamples (const juce::File& folder, const juce::Array<juce::Uuid>& ids, const char* extension,
                      EntryWriter write) const;
    void clearPendingSample();
    void notifySamplesChanged();

    juce::AudioFormatManager formatManager;
    Entries entries;
    juce::CriticalSection lock;
    std::atomic<unsigned> vocalRevision { 0 };
    std::optional<PendingSample> pending;
    juce::CriticalSection pendingLock;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE (SamplePool)
};

} // namespace Orvane
