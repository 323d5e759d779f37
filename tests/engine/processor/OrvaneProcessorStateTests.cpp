/*
 * Saves a processor, restores the state into the same or another instance, and compares bytes,
 * parameter values and sound. The usual path is to save, disturb something, restore, and expect a
 * second save to give the same bytes; the pitch of a note then tells which instrument is playing.
 * Two helpers unpack a saved block, edit its tree and pack it again, so that a test can take parts
 * out or add some. The later tests also change the bundle or a pack on disk and choose the moment
 * at which a running instance takes notice.
 */
#include "support/ProcessorFixture.h"

namespace Orvane::Testing
{
namespace
{

using ProcessorState = ProcessorTest;

// Frames text as JUCE's getXmlFromBinary reads it: four magic bytes, the length as a little-endian
// int, then the UTF-8 text and a closing zero. The length leaves that zero out, so "<A/>" gives 4
// + 4 + 4 + 1 = 13 bytes and a length of 4.
juce::MemoryBlock toStateBlock (const juce::String& text)
{
    juce::MemoryOutputStream block;
    block << "VC2!";
    block.writeInt ((int) text.getNumBytesAsUTF8());
    block.writeString (text);
    return block.getMemoryBlock();
}

// The change gets the root of the tree by reference and edits it in place. The state must hold
// readable XML, because the parsed result is dereferenced at once.
template <typename Change>
juce::MemoryBlock changeState (const juce::MemoryBlock& state, Change&& change)
{
    auto tree =
        juce::ValueTree::fromXml (*juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()));
    change (tree);
    return toStateBlock (tree.toXmlString());
}

} // namespace

TEST_F (ProcessorState, BringsBackTheProgramItsAudioAndItsBytes)
{
    writeUserPreset ("Mine", R"(masterVolume="0.9" tune="10")");
    installPack();
    bundle.addDemoMidi ("Demo");
    bundle.write();

    for (const auto program : { 0, 1, 3, 2 })
    {
        Instance original;
        original.prepare();
        // Program 2 is approached from 3 and the others from 0, so that the saves of 1, 2 and 3
        // follow a real change of program.
        original->setCurrentProgram (program == 2 ? 3 : 0);
        original->setCurrentProgram (program);
        const auto state = original.save();

        Instance restored;
        // The state arrives before the instance is prepared, and the preparation that follows must
        // not load anything over it.
        restored.restore (state);
        restored.prepare();
        EXPECT_EQ (restored->getCurrentProgram(), program);
        EXPECT_EQ (restored.save(), state) << program;

        const auto audio = original.playNote();
        EXPECT_GT (peak (audio), 0.05);
        EXPECT_EQ (maxDifference (restored.playNote(), audio), 0.0) << program;
    }
}

TEST_F (ProcessorState, GivesEveryParameterBackToTheLastBit)
{
    Instance instance;
    auto state = instance.save();
    instance.restore (state);
    EXPECT_EQ (instance.save(), state);

    instance.prepare();
    juce::Random random (3);

    for (int round = 0; round < 40; ++round)
    {
        instance.randomiseParameters (random);
        const auto values = instance.getNormalisedValues();
        const auto playMode = instance.get (ParamId::playMode);
        state = instance.save();

        // Moves the parameters away from the saved values first; otherwise a restore that did
        // nothing would pass.
        instance.randomiseParameters (random);
        instance.restore (state);
        ASSERT_EQ (instance.getNormalisedValues(), values);
        ASSERT_EQ (instance.save(), state);
        ASSERT_EQ (instance.shown (ParamId::playMode), playMode);
        ASSERT_EQ (instance->getCurrentProgram(), 0);
    }
}

TEST_F (ProcessorState, ThatIsDamagedOrEmptyChangesNothing)
{
    Instance instance;
    instance.prepare();
    const auto good = instance.save();

    // In order: no bytes at all; a header whose length reads 0x7fffffff with three bytes behind
    // it; a real state cut in half, so that its length promises more than is there; a well-framed
    // block without samples that would turn the volume to 0; and 200000 nested tags left open,
    // which would take a recursive parser as many levels down.
    const juce::MemoryBlock cases[] {
        {},
        { "VC2!\xff\xff\xff\x7f<\xff\xf0", 11 },
        { good.getData(), good.getSize() / 2 },
        toStateBlock (R"(<OrvaneProject><Parameters masterVolume="0"/><Mappings/><Samples/></OrvaneProject>)"),
        toStateBlock (juce::String::repeatedString ("<Mappings>", 200000)),
    };

    for (const auto& state : cases)
    {
        instance.restore (state);
        EXPECT_EQ (instance.save(), good);
    }

    EXPECT_EQ (instance.hear(), 200);
}

TEST_F (ProcessorState, OutlivesALoadThatWasStillWaiting)
{
    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (1);
    instance.set (ParamId::masterVolume, 0.875f);
    const auto state = instance.save();

    auto numRefreshes = 0;
    instance->stateChangedCallback = [&] { ++numRefreshes; };

    // The program change is asked for off the message thread and still waits when the state
    // arrives. Delivering the messages later must not let program 0 replace the restored program 1
    // and its volume, and the refresh is expected once for both calls.
    onAnotherThread (
        [&]
        {
            instance->setCurrentProgram (0);
            instance.restore (state);
        });

    deliverPostedMessages();
    instance.prepare();
    EXPECT_EQ (instance.save(), state);
    EXPECT_EQ (numRefreshes, 1);
}

