/*
 * Lists the samples that a preset uses and writes them as container files. The list comes from the
 * preset's own tree, completed from its mappings, or from the mappings alone when that tree is
 * empty. exportSample takes a sample from the pool or, failing that, from its source file, which
 * is decoded unless it is a container already. The caller's list of finished ids links the calls,
 * so a sample that several presets share is written once.
 */
#include "packs/ExpansionPackExport.h"

#include "model/files/SafeNames.h"
#include "model/files/SampleFileCodec.h"
#include "model/records/Ids.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

bool writeFromPool (const ProjectStore& store, const juce::String& id, const juce::File& target)
{
    Sample sample;
    juce::AudioBuffer<float> buffer;
    return copySampleFromPool (store, id, sample, buffer) && SampleFileCodec::writeSampleFile (sample, buffer, target);
}

/** The zones know the sample by this id, whatever the source's header says. */
bool writeFromFile (const juce::File& source, const juce::String& id, const juce::File& target)
{
    if (! SampleFileCodec::hasSampleFileExtension (source))
        return convertAudioFileToSampleFile (source, target, id);

    SampleEntry entry;

    if (! SampleFileCodec::readSampleFile (source, entry.info, entry.buffer))
        return false;

    // A text without hex digits gives a null Uuid; the id from the source's header then stays.
    if (const juce::Uuid wantedId (id); ! wantedId.isNull())
        entry.info.id = wantedId;

    return SampleFileCodec::writeSampleFile (entry.info, *entry.buffer, target);
}

} // namespace

juce::ValueTree getPresetSamplesTree (const Preset& preset)
{
    if (preset.samples.getNumChildren() == 0)
        return buildSamplesTreeFromMappings (preset.mappings);

    auto samples = preset.samples;
    addMissingSampleEntries (samples, preset.mappings);
    return samples;
}

juce::ValueTree buildSamplesTreeFromMappings (const juce::ValueTree& mappings)
{
    return ProjectStore::buildSamplesTreeFromMappings (mappings);
}

void addMissingSampleEntries (juce::ValueTree& samples, const juce::ValueTree& mappings)
{
    ProjectStore::addMissingSampleEntries (samples, mappings);
}

void addSampleTreeIfMissing (juce::ValueTree& samples, const juce::ValueTree& sample)
{
    // A copy is appended because a tree node has at most one parent: the original would be taken
    // out of the tree it belongs to.
    if (sample.hasType (Id::Sample) && ! samples.getChildWithProperty (Id::id, sample[Id::id].toString()).isValid())
        samples.appendChild (sample.createCopy(), nullptr);
}

bool copySampleFromPool (const ProjectStore& store, const juce::String& id, Sample& sample,
                         juce::AudioBuffer<float>& buffer)
{
    // The id is normalised first, so spellings that normalise alike reach the same sample in the
    // pool.
    return store.getSamplePool().copySample (juce::Uuid (normaliseSampleId (id)), sample, buffer);
}

bool exportSample (const juce::String& id, const juce::File& source, const juce::File& samplesFolder,
                   const ProjectStore& store, juce::StringArray& done)
{
    // Settles two cases at once: an id that is done already counts as success, and an empty one as
    // failure, since no empty id is added below.
    if (id.isEmpty() || done.contains (id))
        return done.contains (id);

    // Even a backslash has to go, since it would become a separator in the archive.
    const auto target =
        SafeNames::getChild (samplesFolder, SafeNames::makeFileName (id + SampleFileCodec::fileExtension, {}));

    // The source file is tried when the pool lacks the sample, and also when writing from the pool
    // fails. The id joins the list after a successful write, so a later call tries a failed sample
    // again.
    if (! writeFromPool (store, id, target) && ! writeFromFile (source, id, target))
        return false;

    done.add (id);
    return true;
}

bool convertAudioFileToSampleFile (const juce::File& audioFile, const juce::File& target, const juce::String& idText)
{
    SampleEntry entry;

    // A temporary pool lends its decoder, so the project's own pool plays no part in this.
    if (! SamplePool().decodeAudioFile (audioFile, entry))
        return false;

    const juce::Uuid id (idText);
    // Without a usable id text the file's name serves as one, which suits files that are named by
    // their sample's id.
    entry.info.id = id.isNull() ? juce::Uuid (audioFile.getFileNameWithoutExtension()) : id;
    return SampleFileCodec::writeSampleFile (entry.info, *entry.buffer, target);
}

} // namespace Orvane::ExpansionPackArchive
