/*
 * Checks how the store saves, selects, resaves, imports and deletes presets, and what survives
 * when one of these fails. Tests start with Lead at index 0 and Pad at index 1, Pad being current,
 * and change the live sound by mapping a new sample. The current name joined with what is playing
 * shows the live state, while playAll gives the sound of each preset, so an edit that was or was
 * not stored can be told apart. Failures are forced by blocking a path or by leaving preset text
 * that cannot be parsed.
 */
#include "support/AuthoringFixture.h"

namespace Orvane::Testing
{

using SessionPresets = AuthoringFixture;

TEST_F (SessionPresets, SavingReplacesThePresetAndItsSamplesAndKeepsTheCategory)
{
    addPreset ("Keys: A/B", "Piano");
    const auto id = mapNewSample ("New");

    // The name is trimmed, its forbidden characters become underscores, and it matches the stored
    // preset regardless of case, so the earlier spelling stays. The empty category leaves "Piano"
    // in place.
    EXPECT_TRUE (store->savePresetAs (" keys: a/b", {}));
    EXPECT_EQ (currentName(), "Keys_ A_B");
    EXPECT_EQ (store->findActivePresetCategory ("keys_ a_b"), "Piano");
    EXPECT_EQ (ProjectStore::findSessionPresetCategory ("Lead"), "Bank");
    // A single file in the folder shows that the save replaced the stored samples and did not add
    // to them.
    EXPECT_EQ (listFolder (active ("Keys_ A_B/Samples")), id.toString() + ".wav");
    EXPECT_EQ (playAll(), "Keys_ A_B: New, Lead: Lead, Pad: Pad");
}

TEST_F (SessionPresets, AFailedSaveSaysWhy)
{
    // A file name may have 255 characters and the extension takes 13, which leaves 242, the number
    // the message gives. This length must still save.
    const auto longest = juce::String::repeatedString ("x", 255 - juce::String (".orvanepreset").length());

    EXPECT_FALSE (store->savePresetAs (juce::String::repeatedString ("x", 321), {}));
    EXPECT_EQ (store->getPresetSaveFailure(),
               "The name is too long to be a file name: shorten it to 242 characters or fewer.");

    EXPECT_TRUE (store->savePresetAs (longest, {})) << store->getPresetSaveFailure();
    // A successful save clears the message of the failed one before it.
    EXPECT_EQ (store->getPresetSaveFailure(), "");

    block (active ("Blocked.orvanepreset"));
    EXPECT_FALSE (store->savePresetAs ("Blocked", {}));
    EXPECT_TRUE (store->getPresetSaveFailure().startsWith ("The preset could not be written to "));
}

TEST_F (SessionPresets, OnlyExpansionPresetsAreSavedWithoutAProject)
{
    store->newProject();
    // Without a saved project an ordinary preset is refused, but one in the expansion category is
    // accepted, and its empty name becomes "Preset".
    EXPECT_FALSE (store->savePresetAs ("Lead", {}));
    EXPECT_EQ (store->getPresetSaveFailure(), ProjectStore::getSaveBeforePresetsMessage());
    EXPECT_TRUE (store->savePresetAs ("", "expansion"));
    EXPECT_TRUE (store->isExpansionPreset ("Preset"));

    ProjectStore::removeExpansionPresets();
    EXPECT_EQ (listFolder (active ({})), "");
}

TEST_F (SessionPresets, WithoutAProjectTheCurrentPresetIsNotResaved)
{
    store->newProject();
    addPreset ("Drum", "Expansion");
    addPreset ("Kit", "Expansion");
    mapNewSample ("Draft");
    store->markCurrentPresetModified();

    // Both calls report that nothing was resaved, yet the selection below still goes through, even
    // though it asks for a resave. The draft is dropped and ends up in neither preset.
    EXPECT_FALSE (store->settleCurrentPreset (-1));
    EXPECT_FALSE (store->resaveAllPresets());
    EXPECT_TRUE (store->selectPreset (0, nullptr, true));
    EXPECT_EQ (currentName() + playing(), "DrumDrum");
    EXPECT_EQ (playAll(), "Drum: Drum, Kit: Kit");
}

TEST_F (SessionPresets, AnUnreadableCurrentPresetIsLeftForAnotherAndNotSavedOver)
{
    const auto broken = writeTextFile (active ("Pad.orvanepreset"), "<Preset");
    mapNewSample ("Draft");

    // The stored text of the current preset cannot be parsed, so leaving it must neither fail nor
    // write the draft over that text. The user can move on and the file stays as it was.
    EXPECT_TRUE (store->selectPreset (0, nullptr, true));
    EXPECT_EQ (currentName() + playing(), "LeadLead");
    EXPECT_EQ (broken.loadFileAsString(), "<Preset");
}

TEST_F (SessionPresets, ACurrentPresetThatCannotBeResavedIsNotLeft)
{
    // Blocking the file the draft sample would be written to makes the resave fail. Here, unlike
    // with an unreadable preset, the selection is refused, because leaving would lose the draft.
    block (active ("Pad/Samples/" + mapNewSample ("Draft").toString() + ".wav"));

    EXPECT_FALSE (store->selectPreset (0, nullptr, true));
    EXPECT_EQ (currentName() + playing(), "PadDraft");
}

TEST_F (SessionPresets, AFailedSaveKeepsTheEarlierPresetAndSamples)
{
    const auto blockedSample = block (active ("Pad/Samples/" + mapNewSample ("New").toString() + ".wav"));
    EXPECT_FALSE (store->savePresetAs ("Pad", {}));
    // The block has to go before playAll, which expects Pad to sound as it did before the failed
    // save.
    blockedSample.deleteRecursively();

    block (active ("Other.orvanepreset"));
    EXPECT_FALSE (store->savePresetAs ("Other", {}));

    // The preset file could not be written, so no sample may be left behind in a folder that
    // belongs to no preset.
    EXPECT_EQ (listFolder (active ("Other/Samples")), "");
    EXPECT_EQ (currentName(), "Pad");
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");
}

TEST_F (SessionPresets, SavingKeepsTheSamplesThatAreNotLoaded)
{
    // One of two samples, then the only one, then the zones too.
    Mapping upperZone;
    upperZone.rootNote = upperZone.lowNote = 100;
    upperZone.sampleId = store->getSamplePool().addSample ("Upper", {}, constant (0.5, 8), 48000.0);
    store->getZoneMap().addOrReplaceZone (upperZone);

    // The losses run one after another on the same store. In the first, Upper has never been saved
    // and exists just in memory, while the pad sample has been taken out of the pool, so the save
    // must join the live sound with what the preset already has on disk.
    const std::function<void()> losses[] { [&] { store->getSamplePool().removeSample (padSample); },
                                           [&] { store->getSamplePool().clear(); },
                                           [&] { store->clearSoundContent (false); } };

    for (const auto& lose : losses)
    {
        lose();
        EXPECT_TRUE (store->savePresetAs ("Pad", {}));
        EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");
        // The count catches the loss of Upper, which the text from playAll does not name.
        EXPECT_EQ (store->getSamplePool().getSampleIds().size(), 2);
    }
}

TEST_F (SessionPresets, AnUnreadablePresetIsNeitherSelectedNorSavedOver)
{
    const auto broken = writeTextFile (active ("Lead.orvanepreset"), "<Preset");

    EXPECT_FALSE (store->selectPreset (0, nullptr, true));
    // Two presets exist, so index 2 lies just past the end.
    EXPECT_FALSE (store->selectPreset (2, nullptr, false));
    EXPECT_FALSE (store->loadProgramEntry ({ ProgramEntry { broken, {}, 0 } }, 0));
    EXPECT_FALSE (store->resavePresetAt (0));
    // Asked for by index, the unreadable preset is a failure; when all are resaved it is passed
    // over and the call still succeeds.
    EXPECT_TRUE (store->resaveAllPresets());
    EXPECT_EQ (currentName() + playing(), "PadPad");

    // With an empty live sound, a save keeps what the preset on disk holds. That cannot be read
    // here, so both saves are refused, and the text and the sample beside it stay.
    store->clearSoundContent (false);
    EXPECT_FALSE (store->savePresetAs ("Lead", {}));
    EXPECT_FALSE (store->saveExpansionPresetFile (broken));
    EXPECT_EQ (broken.loadFileAsString(), "<Preset");
    EXPECT_EQ (listFolder (active ("Lead/Samples")), leadSample.toString() + ".wav");
}

TEST_F (SessionPresets, OnlyAMarkedOrLeftPresetIsResaved)
{
    mapNewSample ("Draft");
    // Marks ignore case. Lead is marked but Pad, which carries the draft, is not, so resaving the
    // modified presets leaves the draft playing and unsaved.
    store->markPresetModified ("LEAD");
    EXPECT_TRUE (store->resaveModifiedPresets());
    EXPECT_TRUE (store->refreshPresetList (0));
    EXPECT_EQ (playing(), "Draft");
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");

    mapNewSample ("Marked");
    store->markCurrentPresetModified();
    // Settling writes the marked edit into Pad, so the next selection can pass false and need not
    // resave on leaving.
    EXPECT_TRUE (store->settleCurrentPreset (-1));
    EXPECT_TRUE (store->selectPreset (0, nullptr, false));

    mapNewSample ("Left");
    // Nothing marked this edit. Passing true is what stores it in Lead on the way to Pad.
    EXPECT_TRUE (store->selectPreset (1, nullptr, true));
    EXPECT_EQ (playAll(), "Lead: Left, Pad: Marked");
}

TEST_F (SessionPresets, TheCurrentPresetStaysTheSameWhenOthersComeAndGo)
{
    ASSERT_TRUE (store->saveProject());
    writeTextFile (scratch ("more/Bass.orvanepreset"), "<Preset name=\"Bass\"/>");

    // Bass sorts ahead of Lead and moves Pad from index 1 to 2. The current preset has to follow
    // its name, not its old index.
    EXPECT_TRUE (store->importPresetsFromFolder (scratch ("more")));
    EXPECT_EQ (currentName(), "Pad");

    EXPECT_TRUE (store->deleteSessionPreset ("lead"));
    EXPECT_FALSE (store->deleteSessionPreset ("lead"));
    EXPECT_EQ (currentName(), "Pad");
    // Saving the project had copied Lead there, and deleting the preset removed that copy as well.
    EXPECT_EQ (listFolder (scratch ("song/Song.presets")), "Pad, Pad.orvanepreset");

    ASSERT_TRUE (store->selectPreset (0, nullptr, false));
    // Deleting the current preset leaves none current, and the resave after it must not bring the
    // file back.
    EXPECT_TRUE (store->deleteSessionPreset ("Bass"));
    EXPECT_TRUE (store->resaveAllPresets());
    EXPECT_EQ (currentName(), "");
    EXPECT_EQ (playAll(), "Pad: Pad");
}

TEST_F (SessionPresets, APresetFromElsewhereIsNotResavedOverOneOfTheSession)
{
    // The file carries the index of the preset that was current when it was written.
    const auto file = scratch ("Foreign.orvanepreset");
    mapNewSample ("Foreign");
    ASSERT_TRUE (PresetLibrary::savePreset (store->capturePreset ("Foreign"), file));

    // Its stored index is 1, Pad's place in the session. Were that index trusted after loading,
    // resaving would write the foreign sound into Pad.
    EXPECT_TRUE (store->loadExpansionProgramEntry ({ ProgramEntry { file, {}, -1 } }, 0));
    EXPECT_TRUE (store->resaveAllPresets());
    EXPECT_EQ (playAll(), "Lead: Lead, Pad: Pad");
}

TEST_F (SessionPresets, AnExpansionPresetFileTakesTheSettingsAndKeepsItsZones)
{
    const auto file = active ("Lead.orvanepreset");
    // The zones are cleared but the changed tune remains, so the save must take the settings from
    // memory and the zones from the file.
    store->clearSoundContent (false);
    store->getParameters().setProperty (ParamId::tune, 7.0, nullptr);

    EXPECT_FALSE (store->saveExpansionPresetFile (active ("Missing.orvanepreset")));
    EXPECT_TRUE (store->saveExpansionPresetFile (file));
    // With the parameters reset, a tune of 7 can come from nowhere but the file.
    store->resetParameters();

    EXPECT_TRUE (store->loadExpansionProgramEntry ({ ProgramEntry(), ProgramEntry { file, {}, -1 } }, 1));
    EXPECT_EQ (playing(), "Lead");
    EXPECT_EQ ((double) store->getParameters()[ParamId::tune], 7.0);
    // The index is the entry's position in the list passed in, where an empty entry stands first.
    EXPECT_EQ ((int) store->getParameters()[ParamId::expansionPresetIndex], 1);
    EXPECT_TRUE (store->isExpansionPreset ("Lead"));
}

} // namespace Orvane::Testing
