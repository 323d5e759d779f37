/*
 * Checks what a project takes along when it is saved and what a store accepts when it loads one. A
 * save writes the project file and, next to it, folders for presets, samples and MIDI. The tests
 * delete, damage or block one of these, then load the result, often in a fresh store, to see which
 * copy counts. Failures have to leave the file, the name, the marks and an open pack session as
 * they were.
 */
#include "support/AuthoringFixture.h"

namespace Orvane::Testing
{
namespace
{

// Writes each callback as a word into one string, so that a single comparison checks both how many
// came and in which order.
struct EventLog : ProjectStore::Listener
{
    void projectChanged() override { text << "changed "; }
    void projectSaved (const juce::File&) override { text << "saved "; }
    void projectLoaded (const juce::File&) override { text << "loaded "; }

    juce::String text;
};

} // namespace

using ProjectFiles = AuthoringFixture;

TEST_F (ProjectFiles, SavingUnderANewNameTakesEverythingAlong)
{
    // One preset is a blob, one relies on the project's samples, and one sample belongs to no preset.
    const auto lead = active ("Lead.orvanepreset");
    ASSERT_TRUE (PresetLibrary::savePreset (*PresetLibrary::tryLoadPreset (lead), active ("Lead.opst")));
    // The samples have to be in the project's folder before Lead's own folder is deleted, because
    // afterwards nothing else could supply them.
    ASSERT_TRUE (store->copyAllPresetSamplesToProject() && lead.deleteFile() && active ("Lead").deleteRecursively());
    const auto spare = store->getSamplePool().addSample ("Spare", {}, constant (0.5, 8), 44100.0);

    // The literal's closing zero belongs to the data: the track states a length of four bytes,
    // three are written out, and sizeof counts the zero as the fourth.
    const char midi[] = "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xff\x2f";
    const auto demo = store->getDemoMidiLibrary().importFile (
        writeBinaryFile (scratch ("song/Tune.mid"), { midi, sizeof (midi) }), store->getMidiFolder());

    ASSERT_TRUE (demo && store->saveProjectAs (scratch ("copy/Copy.orvane")));
    // With the original folder gone, anything that the copy still refers to there would be missing
    // after loading.
    scratch ("song").deleteRecursively();
    loadInFreshStore (scratch ("copy/Copy.orvane"));

    EXPECT_EQ (listFolder (scratch ("copy")), "Copy.orvane, Copy.presets, Midi, Samples");
    // The project keeps the name it had; saving under another file name does not rename it.
    EXPECT_EQ (store->getName(), "Song");
    EXPECT_EQ (currentName(), "Pad");
    EXPECT_NE (store->getSamplePool().getSampleBuffer (spare), nullptr);
    EXPECT_TRUE (store->getDemoMidiLibrary().getMidiFile (*demo, {}).existsAsFile());
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");
}

TEST_F (ProjectFiles, TheSessionWinsOverTheProjectThatIsSavedOver)
{
    // These files are an hour ahead, so a choice by file time would favour them. Lead still has to
    // be overwritten, while Bass survives because the session has no preset of that name.
    for (const auto* name : { "Bass", "Lead" })
        writeTextFile (scratch ("other/Other.presets/" + juce::String (name) + ".orvanepreset"), "<Preset name=\"x\"/>")
            .setLastModificationTime (juce::Time::getCurrentTime() + juce::RelativeTime::hours (1));

    // The same preset also lies here as a blob in lower case, which must not hide or double the
    // Lead that is saved.
    ASSERT_TRUE (PresetLibrary::savePreset (store->capturePreset ("Lead"), scratch ("other/Other.presets/lead.opst")));
    mapNewSample ("Edited");
    store->markCurrentPresetModified();
    ASSERT_TRUE (store->saveProjectAs (scratch ("other/Other.orvane")));
    EXPECT_FALSE (store->isPresetModified ("Pad") || store->isDirty());

    loadInFreshStore (scratch ("other/Other.orvane"));
    EXPECT_EQ (currentName(), "Pad");
    EXPECT_EQ (playAll(), "Bass: nothing, Lead: Lead, Pad: Edited");
}

TEST_F (ProjectFiles, AFailedSaveKeepsTheFileTheNameAndTheMarks)
{
    // An empty name would show it if a failed save had already named the project after its file.
    store->setName ({});
    store->markCurrentPresetModified();

    // Each obstacle stops a different part of the save: the project file, a preset file, the
    // folder as a whole, one preset's folder, the samples or the MIDI files.
    const std::function<void()> obstacles[] {
        [] { block (scratch ("new/New.orvane")); },
        [] { block (scratch ("new/New.presets/Lead.orvanepreset")); },
        [] { writeTextFile (scratch ("new"), {}); },
        [] { writeTextFile (scratch ("new/New.presets/Pad"), {}); },
        [] { writeTextFile (scratch ("new/Samples"), {}); },
        [] { writeTextFile (scratch ("new/Midi"), {}); },
    };

    for (const auto& placeObstacle : obstacles)
    {
        placeObstacle();
        EXPECT_FALSE (store->saveProjectAs (scratch ("new/New.orvane")));
        // In the later rounds the project file's own place is free, so its absence shows that a
        // save which fails elsewhere leaves no project file behind.
        EXPECT_FALSE (scratch ("new/New.orvane").existsAsFile());
        EXPECT_TRUE (store->getProjectFile() == projectFile && store->getName().isEmpty());
        EXPECT_TRUE (store->isPresetModified ("Pad") && store->hasUnsavedWork());
        scratch ("new").deleteRecursively();
    }
}

TEST_F (ProjectFiles, ADamagedSessionFileNeverReplacesTheProjectsCopy)
{
    ASSERT_TRUE (store->saveProject());
    writeTextFile (active ("Lead.orvanepreset"), "damaged");

    // The project is saved even so, passing over the damaged preset, while
    // saveSessionPresetsToProject reports the failure. The reload then brings Lead back from the
    // project's intact copy.
    EXPECT_TRUE (store->saveProject());
    EXPECT_FALSE (store->saveSessionPresetsToProject());
    EXPECT_TRUE (store->reloadProject());
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");
}

TEST_F (ProjectFiles, LoadingAnUnreadableFileChangesNothing)
{
    ASSERT_TRUE (store->createPackWork ("Pack", scratch()) && store->enterPackSession());
    addPreset ("Packed");

    EXPECT_FALSE (store->loadProject (writeTextFile (scratch ("broken.orvane"), "<OrvaneProject")));
    EXPECT_FALSE (store->loadProject (scratch ("missing.orvane")));
    // Neither failed load ended the pack session, so the project still cannot be saved.
    EXPECT_FALSE (store->saveProject());
    EXPECT_TRUE (store->isPackSessionActive() && store->getPackWorkFolder().isDirectory());
    EXPECT_EQ (playAll(), "Packed: Packed");

    EXPECT_TRUE (store->loadProject (projectFile));
    EXPECT_FALSE (store->isPackSessionActive() || store->getPackWorkFolder().isDirectory());
}

TEST_F (ProjectFiles, AProjectWithoutPresetsHasItsOwnZonesAndInheritsNothing)
{
    ASSERT_TRUE (store->saveProject());
    store->newProject();
    EXPECT_FALSE (store->hasContent() || store->saveProject());

    mapNewSample ("Solo");
    ASSERT_TRUE (store->saveProjectAs (scratch ("plain/Plain.orvane")));
    // Loading the project with presets first gives the store something that Plain could wrongly
    // inherit.
    loadInFreshStore (projectFile);

    EventLog events;
    store->addListener (&events);
    EXPECT_TRUE (store->loadProject (scratch ("plain/Plain.orvane")));
    EXPECT_FALSE (store->isDirty());
    EXPECT_TRUE (store->saveProject());
    store->removeListener (&events);

    // There is one "changed" for both calls, and it comes after "saved", so a listener cannot
    // count on it as the first sign of a load.
    EXPECT_EQ (events.text, "loaded saved changed ");
    EXPECT_EQ (store->getName(), "Plain");
    EXPECT_EQ (store->countActivePresets(), 0);
    EXPECT_EQ (playing(), "Solo");
}

TEST_F (ProjectFiles, OnlyAnOlderProjectReadsTheLegacyFolder)
{
    addPreset ("From a pack", "Expansion");
    // The session's presets are copied to the folder called Presets, the place that older projects
    // read from.
    ASSERT_TRUE (active ({}).copyDirectoryTo (scratch ("old/Presets")));

    // The presetsLayout attribute marks a project that has a preset folder of its own, so Presets
    // is ignored although it is full.
    loadInFreshStore (writeTextFile (scratch ("old/New.orvane"), R"(<Project presetsLayout="Dedicated"/>)"));
    EXPECT_EQ (store->countActivePresets(), 0);

    // Without that attribute the older folder is read. The index 99 lies beyond the list, so the
    // first preset becomes current, and the missing name is taken from the file.
    loadInFreshStore (writeTextFile (scratch ("old/Old.orvane"), R"(<Project activePresetIndex="99"/>)"));
    EXPECT_EQ (currentName(), "Lead");
    EXPECT_EQ (store->captureProjectSnapshot (ProjectSnapshot::layoutBypassMode).state["name"].toString(), "Old");

    // Saving moves the project to its own preset folder, so it still plays once the older one is
    // gone. The Expansion preset is not taken along.
    ASSERT_TRUE (store->saveProject());
    scratch ("old/Presets").deleteRecursively();
    loadInFreshStore (scratch ("old/Old.orvane"));
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");
}

} // namespace Orvane::Testing
