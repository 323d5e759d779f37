/*
 * Checks how a project store moves between the open project's instrument and a pack that is edited
 * in a work folder of its own. The store tests begin with the fixture's project, whose presets are
 * Lead and Pad, enter a pack session through startPack, leave it by different routes and then
 * compare what plays under which name. Order matters throughout: a work folder has to be created
 * before its session can be entered, and what the project played has to return when the session
 * ends. Reloading the project in a fresh store shows what really reached the disk. The last test
 * needs no store and checks the repair of a pack folder's layout.
 */
#include "model/project/PackFolder.h"
#include "support/AuthoringFixture.h"
#include "support/Permissions.h"

namespace Orvane::Testing
{

class PackWork : public AuthoringFixture
{
protected:
    /** Opens a new pack and gives it two presets, none of them marked or saved to the work folder. */
    juce::File startPack()
    {
        // Entering the session sets the project's sound aside, so the pack starts silent and the
        // presets added next belong to it alone.
        EXPECT_TRUE (store->createPackWork (" Strings ", scratch()) && store->enterPackSession());
        EXPECT_EQ (playing(), "nothing");
        addPreset ("Cello");
        addPreset ("Viola");
        return store->getPackWorkFolder();
    }
};

TEST_F (PackWork, NewFoldersGetFreeNames)
{
    // A name that is taken gets the next free number, and a slash is dropped: the second Strings
    // becomes Strings 2, and Str/ings turns into Strings and therefore Strings 3. The empty name
    // falls back to Untitled Pack.
    for (const auto* name : { "Strings", "Strings", "Str/ings", "" })
        EXPECT_TRUE (store->createPackWork (name, {}));

    EXPECT_EQ (
        listFolder (ProjectStore::getPackProjectsFolder()),
        "Strings 2.orvanepackwork, Strings 3.orvanepackwork, Strings.orvanepackwork, Untitled Pack.orvanepackwork");

    // The current folder came from the empty name, so the stored name reads back empty although
    // the folder is called Untitled Pack. Starting with "unset" shows that readMeta really writes
    // the value. The plugin name is that of the open project.
    juce::String name = "unset", pluginName;
    EXPECT_TRUE (PackFolder::readMeta (store->getPackWorkFolder(), name, pluginName));
    EXPECT_EQ (name + "|" + pluginName, "|Song");

    // The projects folder holds four packs, so there is no single one to open, and a project's
    // folder is not accepted as a pack.
    EXPECT_FALSE (store->openPackWork (ProjectStore::getPackProjectsFolder()));
    EXPECT_FALSE (store->adoptPackWorkFolder (scratch ("song")));
}

TEST_F (PackWork, TheInstrumentComesBackWithItsUnsavedWork)
{
    // Lead goes into the project first, so that there is a file which the deletion during the pack
    // session could wrongly reach.
    ASSERT_TRUE (store->exportPresetToProject ("Lead"));
    mapNewSample ("Edited");
    store->markCurrentPresetModified();

    const auto folder = startPack();
    // The pack's Lead shares its name with the project's preset; deleting it may touch only the
    // session's copy.
    addPreset ("Lead");
    EXPECT_TRUE (store->deleteSessionPreset ("Lead") && store->exitPackSession (true));

    EXPECT_TRUE (scratch ("song/Song.presets/Lead.orvanepreset").exists());
    EXPECT_EQ (currentName(), "Pad");
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Edited");

    // The parent folder is enough here because it holds just one pack. Cello and Viola got there
    // through the save that exitPackSession (true) makes, and the deleted Lead is absent.
    EXPECT_TRUE (store->openPackWork (scratch()));
    EXPECT_EQ (store->getPackWorkFolder(), folder);
    EXPECT_EQ (playAll(), "Cello: Cello, Viola: Viola");
}

TEST_F (PackWork, ASoundThatNoPresetHoldsComesBackToo)
{
    // This project has a zone and a changed parameter but no preset, so no preset file could bring
    // its sound back after the session.
    const auto plainFile = scratch ("plain/Plain.orvane");
    store->newProject();
    ASSERT_TRUE (store->saveProjectAs (plainFile));
    mapNewSample ("Solo");
    store->getParameters().setProperty (ParamId::tune, 7.0, nullptr);

    startPack();
    EXPECT_TRUE (store->exitPackSession (true));
    EXPECT_EQ (playing(), "Solo");

    // Once the new pack has started, saving the project is refused, which keeps the pack's content
    // out of the project file. The save below works only because finishPackMode runs first in the
    // same expression.
    ASSERT_TRUE (store->preparePackMode() && store->startNewPack());
    EXPECT_FALSE (store->saveProject());
    startPack();
    EXPECT_TRUE (store->finishPackMode (false) && store->saveProject());

    loadInFreshStore (plainFile);
    EXPECT_EQ (playing(), "Solo");
    // A single sample shows that none of the pack's samples slipped into the saved project.
    EXPECT_EQ (store->getSamplePool().getSampleIds().size(), 1);
    EXPECT_EQ ((double) store->getParameters()[ParamId::tune], 7.0);

    // It does not follow into another project.
    startPack();
    // newProject has to discard the instrument that startPack set aside. The restore is then asked
    // for explicitly, and hearing Solo instead of nothing would mean that it was kept.
    store->newProject();
    store->restoreInstrumentSession();
    EXPECT_EQ (playing(), "nothing");
}

TEST_F (PackWork, TheBackupHoldsTheLatestEditsAndUndoesPackMode)
{
    // The edit is deliberately not marked as modified, so the backup has to capture what is
    // playing and cannot rely on the marks.
    mapNewSample ("Edited");
    ASSERT_TRUE (store->preparePackMode() && store->startNewPack());
    // This preset takes the name of the project's own Lead. Its category tells the two apart after
    // pack mode is finished.
    addPreset ("Lead", "Expansion");
    EXPECT_TRUE (store->finishPackMode (false));
    EXPECT_FALSE (store->isExpansionPreset ("Lead"));

    ASSERT_TRUE (store->preparePackMode());
    // Later is added after the preparation but before the session starts, so a backup that was
    // fixed at preparation would lose it.
    addPreset ("Later");
    const auto folder = startPack();
    EXPECT_TRUE (store->finishPackMode (false));
    // Finishing with false discards the pack's presets, so Cello and Viola never reach the work
    // folder.
    EXPECT_EQ (listFolder (folder.getChildFile ("Presets")), "");

    loadInFreshStore (projectFile);
    EXPECT_EQ (playAll(), "Later: Later, Lead: Lead, Pad: Edited");
}

TEST_F (PackWork, ANewOrLoadedProjectFirstGivesTheOpenProjectItsInstrument)
{
    // Each entry pairs the name of an edit with a way to leave. The second round continues with
    // the project as the first round saved it, so the sample in Pad has to change from "Before
    // new" to "Before load".
    const std::pair<const char*, std::function<void()>> leaves[] {
        { "Before new", [&] { store->newProject(); } },
        { "Before load", [&] { EXPECT_TRUE (store->loadProject (projectFile)); } },
    };

    for (const auto& [edit, leave] : leaves)
    {
        ASSERT_TRUE (store->preparePackMode());
        mapNewSample (edit);
        store->markCurrentPresetModified();
        startPack();
        // No exit call comes before this. Leaving has to end the session and write the edit into
        // the project that is being left, or Pad would still play its earlier sample.
        leave();
        EXPECT_FALSE (store->isPackSessionActive());

        loadInFreshStore (projectFile);
        EXPECT_EQ (playAll(), "Lead: Lead, Pad: " + juce::String (edit));
    }
}

TEST_F (PackWork, SavingElsewhereTakesEveryPreset)
{
    startPack();
    mapNewSample ("Edited");
    store->markCurrentPresetModified();

    // The target folder is no pack, so a folder named after the pack is made inside it. The
    // picture's bytes are copied as they are, under the fixed name cover.png.
    EXPECT_TRUE (store->savePackWorkAs (scratch ("song"), "Bowed", writeTextFile (scratch ("art.jpg"), "image")));
    EXPECT_EQ (store->getPackWorkFolder(), scratch ("song/Bowed.orvanepackwork"));
    EXPECT_EQ (scratch ("song/Bowed.orvanepackwork/cover.png").loadFileAsString(), "image");

    // Also once the session is over.
    EXPECT_TRUE (store->exitPackSession (false));
    EXPECT_TRUE (store->savePackWorkAs (scratch ("later/Copy.orvanepackwork"), "Copy", {}));
    EXPECT_TRUE (store->openPackWork (scratch ("later")));
    EXPECT_EQ (playAll(), "Cello: Cello, Viola: Edited");
}

TEST_F (PackWork, AFailedSaveLeavesTheSessionOpen)
{
    const auto folder = startPack();
    // The obstacle occupies the place of Viola's file, so a save into this folder cannot complete.
    const auto obstacle = block (folder.getChildFile ("Presets/Viola.orvanepreset"));
    store->markCurrentPresetModified();

    EXPECT_FALSE (store->savePackWork ("Strings", {}));
    EXPECT_FALSE (store->savePackWorkAs (writeTextFile (scratch ("file.orvanepackwork"), {}), "Other", {}));
    EXPECT_FALSE (store->exitPackSession (true));
    // The new pack's own place is free; it is refused because the work of the open session cannot
    // be saved first.
    EXPECT_FALSE (store->createPackWork ("Other", scratch()));
    EXPECT_TRUE (store->isPackSessionActive() && store->isPresetModified ("Viola"));
    EXPECT_EQ (store->getPackWorkFolder(), folder);

    obstacle.deleteRecursively();
    // None of the earlier saves succeeded, yet both presets play after reopening, so openPackWork
    // has to save the open session before it reads the folder.
    EXPECT_TRUE (store->openPackWork (folder));
    EXPECT_EQ (playAll(), "Cello: Cello, Viola: Viola");
}

#if ! JUCE_WINDOWS
TEST_F (PackWork, EverySessionFolderIsForTheUserAloneWhateverTheUmask)
{
    // Emptying the temporary folder makes the store create its folders anew, this time under the
    // umask set below.
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    ASSERT_TRUE (temporary.deleteRecursively() && temporary.createDirectory());
    // A umask of 0 removes no permission bits, so a folder made with default permissions would be
    // open to everyone. Only permissions that are set explicitly pass the check.
    const ScopedUmask openToAll (0);

    loadInFreshStore (projectFile);
    startPack();
    EXPECT_TRUE (store->exitPackSession (true));
    addPreset ("Bass");

    EXPECT_EQ (listFolder (temporary), "Orvane VST");
    EXPECT_EQ (listFoldersOpenToOthers (temporary), "");
}
#endif

TEST (PackLayout, ANestedPackMovesUpOnceItIsCopiedAndNothingElseIsRemoved)
{
    const auto outer = scratch ("A.orvanepackwork"), inner = outer.getChildFile ("B.orvanepackwork");

    for (const auto* path : { "cover.png", "pack_meta.xml", "Artwork/draft" })
        writeTextFile (outer.getChildFile (path), "outer");

    for (const auto* path : { "cover.png", "pack_meta.xml", "Presets/Cello.orvanepreset" })
        writeTextFile (inner.getChildFile (path), "inner");

    // A plain file in the place of the Presets folder keeps the nested pack from being copied up,
    // so the nested folder itself is returned and has to stay whole.
    const auto obstacle = writeTextFile (outer.getChildFile ("Presets"), {});
    EXPECT_EQ (PackFolder::normaliseLayout (outer), inner);
    EXPECT_EQ (PackFolder::normaliseLayout (inner), inner);

    obstacle.deleteFile();
    EXPECT_EQ (PackFolder::normaliseLayout (outer), outer);
    // The two files follow different rules: the outer cover stays, whereas the nested
    // pack_meta.xml replaces the outer one.
    EXPECT_EQ (outer.getChildFile ("cover.png").loadFileAsString(), "outer");
    EXPECT_EQ (outer.getChildFile ("pack_meta.xml").loadFileAsString(), "inner");

    // A folder inside a pack leads to that pack, but a folder that merely contains a pack is
    // returned unchanged.
    EXPECT_EQ (PackFolder::normaliseLayout (outer.getChildFile ("Presets")), outer);
    EXPECT_EQ (PackFolder::normaliseLayout (outer.getChildFile ("Artwork")), outer);
    EXPECT_EQ (PackFolder::normaliseLayout (scratch()), scratch());
    EXPECT_EQ (listFolder (outer), "Artwork, Presets, cover.png, pack_meta.xml");
    EXPECT_EQ (listFolder (outer.getChildFile ("Presets")), "Cello.orvanepreset");
}

} // namespace Orvane::Testing
