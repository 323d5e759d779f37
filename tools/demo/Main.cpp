/*
 * A command-line tool that builds the demo instrument's folder and an expansion pack for it.
 * main() resolves two paths, has replaceFolder() run writeInstrument() on a fresh folder, and then
 * calls writePack(). Both get their sounds written by writeSound(), and the instrument adds the
 * face, the phrases and a description that holds them together. Errors arrive as exceptions and
 * end in one message and an exit code.
 */
#include "Arguments.h"
#include "Face.h"
#include "Instrument.h"
#include "model/files/BlobFileCodec.h"
#include "model/files/SafeFiles.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"
#include "packs/ExpansionPackArchive.h"
#include "packs/ExpansionPackExport.h"
#include "Phrases.h"
#include "Sounds.h"

#include <iostream>

namespace Orvane::Demo
{
namespace
{

constexpr auto instrumentName = "Orvane";
constexpr auto packName = "Nocturne";

juce::MemoryBlock encodePng (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

juce::ValueTree writePhrases (const juce::File& folder)
{
    juce::ValueTree list (Id::DemoMidis);
    require (folder.createDirectory().wasOk(), folder);

    for (const auto& phrase : makePhrases())
    {
        // The number of entries so far is the rank, 0 to 3, so the ids sort in the order of
        // makePhrases().
        const DemoMidi demo { makeId (phrase.name, list.getNumChildren()), phrase.name, {} };
        const auto file = folder.getChildFile (DemoMidiLibrary::getStoredFileName (demo.id));

        require (SafeFiles::write (file, [&] (juce::OutputStream& stream) { return phrase.midi.writeTo (stream); }),
                 file);
        // The entry is added after its file is written, so the list names no phrase that failed.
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
        // The content is PNG data under another extension. The name is the one in the layout, less
        // its ".png".
        const auto file = folder.getChildFile (name + ".oimg");
        require (BlobFileCodec::writeBytes (png.getData(), png.getSize(), file), file);
    }

    return face->getLayout().toValueTree();
}

void writeInstrument (const juce::File& root)
{
    for (const auto& sound : makeFactorySounds())
        writeSound (sound, root);

    // The braces are evaluated from left to right, so images and phrases are on disk before the
    // description that refers to them is written below.
    const juce::ValueTree description (
        Id::Instrument,
        { { Id::name, instrumentName }, { Id::manufacturer, Product::manufacturer }, { Id::samplesEncrypted, true } },
        { makeParameters ({}), writeFace (root.getChildFile ("Assets")), writePhrases (root.getChildFile ("Midi")) });

    const auto file = root.getChildFile (ProjectStore::bundleBlobFileName);
    require (BlobFileCodec::writeXml (*description.createXml(), file), file);
}

void writePack (const juce::File& archive)
{
    // The pack is put together in a folder beside the archive, such as
    // "Nocturne.orvanepack.contents", which goes once it is zipped.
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
    // The && keeps the order and stops at the first failure. Zipping has to come last, as it packs
    // the folder as it stands, with cover, manifest and sounds.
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

    // A relative path starts from the working directory, and an absolute one is taken as it is.
    const auto fileAt = [&] (int argument)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (arguments[argument]); };

    try
    {
        // The instrument is in place before the pack is begun, so a pack that fails leaves the new
        // instrument there.
        Orvane::Demo::replaceFolder (fileAt (0), Orvane::Demo::writeInstrument);
        Orvane::Demo::writePack (fileAt (1));
        return 0;
    }
    catch (const std::exception& failure)
    {
        // Exit code 1 means that the build failed, and 2 that the arguments were wrong.
        std::cerr << "orvane-demo: " << failure.what() << std::endl;
        return 1;
    }
}
