/*
 * Brings audio files into the pool and writes pooled samples out again. An import decodes the file
 * into a local entry and inserts it only when that has worked, so a file that cannot be read
 * leaves the pool unchanged. Both kinds of export run through saveSamples, which creates the
 * folder, looks up the ids one by one and hands each entry to the writer function that its caller
 * chose.
 */
#include "model/project/SamplePool.h"

#include "model/files/AudioEncoding.h"
#include "model/files/SafeAudio.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/SampleFileFinder.h"

namespace Orvane
{
namespace
{

constexpr int wavBitsPerSample = 24;

// The WAV is encoded in memory first, so a failed encoding leaves a file that is already there
// untouched. The entry must have a buffer.
bool writeWavFile (const SampleEntry& entry, const juce::File& file)
{
    juce::WavAudioFormat wav;
    const auto bytes = AudioEncoding::encode (wav, *entry.buffer, entry.info.sampleRate, wavBitsPerSample);
    return bytes && SafeFiles::writeBytes (file, bytes->getData(), bytes->getSize());
}

bool writeContainerFile (const SampleEntry& entry, const juce::File& file)
{
    return SampleFileCodec::writeSampleFile (entry.info, *entry.buffer, file);
}

} // namespace

juce::StringArray SamplePool::getImportExtensions()
{
    return { ".wav", ".aiff", ".aif", ".flac" };
}

// The extension is compared without regard to case and before any decoding: "take.WAV" goes on,
// while "take.mp3" gives the null id unread.
juce::Uuid SamplePool::importSampleFile (const juce::File& file)
{
    SampleEntry entry;

    if (! getImportExtensions().contains (file.getFileExtension(), true) || ! decodeAudioFile (file, entry))
        return juce::Uuid::null();

    return insertAndNotify (std::move (entry));
}

juce::Array<juce::Uuid> SamplePool::importSampleFiles (const juce::Array<juce::File>& files)
{
    juce::Array<juce::Uuid> ids;

    for (const auto& file : files)
        if (const auto id = importSampleFile (file); ! id.isNull())
            ids.add (id);

    return ids;
}

bool SamplePool::decodeAudioFile (const juce::File& file, SampleEntry& entry)
{
    auto audio = SafeAudio::read (formatManager, file);

    if (! audio)
        return false;

    // The entry is changed only from here on, after the read has succeeded. Values that it already
    // has win over those taken from the file, which lets a listed sample keep its id and name.
    if (entry.info.id.isNull())
        entry.info.id = juce::Uuid();

    if (entry.info.name.isEmpty())
        entry.info.name = file.getFileNameWithoutExtension();

    if (entry.info.originalPath.isEmpty())
        entry.info.originalPath = file.getFullPathName();

    entry.setAudio (std::move (audio->buffer), audio->sampleRate);
    return true;
}

bool SamplePool::saveSamplesAsWav (const juce::File& folder, const juce::Array<juce::Uuid>& ids) const
{
    return saveSamples (folder, ids, SampleFileFinder::wavExtension, writeWavFile);
}

bool SamplePool::saveAllSamplesAsWav (const juce::File& folder) const
{
    return saveSamplesAsWav (folder, getSampleIds());
}

bool SamplePool::saveSamplesAsOsmp (const juce::File& folder) const
{
    return saveSamples (folder, getSampleIds(), SampleFileCodec::fileExtension, writeContainerFile);
}

bool SamplePool::saveSamples (const juce::File& folder, const juce::Array<juce::Uuid>& ids, const char* extension,
                              EntryWriter write) const
{
    if (! SafeFolders::create (folder))
        return false;

    // An id that the pool lacks is skipped and does not count as a failure. The shared pointer
    // keeps the entry alive during the write, even if it leaves the pool meanwhile. Files written
    // before a failure stay in the folder.
    for (const auto& id : ids)
        if (const auto entry = findEntry (id);
            entry && ! write (*entry, folder.getChildFile (id.toString() + extension)))
            return false;

    return true;
}

} // namespace Orvane
