/*
 * Loads the built module through VST3 as a host does and checks what comes out: its description,
 * level, tuning, the timing of notes, the independence of instances, silence without an
 * instrument, and allocations during a block. Sound is judged by numbers measured from the
 * rendered audio. The programs and demo files are those in the built bundle, so the expected
 * names, counts and levels have to follow when its contents change.
 */
#include "model/files/SafeMidi.h"
#include "plugin/PluginFixture.h"
#include "support/CountingAllocator.h"
#include "support/MessageLoop.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (BuiltPlugin, ShowsTheHostWhatItIs)
{
    const Plugin plugin;
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.manufacturerName, "KQ ORVANE");
    EXPECT_EQ (description.version, "1.28");
    EXPECT_EQ (description.category, "Instrument|Synth");
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 0);

    const auto parameters = plugin.getParameters();
    // The wrapper's own parameters are already cut off here. One added or removed anywhere changes
    // the count, and one moved to either end changes a name.
    ASSERT_EQ (parameters.size(), 62);
    EXPECT_EQ (parameters.getFirst()->getName (64), "Output");
    EXPECT_EQ (parameters.getLast()->getName (64), "Bypass Autotune");

    EXPECT_EQ (plugin.getProgramNames().joinIntoString (", "),
               "Amber Keys, Aurora Pad, Glide Bass, Legato Lead, Pocket Kit, Tuned Voice");
}

TEST (BuiltPlugin, EveryProgramPlaysEveryDemoWithoutClipping)
{
    ASSERT_EQ (getDemoMidiFiles().size(), 4);

    for (const auto& program : Plugin().getProgramNames())
    {
        // One instance plays all the demos in turn, so what still rings from one adds to the level
        // of the next.
        Plugin plugin;
        plugin.start (program);

        for (const auto& file : getDemoMidiFiles())
        {
            const auto level = peak (Host::render (*plugin, SafeMidi::read (file).value(), 10.0));

            EXPECT_GT (level, 0.05) << program << ", " << file.getFileName();
            EXPECT_LT (level, 1.0) << program << ", " << file.getFileName();
        }
    }
}

TEST (BuiltPlugin, SoundsInTuneFromTheFirstBlockInMonoAndStereo)
{
    for (const auto& format : { Host::AudioFormat { 44100.0, 64, 1 }, Host::AudioFormat { 96000.0, 1024, 2 } })
    {
        Plugin plugin;
        plugin.start ("Glide Bass", format);
        const auto audio = plugin.play (64, 1.0);

        EXPECT_EQ (audio.getNumChannels(), format.numChannels);
        // Sound has to be there within the first block, 64 samples in the mono case, so an
        // instrument that is still loading when the host starts would fail.
        EXPECT_GT (peak (slice (audio, 0, format.blockSize)), 0.0);
        EXPECT_NEAR (centsBetween (measurePitch (secondHalf (audio), format.sampleRate), noteToHertz (64)), 0.0, 1.0);
    }

    EXPECT_FALSE (Host::prepare (*Plugin(), { .numChannels = 6 }));
}

