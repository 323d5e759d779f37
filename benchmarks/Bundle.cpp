/*
 * Writes a small instrument to disk, so that a benchmark can load samples and presets of its own
 * choosing. The constructor writes the description, addSample then writes audio and hands back
 * ids, and addPreset comes last because its zones refer to samples by those ids. The object itself
 * holds just two paths, so everything it adds lives on disk.
 */
#include "Bundle.h"

#include "model/files/SampleFileCodec.h"
#include "model/project/FolderNames.h"
#include "model/project/PresetFolder.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"
#include "support/Sandbox.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{

using namespace Workload;

// The second path is derived from the first, so the struct has to declare folder before resources.
Bundle::Bundle (const juce::String& instrumentName)
    : folder (Testing::scratch (instrumentName + "/Orvane.vst3")),
      resources (folder.getChildFile ("Contents/Resources"))
{
    const juce::ValueTree description (Id::Instrument, { { Id::name, instrumentName } });
    Testing::writeTextFile (resources.getChildFile (ProjectStore::bundleXmlFileName), description.toXmlString());
}

juce::Uuid Bundle::addSample (const juce::AudioBuffer<float>& audio) const
{
    Sample sample;
    sample.sampleRate = fileRate;
    sample.numChannels = audio.getNumChannels();
    sample.length = audio.getNumSamples();

    // The id comes with the new Sample. It names the file and is returned, which is how a zone
    // finds its audio.
    const auto file = getSamplesFolder().getChildFile (sample.id.toString() + SampleFileCodec::fileExtension);
    require (SampleFileCodec::writeSampleFile (sample, audio, file), "A sample could not be written");
    return sample.id;
}

void Bundle::addPreset (const juce::String& name, const std::vector<Mapping>& zones) const
{
    Preset preset;
    preset.parameters = ProjectStore::createDefaultParameters();
    preset.mappings = makeMappings (zones);
    // Derived from the mappings, which must therefore be filled in by now.
    preset.samples = ProjectStore::buildSamplesTreeFromMappings (preset.mappings);

    const auto file = PresetFolder::getPlainPresetFile (resources.getChildFile (FolderNames::presets), name);
    require (PresetLibrary::savePreset (preset, file), "A preset could not be written");
}

juce::File Bundle::getSamplesFolder() const
{
    return resources.getChildFile (FolderNames::samples);
}

juce::File Bundle::getDemoFolder()
{
    return juce::File (ORVANE_BUNDLE_DIR);
}

// Keeps the order of the zones. An empty list gives a tree without children.
juce::ValueTree makeMappings (const std::vector<Mapping>& zones)
{
    juce::ValueTree mappings (Id::Mappings);

    for (const auto& zone : zones)
        mappings.appendChild (Mapping::toValueTree (zone), nullptr);

    return mappings;
}

} // namespace Orvane::Benchmarks
