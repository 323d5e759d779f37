#include "Arguments.h"
#include "Face.h"
#include "model/files/BlobFileCodec.h"
#include "model/files/SafeFiles.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"
#include "model/records/ParameterIds.h"
#include "packs/ExpansionPackArchive.h"
#include "packs/ExpansionPackExport.h"
#include "Phrases.h"
#include "Sounds.h"
#include "Synthesis.h"

#include <iostream>

namespace Orvane::Demo
{
namespace
{

constexpr auto instrumentName = "Orvane";
constexpr auto packName = "Nocturne";

void require (bool written, const juce::File& file)
{
    if (! written)
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());
}

/** Songs refer to samples by id, so every build has to give the same ones. Ids sort by their rank. */
juce::Uuid makeId (const juce::String& name, int rank = 0)
{
    return juce::Uuid (juce::String::toHexString (rank).paddedLeft ('0', 16)
                       + juce::String::toHexString (name.hashCode64()).paddedLeft ('0', 16));
}

juce::MemoryBlock encodePng (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

juce::ValueTree makeParameters (const juce::NamedValueSet& changes)
{
    // The face sets the delay in note values, and the autotune's latency is only worth it for a voice.
    auto parameters = ProjectStore::createDefaultParameters();
    parameters.setProperty (ParamId::delaySync, true, nullptr);
    parameters.setProperty (ParamId::bypassAutotune, true, nullptr);

    for (const auto& change : changes)
        parameters.setProperty (change.name, change.value, nullptr);

    return parameters;
}

Sample writeSample (const Zone& zone, const juce::File& folder)
{
    Sample sample;
    sample.id = makeId (zone.name);
    sample.name = zone.name;
    sample.sampleRate = sampleRate;
    sample.length = zone.audio.getNumSamples();
    sample.isVocal = zone.isVocal;

    const auto file = folder.getChildFile (sample.id.toString() + SampleFileCodec::fileExtension);
    require (SampleFileCodec::writeSampleFile (sample, zone.audio, file), file);
    return sample;
}

/** Bundles and packs keep their sounds alike, in the folders "Presets" and "Samples". */
void writeSound (const Sound& sound, const juce::File& root)
{
    Preset preset;
    preset.name = sound.name;
    preset.author = Product::manufacturer;
    preset.category = "Bank";
    preset.parameters = makeParameters (sound.parameters);
    preset.mappings = juce::ValueTree (Id::Mappings);
    preset.samples = juce::ValueTree (Id::Samples);

    for (const auto& zone : sound.zones)
    {
        const auto sample = writeSample (zone, root.getChildFile ("Samples"));
        auto mapping = zone.mapping;
        mapping.sampleId = sample.id;

        preset.samples.appendChild (Sample::toValueTree (sample), nullptr);
        preset.mappings.appendChild (Mapping::toValueTree (mapping), nullptr);
    }

    const auto file = root.getChildFile ("Presets/" + sound.name + PresetLibrary::blobExtension);
    require (BlobFileCodec::writeXml (*Preset::toValueTree (preset).createXml(), file), file);
}

juce::ValueTree writePhrases (const juce::File& folder)
{
    juce::ValueTree list (Id::DemoMidis);
    require (folder.createDirectory().wasOk(), folder);

    for (const auto& phrase : makePhrases())
    {
        const DemoMidi demo { makeId (phrase.name, list.getNumChildren()), phrase.name, {} };
        const auto file = folder.getChildFile (DemoMidiLibrary::getStoredFileName (demo.id));

        require (SafeFiles::write (file, [&] (juce::OutputStream& stream) { return phrase.midi.writeTo (stream); }),
                 file);
        list.appendChild (DemoMidi::toValueTree (demo), nullptr);
    }

    return list;
}

juce::ValueTree writeFace (const juce::File& folder)
{
    const auto face = designFace();

    for (const auto& [name, image] : face->drawImages())
    {
        const auto png = encodePng (image);
        const auto file = folder.getChildFile (name + ".oimg");
        require (BlobFileCodec::writeBytes (png.getData(), png.getSize(), file), file);
    }

    return face->getLayout().toValueTree();
}

void writeInstrument (const juce::File& root)
{
    for (const auto& sound : makeFactorySounds())
        writeSound (sound, root);

    const juce::ValueTree description (
        Id::Instrument,
        { { Id::name, instrumentName }, { Id::manufacturer, Product::manufacturer }, { Id::samplesEncrypted, true } },
        { makeParameters ({}), writeFace (root.getChildFile ("Assets")), writePhrases (root.getChildFile ("Midi")) });

    const auto file = root.getChildFile (ProjectStore::bundleBlobFileName);
    require (BlobFileCodec::writeXml (*description.createXml(), file), file);
}

void writePack (const juce::File& archive)
{
    const auto root = archive.getSiblingFile (archive.getFileName() + ".contents");
    const PackManifest manifest { packName, instrumentName, Product::version, "cover.png",
                                  juce::Time::getCurrentTime() };
    juce::StringArray presetNames;

    for (const auto& sound : makePackSounds())
    {
        writeSound (sound, root);
        presetNames.add (sound.name);
    }

    const auto cover = encodePng (drawPackCover());
    require (SafeFiles::writeBytes (root.getChildFile (manifest.cover), cover.getData(), cover.getSize())
                 && PackManifest::writeToFolder (root, manifest, presetNames)
                 && ExpansionPackArchive::zipFolder (root, archive),
             archive);

    root.deleteRecursively();
}

} // namespace
} // namespace Orvane::Demo

int main (int argc, char** argv)
{
    const auto arguments = Orvane::getArguments (argc, argv);

    if (arguments.size() != 2)
    {
        std::cerr << "Usage: orvane-demo INSTRUMENT_FOLDER PACK_FILE" << std::endl;
        return 2;
    }

    const auto fileAt = [&] (int argument)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (arguments[argument]); };

    try
    {
        Orvane::Demo::writeInstrument (fileAt (0));
        Orvane::Demo::writePack (fileAt (1));
        return 0;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "orvane-demo: " << failure.what() << std::endl;
        return 1;
    }
}
