#include "support/ProcessorFixture.h"

#if ! JUCE_WINDOWS
    #include <sys/stat.h>

namespace Orvane::Testing
{
namespace
{

using UnreadableFiles = ProcessorTest;

/** What takes a file's place, where a user unpacked something by hand: a pipe with nothing at its other end, which
    a reader waits on for ever, or a link to a device that a reader never reaches the end of.
*/
struct StandIn
{
    const char* name;
    bool (*make) (const juce::File& file);

    bool put (const juce::File& file) const
    {
        return file.deleteFile() && file.getParentDirectory().createDirectory() && make (file);
    }
};

const StandIn standIns[] {
    { "pipe", [] (const juce::File& file) { return mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0; } },
    { "endless device",
      [] (const juce::File& file) { return juce::File ("/dev/zero").createSymbolicLink (file, true); } },
};

/** The container file of the bundle's first sample. */
juce::File getFirstSampleFile (const BundleFixture& bundle)
{
    const auto id = bundle.samples.getChild (0)[Id::id].toString();
    return bundle.folder.getChildFile ("Samples").getChildFile (id + SampleFileCodec::fileExtension);
}

} // namespace

TEST_F (UnreadableFiles, AsASampleOfTheBundleLeaveItsZonesSilent)
{
    for (const auto& standIn : standIns)
    {
        ASSERT_TRUE (standIn.put (getFirstSampleFile (bundle)));

        // Must come after put(), as the bundle's samples may be read as early as construction.
        Instance instance;
        instance.prepare();
        EXPECT_EQ (instance.hear(), 0) << standIn.name;
        EXPECT_EQ (instance->getCurrentProgram(), 0) << standIn.name;

        // Program 1 still sounds, so one unreadable sample does not cost the rest of the bundle.
        instance->setCurrentProgram (1);
        EXPECT_EQ (instance.hear(), 400) << standIn.name;
    }
}

TEST_F (UnreadableFiles, AsAChangedCopyChangeNothing)
{
    for (const auto& standIn : standIns)
    {
        ASSERT_TRUE (standIn.put (userFile ("preset_0")));

        Instance instance;
        instance.prepare();
        EXPECT_EQ (instance.get (ParamId::masterVolume), 0.5f) << standIn.name;
        EXPECT_EQ (instance.hear(), 200) << standIn.name;
    }
}

TEST_F (UnreadableFiles, AsDemosAreLeftOut)
{
    const auto midi = bundle.folder.getChildFile ("Midi");
    writeMidiFile (midi.getChildFile ("Tune.mid"));

    for (const auto& standIn : standIns)
    {
        ASSERT_TRUE (standIn.put (midi.getChildFile ("Other.mid")));

        Instance instance;
        instance.prepare();
        EXPECT_EQ (instance->getDemoMidiNames(), juce::StringArray ("Tune")) << standIn.name;
    }

    // A demo that the bundle lists plays nothing.
    bundle.addDemoMidi ("Listed");
    // The instance below reads the bundle from disk, so the added demo has to be written before
    // that.
    bundle.write();
    // The stored name comes from the demo's id, not from "Listed". The pipe alone is tried here.
    ASSERT_TRUE (standIns[0].put (midi.getChildFile (
        DemoMidiLibrary::getStoredFileName (juce::Uuid (bundle.demoMidis.getChild (0)[Id::id].toString())))));

    Instance instance;
    instance.prepare();
    // Being listed does not depend on the file being readable, unlike the loose files above.
    ASSERT_EQ (instance->getDemoMidiNames(), juce::StringArray ("Listed"));
    instance->loadMidiDemo (0);
    EXPECT_EQ (peak (instance.render()), 0.0);
}

TEST_F (UnreadableFiles, AsAPacksManifestLeaveItsPresetsListed)
{
    const auto pack = installPack();

    for (const auto& standIn : standIns)
    {
        ASSERT_TRUE (standIn.put (pack.getChildFile ("manifest.xml")));

        Instance instance;
        EXPECT_EQ (instance.listPrograms(), "Bass,Lead,Cello") << standIn.name;
    }
}

TEST_F (UnreadableFiles, AsAUserPresetLoadNothingAndHoldUpNothing)
{
    for (const auto& standIn : standIns)
    {
        ASSERT_TRUE (standIn.put (userFile ("Mine")));

        Instance instance;
        instance.prepare();
        // The preset is listed although its content cannot be read; the failure comes with
        // choosing it.
        ASSERT_EQ (instance.listPrograms(), "Bass,Lead,Mine");

        // Index 2 is "Mine". The choice fails, so the current program remains 0, and saving and
        // changing programs must still work afterwards.
        instance->setCurrentProgram (2);
        EXPECT_EQ (instance->getCurrentProgram(), 0) << standIn.name;
        EXPECT_GT (instance.save().getSize(), 0u) << standIn.name;

        instance->setCurrentProgram (1);
        EXPECT_EQ (instance.hear(), 400) << standIn.name;
    }
}

TEST_F (UnreadableFiles, AsAPackSampleLeaveARestoredSongSilentThere)
{
    const auto pack = installPack();
    Instance original;
    original->loadProgram (2);
    // Saved while the pack's sample is still readable, so the state refers to a sample that the
    // loop then takes away.
    const auto state = original.save();
    const auto wavFiles = pack.findChildFiles (juce::File::findFiles, true, "*.wav");
    ASSERT_EQ (wavFiles.size(), 1);

    for (const auto& standIn : standIns)
    {
        ASSERT_TRUE (standIn.put (wavFiles[0]));

        Instance restored;
        restored.restore (state);
        EXPECT_EQ (restored.hear(), 0) << standIn.name;
        // Saving again gives the same state, so a song opened while its sample is unreadable does
        // not lose its reference to it.
        EXPECT_EQ (restored.save(), state) << standIn.name;
    }
}

} // namespace Orvane::Testing
#endif