TEST (BuiltPlugin, PlaysANoteInsideABlockWhereTheHostPutsIt)
{
    // Blocks of 1024, and a note in the first block, the second, and the fifteenth.
    const Host::AudioFormat format { 48000.0, 1024, 2 };

    // The autotune blends per block, so that what is heard first of a corrected voice depends on where the blocks
    // begin, by a little.
    const std::tuple<const char*, int, int> cases[] { { "Pocket Kit", 0, 0 },
                                                      { "Amber Keys", 0, 0 },
                                                      { "Tuned Voice", 576, 48 } };

    for (const auto& [program, latency, blend] : cases)
    {
        // Returns the first sample heard on either channel, or -1 if there is none. Each call
        // loads a new instance, so no earlier note or voice can shift the result.
        const auto firstSoundOfANoteAt = [&] (int sample)
        {
            Plugin plugin;
            plugin.start (program, format);

            juce::MidiMessageSequence sequence;
            // The half sample keeps the time clear of the border between two samples, where a
            // rounding error could move the note to the one before.
            sequence.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100),
                               (sample + 0.5) / format.sampleRate);
            const auto audio = Host::render (*plugin, sequence, 0.5);
            // The message loop runs here, so that a change of latency that is reported by a
            // message can arrive.
            EXPECT_TRUE (runMessageLoopUntil ([&] { return plugin->getLatencySamples() == latency; })) << program;

            // Far below the note, and above what the autotune's grains leak ahead of the middle of their spread.
            constexpr float audible = 1.0e-4f;

            for (int i = 0; i < audio.getNumSamples(); ++i)
                if (std::abs (audio.getSample (0, i)) > audible || std::abs (audio.getSample (1, i)) > audible)
                    return i;

            return -1;
        };

        const auto atTheStart = firstSoundOfANoteAt (0);
        // Also fails for the -1 of a silent render, as no latency is below 0.
        ASSERT_GE (atTheStart, latency) << program;

        for (const auto sample : { 300, 1023, 14700 })
        {
            const auto heard = firstSoundOfANoteAt (sample);
            // The start at sample 0 already holds the latency and the sound's own onset, so only
            // the note's position is added. If "Tuned Voice" is first heard at 600, a note at 300
            // has to be heard from 900 to 948; the other programs get no leeway.
            EXPECT_GE (heard, atTheStart + sample) << program << " at " << sample;
            EXPECT_LE (heard, atTheStart + sample + blend) << program << " at " << sample;
        }
    }
}

TEST (BuiltPlugin, TwoInstancesKeepOutOfEachOthersWay)
{
    Plugin alone, first, second;
    alone.start ("Amber Keys");
    first.start ("Amber Keys");
    second.start ("Aurora Pad");
    // The second instance differs in program and level and plays before each comparison, so
    // anything shared between instances would show in the first.
    second.getParameter ("Output").setValueNotifyingHost (0.2f);

    for (const auto note : { 60, 64, 67 })
    {
        EXPECT_GT (peak (second.play (note + 5)), 0.001);
        // Compared bit by bit. Both sides still hold their earlier notes, which works because both
        // have played the same ones.
        EXPECT_EQ (maxDifference (first.play (note), alone.play (note)), 0.0);
    }
}

TEST (BuiltPlugin, IsSilentWithoutItsInstrument)
{
    Plugin plugin (copyBareBundle (scratch ("Orvane.vst3")));
    plugin.start();

    EXPECT_EQ (peak (plugin.play (60)), 0.0);
    // A state saved without an instrument has to load again and leave the plug-in silent.
    plugin.restoreState (plugin.saveState());
    EXPECT_EQ (peak (plugin.play (60)), 0.0);
}

TEST (BuiltPlugin, ABlockAllocatesNothingWhileTheHostAutomates)
{
    if (! canCountAllocations())
        GTEST_SKIP();

    Plugin plugin;
    plugin.start ("Tuned Voice");

    Audio block (2, plugin->getBlockSize());
    juce::MidiBuffer midi;
    // A fixed seed gives the same values in each run, so a failing block can be found again.
    juce::Random random (1);

    const auto playAutomatedBlock = [&]
    {
        for (auto* parameter : plugin.getParameters())
            parameter->setValue (random.nextFloat());

        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 40 + random.nextInt (40), 0.8f), 0);
        // Only processBlock is counted; setting the parameters and filling the buffer may
        // allocate.
        return countAllocations ([&] { plugin->processBlock (block, midi); });
    };

    playAutomatedBlock(); // the host's own queues grow to their size

    for (int i = 0; i < 200; ++i)
        ASSERT_EQ (playAutomatedBlock(), 0) << "block " << i;
}

} // namespace Orvane::Testing
