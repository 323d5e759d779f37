/*
 * Saves, overwrites and deletes presets, then looks at the result from outside: through a new
 * Instance, the program list or the files on disk. Where a save ends up depends on the kind of
 * program: user presets and changed copies of the bundle's programs go to the user's folder, those
 * of a pack to a UserOverrides folder beside it. A save counts as successful only if the next load
 * would read it, which is why the tests put older files, folders and reserved names in its way.
 */
#include "support/ProcessorFixture.h"

namespace Orvane::Testing
{

class ProcessorPresets : public ProcessorTest
{
protected:
    /** The volume that a new instance gets from a program. */
    static float volumeOfProgram (int index)
    {
        // A second instance has none of the first one's settings, so the volume can only come from
        // what was saved.
        Instance other;
        other->loadProgram (index);
        return other.get (ParamId::masterVolume);
    }

    static juce::String listUserFiles() { return listFolder (userFile ("x").getParentDirectory()); }
};

TEST_F (ProcessorPresets, SavedAsNewKeepTheSoundAndEverySetting)
{
    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (1);
    instance.set (ParamId::playMode, 2.0f);
    instance.set (ParamId::eqMidFreq, 1234.5f);
    instance.set (ParamId::bypassDelay, 1.0f);
    instance->setDelayDivision (6);
    auto values = instance.getNormalisedValues();

    // A slash cannot be part of a file name and becomes an underscore. The new preset follows the
    // two programs of the bundle as number 2, and keeps the 400 Hz of the program it was made
    // from.
    ASSERT_TRUE (instance->saveAsNewUserPreset ("a/b"));
    EXPECT_EQ (instance.listPrograms(), "Bass,Lead,a_b");
    EXPECT_EQ (instance->getCurrentProgram(), 2);
    EXPECT_EQ (instance.hear(), 400);

    Instance other;
    other->loadProgram (2);
    // The values were captured while program 1 was current, and this instance has loaded 2. The
    // program number is the one value meant to differ, so it is set back before comparing.
    other.set (ParamId::presetIndex, 1.0f);
    EXPECT_EQ (other.getNormalisedValues(), values);
    EXPECT_EQ (other->getDelayDivision(), 6);

    const auto preset = PresetLibrary::tryLoadPreset (userFile ("a_b"));
    ASSERT_TRUE (preset.has_value());
    EXPECT_EQ (preset->category, "User");
    EXPECT_EQ (preset->author, "KQ ORVANE");
}

TEST_F (ProcessorPresets, ListTheSettingsInTheirOrderAndKeepTheDelayDivisionAsItCame)
{
    writeUserPreset ("Newer", R"(delaySync="1" delaySyncDiv="9")");

    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (2);
    // Properties keep the order in which they were set, so joining the names checks order as well
    // as content. Neither presetIndex nor processProfile is among them: a preset does not carry
    // its own number.
    const auto tree = instance->captureParametersTree();

    juce::StringArray names;

    for (int index = 0; index < tree.getNumProperties(); ++index)
        names.add (tree.getPropertyName (index).toString());

    EXPECT_EQ (
        names.joinIntoString (" "),
        "masterVolume masterPan tune attack decay sustain release lowPassFreq highPassFreq resonance reverbMix "
        "reverbSize delayMix delayTime delayFeedback chorusMix chorusRate phaserMix phaserRate flangerMix "
        "flangerRate saturation limiterThresh glideTime eqLow eqMid eqHigh eqLowFreq eqMidFreq eqHighFreq eqLowQ "
        "eqMidQ eqHighQ compThreshold compRatio compAttack compRelease compMakeup compMix stereoWidth "
        "autotuneKey autotuneScale autotuneMode autotuneAmount autotuneSpeed playMode "
        "bypassAdsr bypassOutput bypassReverb bypassDelay bypassChorus bypassPhaser bypassFlanger "
        "bypassSaturation bypassFilter bypassEq bypassCompressor bypassAutotune bypassStereo bypassPortamento "
        "delaySync delaySyncDiv playModeSlots");
    EXPECT_EQ (tree[ParamId::delaySyncDiv], juce::var (9));
}

TEST_F (ProcessorPresets, SavedOverAProgramAreWhatItLoadsNext)
{
    writeUserPreset ("Mine");
    const auto pack = installPack();

    Instance instance;
    instance.prepare();

    // Program 1 is the bundle's, 2 the user's and 3 the pack's. The volumes 0.0625, 0.125 and
    // 0.1875 are exact in binary, so they can be compared without a tolerance.
    for (const auto index : { 1, 2, 3 })
    {
        instance->setCurrentProgram (index);
        instance.set (ParamId::masterVolume, 0.0625f * (float) index);
        EXPECT_TRUE (instance->saveCurrentPreset());
        EXPECT_EQ (volumeOfProgram (index), 0.0625f * (float) index);
    }

    // Writes the current settings, still those of program 3, over program 0, hence 0.1875. With
    // four programs, -1 and 4 are just outside the list.
    EXPECT_TRUE (instance->savePresetToProgram (0));
    EXPECT_EQ (volumeOfProgram (0), 0.1875f);
    EXPECT_FALSE (instance->savePresetToProgram (-1));
    EXPECT_FALSE (instance->savePresetToProgram (4));

    EXPECT_TRUE (userFile ("preset_1").existsAsFile() && userFile ("Lead").existsAsFile());
    EXPECT_TRUE (pack.getSiblingFile ("UserOverrides/Strings/Cello.orvanepreset").existsAsFile());
    // The changed copies add no programs of their own.
    EXPECT_EQ (Instance().listPrograms(), "Bass,Lead,Mine,Cello");
}

TEST_F (ProcessorPresets, SavedUnderATakenNameAreNotHiddenByOlderFiles)
{
    // These older files hold 0.9 under names that the saves below reuse. If one of them still won,
    // the new instance would report 0.9 instead of 0.125.
    writeUserPreset ("preset_1", R"(masterVolume="0.9")");
    writeUserPreset ("Mine", R"(masterVolume="0.9")");
    ASSERT_TRUE (
        BlobFileCodec::writeXml (*juce::parseXML (userFile ("Mine")), userFile ("Packed").withFileExtension (".opst")));

    Instance instance;
    instance.prepare();

    // The names match regardless of case, and each save lands on the number the name already has
    // instead of adding a program.
    for (const auto& [name, index] : { std::pair ("lead", 1), { "MINE", 2 }, { "Packed", 3 } })
    {
        instance.set (ParamId::masterVolume, 0.125f);
        EXPECT_TRUE (instance->saveAsNewUserPreset (name));
        EXPECT_EQ (instance->getCurrentProgram(), index);
        EXPECT_EQ (volumeOfProgram (index), 0.125f) << name;
    }

    EXPECT_EQ (instance.listPrograms(), "Bass,Lead,Mine,Packed");
}

TEST_F (ProcessorPresets, ThatTheNextLoadWouldNotReadAreFailures)
{
    // A folder with the name of the file to be written makes the write fail. The plain file called
    // UserOverrides does the same for the pack, whose folder of that name cannot be created.
    ASSERT_TRUE (userFile ("preset_0").createDirectory());
    ASSERT_TRUE (userFile ("Blocked").createDirectory());
    writeTextFile (installPack().getSiblingFile ("UserOverrides"), "in the way");
    const auto filesBefore = listUserFiles();

    Instance instance;
    instance.prepare();
    EXPECT_FALSE (instance->saveCurrentPreset());
    EXPECT_TRUE (instance->getPresetSaveFailure().contains ("could not be written"));
    EXPECT_FALSE (instance->savePresetToProgram (2));

    // "Bass" fails because its changed copy would be preset_0, which is blocked. The reserved
    // names are recognised after trimming and in either case, even without a number behind the
    // underscore.
    const std::pair<juce::String, const char*> cases[] {
        { "Blocked", "could not be written" },
        { "Bass", "could not be written" },
        { "preset_3", "kept for the changed copies" },
        { " Preset_ ", "kept for the changed copies" },
        { juce::String::repeatedString ("x", 321), "too long to be a file name: shorten it to 242 characters" },
    };

    for (const auto& [name, reason] : cases)
    {
        EXPECT_FALSE (instance->saveAsNewUserPreset (name)) << name;
        EXPECT_TRUE (instance->getPresetSaveFailure().contains (reason)) << instance->getPresetSaveFailure();
    }

    // A failed save leaves no partial or temporary file behind, and the current program stays the
    // same.
    EXPECT_EQ (listUserFiles(), filesBefore);
    EXPECT_EQ (instance->getCurrentPresetName(), "Bass");
}

TEST_F (ProcessorPresets, CanBeDeletedOnlyIfTheyAreTheUsers)
{
    writeUserPreset ("Mine");
    installPack();

    Instance instance;

    // With the list Bass, Lead, Mine, Cello, -1 and 4 lie outside, 0 belongs to the bundle and 3
    // to the pack.
    for (const auto index : { -1, 0, 3, 4 })
        EXPECT_FALSE (instance->deleteUserPreset (index)) << index;

    EXPECT_TRUE (instance->deleteUserPreset (2));
    EXPECT_EQ (instance.listPrograms(), "Bass,Lead,Cello");
}

} // namespace Orvane::Testing
