/*
 * Turns sounds in memory into sample and preset files. writeSound() has writeSample() store each
 * zone's audio, then ties the zone's mapping to the id that comes back and writes the preset last.
 * Failures are thrown, and replaceFolder() relies on that to drop a half-written folder before the
 * old one is touched.
 */
#include "Instrument.h"

#include "model/files/BlobFileCodec.h"
#include "model/files/PresetLibrary.h"
#include "model/files/SafeFolders.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"
#include "model/records/ParameterIds.h"

namespace Orvane::Demo
{
namespace
{

[[noreturn]] void fail (const juce::String& reason)
{
    throw std::runtime_error (reason.toStdString());
}

// Gives the end of a sentence that writeSample() starts with the recording's name, or an empty
// string if the audio can be written.
juce::String describeUnwritableAudio (const Sample& sample)
{
    if (sample.length < 1)
        return "holds no audio";

    if (sample.numChannels > SampleFileCodec::maxChannels)
        return "has " + juce::String (sample.numChannels) + " channels, and a sample can have at most "
             + juce::String (SampleFileCodec::maxChannels);

    // NaN is not caught by the comparison with zero, so it needs the test for a finite rate.
    if (! std::isfinite (sample.sampleRate) || sample.sampleRate <= 0.0)
        return "has no sample rate";

    if (sample.numChannels * sample.length * static_cast<juce::int64> (sizeof (float))
        > SampleFileCodec::maxPayloadBytes)
        return "is too long: a sample holds at most " + juce::String (SampleFileCodec::maxPayloadBytes >> 20)
             + " MiB of audio";

    return {};
}

} // namespace

// Joins 16 hex digits of rank and 16 of the name's hash into the 32 of a Uuid, so rank 2 starts
// with 0000000000000002. The same name and rank give the same id: zones are written with rank 0,
// so those that share a folder need different names, or one overwrites the other's file.
juce::Uuid makeId (const juce::String& name, int rank)
{
    return juce::Uuid (juce::String::toHexString (rank).paddedLeft ('0', 16)
                       + juce::String::toHexString (name.hashCode64()).paddedLeft ('0', 16));
}

juce::ValueTree makeParameters (const juce::NamedValueSet& changes)
{
    // The face sets the delay in note values, and the autotune's latency is only worth it for a voice.
    auto parameters = ProjectStore::createDefaultParameters();
    parameters.setProperty (ParamId::delaySync, true, nullptr);
    parameters.setProperty (ParamId::bypassAutotune, true, nullptr);

    // The changes come last, so a sound can overrule the two settings above.
    for (const auto& change : changes)
        parameters.setProperty (change.name, change.value, nullptr);

    return parameters;
}

void require (bool written, const juce::File& file)
{
    if (! written)
        fail ("Cannot write " + file.getFullPathName());
}

Sample writeSample (const Zone& zone, const juce::File& folder)
{
    Sample sample;
    sample.id = makeId (zone.name);
    sample.name = zone.name;
    sample.sampleRate = zone.sampleRate;
    sample.numChannels = zone.audio.getNumChannels();
    sample.length = zone.audio.getNumSamples();
    sample.isVocal = zone.isVocal;

    // This check comes before the file is opened, so the message can name the recording and the
    // reason.
    if (const auto reason = describeUnwritableAudio (sample); reason.isNotEmpty())
        fail ("The recording " + zone.name.quoted() + " " + reason);

    const auto file = folder.getChildFile (sample.id.toString() + SampleFileCodec::fileExtension);
    require (SampleFileCodec::writeSampleFile (sample, zone.audio, file), file);
    return sample;
}

void writeSound (const Sound& sound, const juce::File& root)
{
    Preset preset;
    preset.name = sound.name;
    preset.author = Product::manufacturer;
    preset.category = ProjectStore::bankCategory;
    preset.parameters = makeParameters (sound.parameters);
    preset.mappings = juce::ValueTree (Id::Mappings);
    preset.samples = juce::ValueTree (Id::Samples);

    for (const auto& zone : sound.zones)
    {
        const auto sample = writeSample (zone, root.getChildFile ("Samples"));
        auto mapping = zone.mapping;
        // The zone is const and its mapping has no link to the new sample yet, so a copy gets the
        // id.
        mapping.sampleId = sample.id;

        preset.samples.appendChild (Sample::toValueTree (sample), nullptr);
        preset.mappings.appendChild (Mapping::toValueTree (mapping), nullptr);
    }

    // A sample that fails throws before this, so no preset is written that refers to it.
    const auto file = root.getChildFile ("Presets/" + sound.name + PresetLibrary::blobExtension);
    require (BlobFileCodec::writeXml (*Preset::toValueTree (preset).createXml(), file), file);
}

void replaceFolder (const juce::File& folder, const std::function<void (const juce::File& root)>& write)
{
    // For a folder "Orvane" these are "Orvane.writing" and "Orvane.replaced" in the same parent
    // folder.
    const auto sibling = [&] (const char* suffix) { return folder.getSiblingFile (folder.getFileName() + suffix); };
    const auto finished = sibling (".writing");
    const auto backup = sibling (".replaced");

    require (SafeFolders::recreate (finished), finished);

    try
    {
        write (finished);
    }
    catch (...)
    {
        // Whatever was thrown, the partial folder goes and the same exception travels on, so that
        // main() can print its reason.
        SafeFolders::remove (finished);
        throw;
    }

    require (SafeFolders::replace (finished, folder, backup), folder);
}

} // namespace Orvane::Demo
