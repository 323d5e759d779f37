/*
 * Follows programs from the list to the sound: how the bundle's, the user's and the packs' presets
 * are numbered, what loading one changes, and what happens when the list or the files change
 * underneath. Sounds are told apart by pitch, settings mostly by the master volume. On the message
 * thread a program loads at once; asked for from another thread, it waits for a posted message or
 * for prepare. The current program is tied to its preset and not merely to its number, so several
 * tests shift the numbers and check that loading and saving still meet the right one.
 */
#include "support/ProcessorFixture.h"

namespace Orvane::Testing
{

using ProcessorPrograms = ProcessorTest;

TEST_F (ProcessorPrograms, AreTheBundlesThenTheUsersThenThePacksFromTheStart)
{
    // Of these only "Mine" and "preset_3b" become programs. "preset_3" and "PRESET_" are names of
    // changed copies, while the letter after the digit makes "preset_3b" an ordinary name. "LEAD"
    // matches the bundle's Lead and is not listed twice.
    for (const auto* name : { "Mine", "preset_3", "PRESET_", "preset_3b", "LEAD" })
        writeUserPreset (name);

    installPack();

    Instance instance;
    EXPECT_EQ (instance.listPrograms(), "Bass,Lead,Mine,preset_3b,Cello");
    EXPECT_EQ (instance->getProgramName (-1), "Init");

    instance.prepare();
    // A number past the end loads the last program, here 4, while getProgramName answers an index
    // outside the list with "Init".
    instance->setCurrentProgram (1000);
    EXPECT_EQ (instance.hear(), 300);
    EXPECT_EQ (instance->getCurrentPresetName(), "Cello");

    const auto snapshot = instance->getFxPresetsSnapshot();
    EXPECT_EQ (snapshot.programIndices, juce::Array<int> (0, 1, 2, 3, 4));
    EXPECT_EQ (snapshot.isUserPreset, juce::Array<bool> (false, false, true, true, false));
    EXPECT_EQ (snapshot.currentIndex, 4);
}

TEST_F (ProcessorPrograms, ShowInTheHostAndTheEditorOnceLoaded)
{
    Instance instance;
    instance.prepare();
    auto volumeAtRefresh = 0.0f;
    // Reads the volume inside the callback, which proves that the settings are in place by the
    // time the editor is told to refresh.
    instance->stateChangedCallback = [&] { volumeAtRefresh = instance.shown (ParamId::masterVolume); };

    instance->selectProgram (1);
    EXPECT_EQ (instance.hear(), 400);
    EXPECT_EQ (instance->getCurrentProgram(), 1);
    EXPECT_EQ (instance.shown (ParamId::presetIndex), 1.0f);
    EXPECT_EQ (instance.numProgramReports, 1);
    EXPECT_EQ (volumeAtRefresh, 0.25f);
}

TEST_F (ProcessorPrograms, ThatCannotBeReadChangeNothing)
{
    // This becomes program 2, with its XML cut off inside a tag. The broken copy for program 1 is
    // merely passed over, so the bundle's own settings with volume 0.25 load.
    writeTextFile (bundle.folder.getChildFile ("Presets/Torn.orvanepreset"), "<Preset><Param");
    writeTextFile (userFile ("preset_1"), "no XML");

    Instance instance;
    instance.prepare();
    // Leaves a note sounding; the failed load must neither cut it nor change the program. The host
    // still gets one report, from which it can learn that 0 is current.
    instance.playNote (512);
    instance->setCurrentProgram (2);
    EXPECT_GT (peak (instance.render()), 0.05);
    EXPECT_EQ (instance->getCurrentProgram(), 0);
    EXPECT_EQ (instance.numProgramReports, 1);

    instance->setCurrentProgram (1);
    EXPECT_EQ (instance.get (ParamId::masterVolume), 0.25f);
}

TEST_F (ProcessorPrograms, OfTheBundleLoadWhileTheModuleFindsABundleAgain)
{
    Instance instance;
    instance.prepare();

    // Nearer to the module than the folder that the list knows.
    const auto description = bundle.folder.getChildFile (ProjectStore::bundleXmlFileName);
    writeTextFile (scratch ("Orvane.vst3/Contents/x86_64-linux/Resources").getChildFile (description.getFileName()),
                   description.loadFileAsString());
    // With the original gone, a new search from the module ends at the copy, whose folder has no
    // presets. Program 1 has to load all the same.
    ASSERT_TRUE (description.deleteFile());

    instance->setCurrentProgram (1);
    EXPECT_EQ (instance->getCurrentProgram(), 1);
    EXPECT_EQ (instance.hear(), 400);

    // Now no description is left, so the load fails and program 1 stays current.
    ASSERT_TRUE (scratch ("Orvane.vst3/Contents/x86_64-linux/Resources").deleteRecursively());
    instance->setCurrentProgram (0);
    EXPECT_EQ (instance->getCurrentProgram(), 1);
}

TEST_F (ProcessorPrograms, TakeTheSettingsOfTheUsersChangedCopy)
{
    bundle.addPreset ("Old", { bundle.addSample ({ .frequency = 500.0 }) }, { { ParamId::outputGain, 0.5 } });
    // The copy is matched to "Old" regardless of case and gives the settings, while the 500 Hz
    // sample still comes from the bundle. Its presetIndex of 0 is ignored, or the program would
    // show a wrong number.
    writeUserPreset ("oLD", R"(masterVolume="0.75" presetIndex="0")");

    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (2);
    EXPECT_EQ (instance.hear(), 500);
    EXPECT_EQ (instance.get (ParamId::masterVolume), 0.75f);
    EXPECT_EQ (instance.get (ParamId::presetIndex), 2.0f);

    writeUserPreset ("preset_2", R"(masterVolume="0.125")");
    instance->reloadCurrentProgram();
    EXPECT_EQ (instance.get (ParamId::masterVolume), 0.125f);
}

TEST_F (ProcessorPrograms, GiveEveryZoneOfAKnobsRootTheVolumeThatTheKnobShows)
{
    auto soft = bundle.addSample ({ .frequency = 200.0, .seconds = 1.0 });
    auto loud = bundle.addSample ({ .frequency = 200.0, .seconds = 1.0 });
    soft.highVelocity = 63;
    loud.lowVelocity = 64;
    // The played note uses this layer. Had it kept its own 0.25 after loading, setting the knob to
    // 0.25 would change nothing, 0 dB instead of the 12 dB expected.
    loud.volume = 0.25f;
    bundle.addPreset ("Layers", { soft, loud });
    bundle.addWidget (WidgetType::Knob, Widget::zoneVolumeParamId).zoneRootNote = 60;
    bundle.write();

    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (1);
    const auto loaded = rms (secondHalf (instance.playNote()));

    // The knob shows the soft layer's 1, and the loud layer plays at it.
    instance->setZoneVolume (60, 0.25f);
    EXPECT_NEAR (decibels (loaded / rms (secondHalf (instance.playNote()))), decibels (4.0), 0.1);
}

TEST_F (ProcessorPrograms, OfTheUserKeepTheSoundOrTakeTheBundles)
{
    writeUserPreset ("Mine", R"(masterVolume="0.75")");

    const auto hearAsFirstProgram = []
    {
        Instance instance;
        instance->ensureProjectLoaded();
        // Chosen before prepare, so the user's preset is the first program to load, with no
        // earlier sound to keep. It then takes the bundle's own zones if there are any, 600 Hz,
        // and otherwise the 200 Hz sound.
        instance.set (ParamId::presetIndex, 2.0f);
        instance.prepare();
        EXPECT_EQ (instance.get (ParamId::masterVolume), 0.75f);
        return instance.hear();
    };

    EXPECT_EQ (hearAsFirstProgram(), 200);

    bundle.zones = { bundle.addSample ({ .frequency = 600.0 }) };
    bundle.write();
    EXPECT_EQ (hearAsFirstProgram(), 600);

    Instance instance;
    instance.prepare();
    // Loaded after another program, the same preset keeps the sound that is there: 400 Hz, despite
    // the bundle's zones.
    instance->setCurrentProgram (1);
    instance->setCurrentProgram (2);
    EXPECT_EQ (instance.hear(), 400);
}

TEST_F (ProcessorPrograms, StayCurrentUnderAnotherNumberWhenTheListChanges)
{
    const auto pack = installPack();
    Instance loaded, restored;
    loaded.prepare();
    restored.prepare();
    loaded->setCurrentProgram (2);
    restored.restore (loaded.save());
    // The new user preset comes before the pack in the list, so Cello moves from 2 to 3 in both
    // instances. One has loaded it as a program, the other knows it from a saved state.
    writeUserPreset ("Mine", R"(masterVolume="0.125")");

    for (auto* instance : { &loaded, &restored })
    {
        (*instance)->markProgramListDirty();
        (*instance)->reloadCurrentProgram();
        EXPECT_EQ ((*instance)->getCurrentProgram(), 3);
        EXPECT_EQ ((*instance)->getCurrentPresetName(), "Cello");
    }

    // An edit not yet saved. Deleting "Mine" moves Cello back to 2, which must renumber it without
    // reloading its settings.
    loaded.set (ParamId::masterVolume, 0.875f);
    ASSERT_TRUE (loaded->deleteUserPreset (2));
    EXPECT_EQ (loaded.hear(), 300);
    EXPECT_EQ (loaded.shown (ParamId::presetIndex), 2.0f);
    EXPECT_EQ (loaded.get (ParamId::masterVolume), 0.875f);

    restored.restore (loaded.save());
    EXPECT_EQ (restored->getCurrentProgram(), 2);
    EXPECT_TRUE (loaded->saveCurrentPreset());
    EXPECT_TRUE (pack.getSiblingFile ("UserOverrides/Strings/Cello.orvanepreset").existsAsFile());
}

TEST_F (ProcessorPrograms, ThatInheritTheNumberOfADeletedOneAreNeitherLoadedNorSavedOver)
{
    writeUserPreset ("First", R"(masterVolume="0.75")");
    writeUserPreset ("Second", R"(masterVolume="0.125")");
    const auto second = userFile ("Second").loadFileAsString();

    Instance instance;
    instance->loadProgram (2);
    // "Second" now has number 2, which the processor still holds from "First". Reloading by number
    // alone would bring in 0.125, and saving would overwrite the wrong file.
    ASSERT_TRUE (instance->deleteUserPreset (2));
    instance->reloadCurrentProgram();

    EXPECT_EQ (instance.get (ParamId::masterVolume), 0.75f);
    EXPECT_EQ (instance->getCurrentPresetName(), "this preset");
    EXPECT_FALSE (instance->saveCurrentPreset());
    EXPECT_EQ (userFile ("Second").loadFileAsString(), second);
}

TEST_F (ProcessorPrograms, AskedForOffTheMessageThreadLoadOnceAndOnlyTheLast)
{
    Instance instance;
    instance.prepare();
    auto numLoads = 0;
    instance->stateChangedCallback = [&] { ++numLoads; };

    onAnotherThread (
        [&]
        {
            for (const auto index : { 1, 0, 1 })
                instance->setCurrentProgram (index);
        });

    // Off the message thread the requests only wait, so 0 is still current. Delivery then loads
    // once, for the last request, and skips the two before it.
    EXPECT_EQ (instance->getCurrentProgram(), 0);
    deliverPostedMessages();
    EXPECT_EQ (instance->getCurrentProgram(), 1);
    EXPECT_EQ (numLoads, 1);
}

TEST_F (ProcessorPrograms, SoundInTheFirstBlockWhicheverThreadPrepared)
{
    Instance first, second;

    onAnotherThread (
        [&]
        {
            first.prepare();
            // This request is still waiting when prepare runs, so prepare has to honour it. No
            // message is delivered before the notes are played.
            second->setCurrentProgram (1);
            second.prepare();
        });

    EXPECT_GT (peak (first.playNote (512)), 0.05);
    EXPECT_EQ (second.hear(), 400);
    EXPECT_EQ (second.shown (ParamId::masterVolume), 0.25f);
}

TEST_F (ProcessorPrograms, AskedOfAProcessorThatIsGoneAreForgotten)
{
    auto numLoads = 0;

    onAnotherThread (
        [&]
        {
            // The instance dies with its request still pending. Delivering the message afterwards
            // must not reach the destroyed processor or its callback.
            Instance instance;
            instance->stateChangedCallback = [&] { ++numLoads; };
            instance->setCurrentProgram (1);
        });

    deliverPostedMessages();
    EXPECT_EQ (numLoads, 0);
}

TEST_F (ProcessorPrograms, AddedAfterTheVst3WrapperCountedThemAreReportedWithinItsRange)
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST3);
    Instance instance;
    // The type applies to processors built from here on, so it is reset at once to keep later ones
    // from being taken for VST3.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    ASSERT_EQ (instance->getNumPrograms(), 2);
    ASSERT_TRUE (instance->saveAsNewUserPreset ("Mine"));
    EXPECT_EQ (instance->getNumPrograms(), 3);
    EXPECT_EQ (instance->getSelectedProgram(), 2);
    // The wrapper counted two programs, so its numbers end at 1. The host is told 1, while
    // getSelectedProgram gives the true number, 2.
    EXPECT_EQ (instance->getCurrentProgram(), 1);
}

} // namespace Orvane::Testing
