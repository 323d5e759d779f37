/*
 * Fills the pool from folders, either from a list of samples or from whatever container files a
 * folder holds. Listed samples go through loadListedSample, which prefers a container file, falls
 * back to a WAV if allowed, and inserts the result. A full load replaces entries of the same id,
 * while the loads of missing samples first check what the pool holds. Listeners are told once at
 * the end rather than per sample.
 */
#include "model/project/SamplePool.h"

#include "model/files/SafeFolders.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/SampleFileFinder.h"

#include <vector>

namespace Orvane
{
namespace
{

// Children without a usable id are dropped, since the id is what files and entries are found by.
// Order and duplicates are kept.
std::vector<Sample> readListedSamples (const juce::ValueTree& samples)
{
    std::vector<Sample> listed;

    for (const auto& child : samples)
        if (auto info = Sample::fromValueTree (child); ! info.id.isNull())
            listed.push_back (std::move (info));

    return listed;
}

} // namespace

bool SamplePool::loadSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples, bool containerOnly)
{
    SampleFileFinder files (folder);

    // The result is ignored on purpose: one unreadable sample must not stop the rest. Pool entries
    // that the list does not name stay.
    for (const auto& listed : readListedSamples (samples))
        loadListedSample (listed, files, containerOnly, Insertion::replacing);

    notifySamplesChanged();
    return true;
}

bool SamplePool::loadMissingSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples,
                                               bool containerOnly)
{
    return loadMissingSamplesFromFolders ({ juce::Array<juce::File> (folder), containerOnly }, samples);
}

bool SamplePool::loadMissingSamplesFromFolders (const SampleFolders& where, const juce::ValueTree& samples)
{
    auto missing = readListedSamples (samples);
    const auto isLoaded = [this] (const Sample& listed) { return findEntry (listed.id) != nullptr; };
    auto anyAdded = false;

    for (const auto& folder : where.folders)
    {
        if (! folder.isDirectory())
            continue;

        SampleFileFinder files (folder);

        // The pool is asked again before each sample, because an earlier one may have brought in
        // this id through a duplicate or a file header.
        for (const auto& listed : missing)
            if (! isLoaded (listed) && loadListedSample (listed, files, where.containerOnly, Insertion::onlyAdding))
                anyAdded = true;

        // What this folder supplied is not looked for in later ones, so earlier folders take
        // precedence. A sample whose file gave another id stays on the list and is tried again in
        // the next folder.
        std::erase_if (missing, isLoaded);
    }

    if (anyAdded)
        notifySamplesChanged();

    return anyAdded;
}

int SamplePool::loadSampleFilesFromFolder (const juce::File& folder)
{
    auto numAdded = 0;

    for (const auto& file : SafeFolders::listFiles (folder))
    {
        SampleEntry entry;

        // The order of these tests matters: the header alone gives the id, so the audio of a
        // sample that the pool already holds is not decoded.
        if (SampleFileCodec::hasSampleFileExtension (file) && SampleFileCodec::readSampleHeader (file, entry.info)
            && findEntry (entry.info.id) == nullptr && SampleFileCodec::readSampleFile (file, entry.info, entry.buffer)
            && insert (std::move (entry)))
            ++numAdded;
    }

    if (numAdded > 0)
        notifySamplesChanged();

    return numAdded;
}

bool SamplePool::loadListedSample (const Sample& listed, SampleFileFinder& files, bool containerOnly,
                                   Insertion insertion)
{
    const auto idText = listed.id.toString();
    const auto container = files.findContainer (idText);
    SampleEntry entry { listed, nullptr, {} };

    if (container == juce::File())
        return ! containerOnly && decodeAudioFile (files.findWav (idText), entry)
            && insert (std::move (entry), insertion);

    if (! SampleFileCodec::readSampleFile (container, entry.info, entry.buffer))
        return false;

    // The listed name wins over the one in the file.
    entry.info.name = listed.name;

    // Replacing must store the entry under the listed id, or the old entry would stay beside it.
    // When only adding, a header's own id is kept, and insert then refuses it if the pool has that
    // id already.
    if (insertion == Insertion::replacing || entry.info.id.isNull())
        entry.info.id = listed.id;

    return insert (std::move (entry), insertion);
}

juce::File SamplePool::findSampleFile (const juce::File& folder, const juce::String& idText)
{
    return idText.isEmpty() ? juce::File() : SampleFileFinder (folder).findContainer (idText);
}

// For example, "{AB-12}" becomes "ab12", so different spellings of one id compare equal.
juce::String SamplePool::normaliseIdText (const juce::String& text)
{
    return text.removeCharacters ("-{}").toLowerCase();
}

} // namespace Orvane
