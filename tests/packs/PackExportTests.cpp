/*
 * Checks exporting session presets as an expansion pack: which presets and samples go in, where
 * the audio is found, how names and ids become file names, and what a failure leaves behind. Most
 * tests export under one fixed pack name, install the resulting archive and inspect the installed
 * folder, so writing and reading are checked together. Where a test needs a preset whose audio is
 * not beside it, it writes the preset text by hand and clears the live sound, so the samples have
 * to be found on disk.
 */
#include "model/files/BlobFileCodec.h"
#include "model/files/SampleFileCodec.h"
#include "packs/ExpansionPackExport.h"
#include "support/AuthoringFixture.h"
#include "support/PackFixture.h"

namespace Orvane::Testing
{

using namespace ExpansionPackArchive;

class PackExport : public AuthoringFixture
{
protected:
    // The target has no extension; the exporter adds it, which gives the archive path below. The
    // space, colon and slash in the pack name show how it is cleaned for the installed folder.
    PackOperationResult exportPresets (const juce::StringArray& names, const juce::File& cover = {})
    {
        return exportPack (*store, names, " Keys: Vol/2", scratch ("Keys"), cover);
    }

    // Call this after a successful export, since it installs the archive written there and returns
    // the first pack found.
    juce::File installExported() const
    {
        EXPECT_TRUE (installPack (archive, "Song", false).success);
        return listInstalledPacks ("Song").getFirst();
    }

    // Writes a preset that names one sample but has no audio of its own, so an export must find
    // the file by its id or by the original path, or fail.
    void writePresetListing (const juce::String& name, const juce::String& id, const juce::File& original = {})
    {
        writeTextFile (active (name + ".orvanepreset"),
                       "<Preset><Parameters/><Mappings/><Samples><Sample name=\"Hit\" id=\"" + id + "\" originalPath=\""
                           + original.getFullPathName() + "\"/></Samples></Preset>");
    }

    juce::File leadFile() const { return active ("Lead/Samples/" + leadSample.toString() + ".wav"); }