TEST_F (ProcessorState, WithoutAProgramGetsTheFirstOnlyIfItHasNoSoundOfItsOwn)
{
    Instance original;
    const auto blank = original.save();
    original->loadProgram (1);

    const auto forgetProgram = [] (juce::ValueTree& tree)
    { tree.getChildWithName (Id::Parameters).setProperty (ParamId::presetIndex, -1, nullptr); };

    // The blank state comes from an instance that was neither prepared nor given a program, so it
    // falls back to program 0 at 200 Hz. The other one has lost only its index and still carries
    // the samples of program 1, so it must stay at 400 Hz.
    for (const auto& [state, pitch] : { std::pair (blank, 200), { changeState (original.save(), forgetProgram), 400 } })
    {
        Instance restored;
        restored.restore (state);
        restored.prepare();
        EXPECT_EQ (restored.hear(), pitch);
    }
}

TEST_F (ProcessorState, ASongWhosePackIsMissingLosesNothingAndSoundsOnceThatIsInstalled)
{
    const auto pack = installPack();
    Instance original;
    original->loadProgram (2);
    original.set (ParamId::masterVolume, 0.875f);
    const auto state = original.save();
    ASSERT_TRUE (pack.moveFileTo (scratch ("elsewhere")));

    Instance restored;
    restored.restore (state);
    restored.prepare();
    restored->followPackChanges();
    EXPECT_EQ (restored.hear(), 0);
    // A host may save the song while the pack is away, so the state has to keep its references to
    // samples that cannot be found.
    EXPECT_EQ (restored.save(), state);

    ASSERT_TRUE (scratch ("elsewhere").moveFileTo (pack));
    restored->followPackChanges();
    EXPECT_EQ (restored.hear(), 300);
    EXPECT_EQ (restored.save(), state);
}

TEST_F (ProcessorState, GainsFromAPackOnlySamplesThatItLacksWhileItsNotesSound)
{
    Sample impostor, missing;
    impostor.id = juce::Uuid (bundle.samples.getChild (0)[Id::id].toString());
    impostor.length = 44100;

    // Adds a sample without audio and a zone for it on key 90 alone, which gives the pack
    // something to fill in while the other zones play.
    const auto lackOneMore = [&] (juce::ValueTree& tree)
    {
        tree.getChildWithName (Id::Samples).appendChild (Sample::toValueTree (missing), nullptr);
        tree.getChildWithName (Id::Mappings)
            .appendChild (
                Mapping::toValueTree ({ .sampleId = missing.id, .rootNote = 90, .lowNote = 90, .highNote = 90 }),
                nullptr);
    };

    Instance original;
    original->loadProgram (0);
    Instance restored;
    restored.restore (changeState (original.save(), lackOneMore));
    restored.prepare();
    restored.render ({ Instance::noteOn() }, 4096);

    // The file is named for the missing sample, but its header says that it is the sounding one.
    const auto pack = installPack();
    ASSERT_TRUE (SampleFileCodec::writeSampleFile (impostor, Sine { .frequency = 500.0, .seconds = 1.0 }.render(),
                                                   pack.getChildFile ("Samples/" + missing.id.toString() + ".osmp")));
    restored->followPackChanges();

    // No note is sent here, so this measures the one struck before the pack came. Taking the 500
    // Hz file under the id in its header could change this note or the next.
    EXPECT_EQ (juce::roundToInt (measurePitch (restored.render ({}, 8192), Instance::sampleRate)), 200);
    EXPECT_EQ (restored.hear(), 200);
}

TEST_F (ProcessorState, IsCompletedFromTheBundleAndHeedsTheBanOnWavFiles)
{
    bundle.addWidget (WidgetType::Knob, "outputGain");
    bundle.write();
    installPack();
    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (2);
    const auto state = instance.save();

    Instance restored;
    restored.prepare();
    // Empties the layout and the samples but leaves both elements and the mappings in place, so
    // the restore has to fill them in again.
    restored.restore (changeState (state,
                                   [] (juce::ValueTree& tree)
                                   {
                                       tree.getChildWithName (Id::UILayout).removeAllChildren (nullptr);
                                       tree.getChildWithName (Id::Samples).removeAllChildren (nullptr);
                                   }));
    // An absent widget becomes a default one here, so it shows as a mismatch and the test goes on.
    EXPECT_EQ (restored->getWidget (2).value_or (Widget()).paramId, "masterVolume");
    EXPECT_EQ (restored.hear(), 300);

    // The same state with one property added must fall from 300 Hz to silence, so the samples of
    // the restore before it may not linger.
    restored.restore (
        changeState (state, [] (juce::ValueTree& tree) { tree.setProperty (Id::samplesEncrypted, true, nullptr); }));
    EXPECT_EQ (restored.hear(), 0);
}

TEST_F (ProcessorState, IsSavedWithoutReloadingABundleThatHasNeitherNameNorWidgets)
{
    bundle.name = {};
    bundle.layout.clearWidgets();
    bundle.write();

    Instance instance;
    instance.prepare();
    instance.set (ParamId::masterVolume, 0.125f);
    instance.playNote (512);

    // The knob appears on disk after the bundle was loaded. If an empty name and layout counted as
    // "not loaded yet", the save would read the bundle again and the knob would show.
    bundle.addWidget (WidgetType::Knob, "masterVolume");
    bundle.write();
    instance.save();
    EXPECT_FALSE (instance->getWidget (0).has_value());

    // Anything else takes up the layout that has appeared, and only that.
    EXPECT_TRUE (instance->ensureProjectLoaded());
    EXPECT_TRUE (instance->getWidget (0).has_value());
    // Again no note is sent: the sound must come from the one struck before the layout changed,
    // which a reload of the samples would cut.
    EXPECT_GT (peak (instance.render()), 0.05);
    EXPECT_EQ (instance.get (ParamId::masterVolume), 0.125f);
}

} // namespace Orvane::Testing