    const juce::File archive = scratch ("Keys.orvanepack");
};

TEST_F (PackExport, WritesEachPresetAndSampleOnceWithTheLatestEdits)
{
    const auto edited = mapNewSample ("Edited");
    ASSERT_TRUE (store->savePresetAs ("Twin", {}));
    // The index parameter now points at Pad, so the live sound is what Pad exports, although Twin
    // was saved last.
    store->getParameters().setProperty (ParamId::presetIndex, 1.0, nullptr);
    const auto cover = PackFixture().addCover (1024, 512).writeFolder (scratch()).getChildFile ("cover.png");

    const auto result = exportPresets ({ "twin", "Pad", "Twin" }, cover);
    EXPECT_TRUE (result.success);
    EXPECT_EQ (result.message, "Exported 2 preset(s) to\n" + archive.getFullPathName());
    // Two presets, the one sample they share, the cover and the manifest. The name given twice
    // with different capitals counts once.
    EXPECT_EQ (juce::ZipFile (archive).getNumEntries(), 5);

    const auto pack = installExported();
    EXPECT_EQ (pack.getFileName(), "Keys_ Vol_2");
    EXPECT_EQ (getManifestPresetNames (pack).joinIntoString (" "), "Twin Pad");
    EXPECT_EQ (readInstalledManifest (pack).plugin, "Song");
    EXPECT_EQ (listFolder (pack.getChildFile ("Samples")), edited.toString() + ".osmp");
    EXPECT_TRUE (BlobFileCodec::isBlobFile (pack.getChildFile ("Presets/Pad.opst")));
    // The cover of 1024 by 512 is scaled down to a quarter, keeping its shape.
    EXPECT_TRUE (loadCoverImage (pack).getBounds() == juce::Rectangle<int> (256, 128));
    EXPECT_EQ (listFolder (scratch ("song/Song.presets")), listFolder (active ({})));
}

TEST_F (PackExport, FindsSamplesInOtherPresetsFoldersAndWhereTheyCameFrom)
{
    const juce::Uuid misfiled, imported;
    ASSERT_TRUE (scratch ("song/Samples").createDirectory());
    // The copy has a braced, upper-case name and extension, and must still be found for the plain
    // id in the preset.
    ASSERT_TRUE (
        leadFile().copyFileTo (scratch ("song/Samples/{" + misfiled.toDashedString().toUpperCase() + "}.WAV")));
    ASSERT_TRUE (leadFile().copyFileTo (scratch ("original.wav")));

    writePresetListing ("Borrowed", leadSample.toString());
    writePresetListing ("Misfiled", misfiled.toString());
    writePresetListing ("Imported", imported.toString(), scratch ("original.wav"));
    store->clearSoundContent (false);

    ASSERT_TRUE (exportPresets ({ "Borrowed", "Misfiled", "Imported" }).success);
    const auto pack = installExported();

    for (const auto& id : { leadSample, misfiled, imported })
    {
        SampleEntry entry;
        const auto file = pack.getChildFile ("Samples/" + id.toString() + ".osmp");
        ASSERT_TRUE (SampleFileCodec::readSampleFile (file, entry.info, entry.buffer));
        // The audio is a copy of Lead's in each case, but the exported file must carry the id its
        // preset lists, as that is how the installed preset finds it.
        EXPECT_TRUE (entry.info.id == id);
        EXPECT_LT (maxDifference (*entry.buffer, constant (0.25, 64, 1)), 1.0e-6);
    }
}

TEST_F (PackExport, ASampleIdNeverSteersAPath)
{
    ASSERT_TRUE (leadFile().copyFileTo (scratch ("private.wav")));
    // This id is the full path of an existing wav file without its extension. Joined to a folder
    // it would lead to that file, so the export must fail as it does for a sample that is not
    // found.
    writePresetListing ("Reads", scratch ("private").getFullPathName());
    writePresetListing ("Writes", "../..\\../1", scratch ("private.wav"));
    store->clearSoundContent (false);

    EXPECT_FALSE (exportPresets ({ "Reads" }).success);
    EXPECT_TRUE (exportPresets ({ "Writes" }).success);
    // The audio comes from the original path, and the three separators in the id become
    // underscores, so the file stays inside the Samples folder.
    EXPECT_EQ (listFolder (installExported().getChildFile ("Samples")), ".._.._.._1.osmp");
}

TEST_F (PackExport, APresetIsFoundByTheNameItWasSavedUnder)
{
    // Four characters cannot stand in a file name and each becomes an underscore. The calls below
    // get the name as typed and must reach the preset stored under the cleaned one.
    const juce::String name ("a/b:c*?");
    const auto sample = mapNewSample ("Odd");
    ASSERT_TRUE (store->savePresetAs (name, {}));
    EXPECT_EQ (currentName(), "a_b_c__");

    store->markPresetModified (name);
    EXPECT_TRUE (store->isPresetModified ("a_b_c__"));
    EXPECT_TRUE (store->exportPresetToProject (name));
    EXPECT_TRUE (scratch ("song/Song.presets/a_b_c__.orvanepreset").existsAsFile());
    EXPECT_TRUE (store->copyPresetSamplesToProject ({ name }));
    EXPECT_TRUE (scratch ("song/Samples/" + sample.toString() + ".wav").existsAsFile());

    const auto result = exportPresets ({ name });
    ASSERT_TRUE (result.success) << result.message;
    EXPECT_EQ (getManifestPresetNames (installExported()).joinIntoString (" "), "a_b_c__");

    EXPECT_TRUE (store->deleteSessionPreset (name));
    // Deleting by the typed name removes the session files, and the copy exported to the project
    // goes with them.
    EXPECT_EQ (listFolder (active ({})), "Lead, Lead.orvanepreset, Pad, Pad.orvanepreset");
    EXPECT_FALSE (scratch ("song/Song.presets/a_b_c__.orvanepreset").exists());
}

TEST_F (PackExport, AFailureSaysWhyAndKeepsTheEarlierArchive)
{
    writeTextFile (archive, "earlier");
    writeTextFile (active ("Broken.orvanepreset"), "<Preset");
    writePresetListing ("Silent", "1234");
    // Broken now sorts first, so Pad, whose sound is live, has moved to index 2.
    store->getParameters().setProperty (ParamId::presetIndex, 2.0, nullptr);
    block (scratch ("Blocked.orvanepack"));

    // Blocks the file that Pad's unsaved sample needs, so the export cannot store the latest edit
    // and must stop instead of packing the older sound.
    const auto exportUnsavable = [&]
    {
        block (active ("Pad/Samples/" + mapNewSample ("New").toString() + ".wav"));
        return exportPresets ({ "Pad" });
    };

    // A braced list is evaluated from top to bottom, so the case that blocks Pad comes last and
    // cannot disturb the others. The names show that presets are matched without regard to case
    // but reported as stored.
    const std::pair<PackOperationResult, const char*> cases[] {
        { exportPresets ({}), "Select at least one preset to export." },
        { exportPresets ({ "Lead", "Nope" }), "Preset not found: Nope" },
        { exportPresets ({ "Lead", "broken" }), "Failed to encrypt preset: Broken" },
        { exportPresets ({ "Silent" }),
          "Failed to export sample \"Hit\" for expansion pack: 1234.\n\nOpen each preset in "
          "Instrument, verify samples play, save the project, then export again." },
        { exportPresets ({ "Lead" }, projectFile), "Failed to process pack cover image." },
        { exportPack (*store, { "Lead" }, "Keys", scratch ("Blocked"), {}), "Failed to create .orvanepack archive." },
        { exportUnsavable(), "Failed to encrypt preset: Pad" },
    };

    for (const auto& [result, message] : cases)
    {
        EXPECT_FALSE (result.success) << message;
        EXPECT_EQ (result.message, message);
    }

    EXPECT_EQ (archive.loadFileAsString(), "earlier");
    // Work folders in the temporary directory must be gone after a failure too.
    EXPECT_EQ (listFolder (juce::File::getSpecialLocation (juce::File::tempDirectory)), "Orvane VST");
    // The failed exports have not touched the session: Pad still has its stored sound, not the
    // edit that could not be saved.
    EXPECT_EQ (playAll(), "Broken: unreadable, Lead: Lead, Pad: Pad, Silent: nothing");
}

} // namespace Orvane::Testing
