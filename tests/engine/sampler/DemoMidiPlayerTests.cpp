/*
 * Loads a small MIDI file into a DemoMidiPlayer and compares what it emits in blocks of 10 ms with
 * short strings such as "61@240". The fixture starts the player in its constructor, so a test
 * begins at the first block of a pass. Blocks have to be asked for in order, since each one moves
 * the player on.
 */
#include "engine/sampler/DemoMidiPlayer.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

/** A file with one track for each time, in milliseconds. Their notes count up from 60. */
juce::File writeMidiFile (std::initializer_list<int> times)
{
    juce::MidiFile file;
    // At MIDI's default tempo a quarter note lasts 500 ms, so 500 ticks make one tick a
    // millisecond.
    file.setTicksPerQuarterNote (500);

    for (const auto time : times)
    {
        juce::MidiMessageSequence track;
        // The track is not yet added when it is counted, so the first note is 60.
        track.addEvent (juce::MidiMessage::noteOn (1, 60 + file.getNumTracks(), 1.0f), time);
        file.addTrack (track);
    }

    juce::MemoryOutputStream bytes;
    file.writeTo (bytes);
    return writeBinaryFile (scratch ("demo.mid"), bytes.getMemoryBlock());
}

class DemoMidiPlayerTest : public testing::Test
{
protected:
    DemoMidiPlayerTest()
    {
        player.setSampleRate (48000.0);
        EXPECT_TRUE (player.loadFile (writeMidiFile ({ 25, 5, 40 })));
        player.start();
    }

    /** The next 10 ms, as each message's note or controller number and its sample position. */
    juce::String nextBlock()
    {
        juce::MidiBuffer midi;
        player.renderNextBlock (midi, 480);
        juce::StringArray events;

        for (const auto event : midi)
            events.add (juce::String (event.data[1]) + "@" + juce::String (event.samplePosition));

        return events.joinIntoString (" ");
    }

    void expectBlocks (std::initializer_list<const char*> blocks)
    {
        for (const auto* block : blocks)
            EXPECT_EQ (nextBlock(), block);
    }

    // Times 25, 5 and 40 give notes 60, 61 and 62. At 48 kHz, 5 ms is sample 240 of the first
    // block and 25 ms is sample 240 of the third. Note 62 stands at the last time stamp, so the
    // pass ends before it, with controllers 123 and 120 on the block's last sample.
    void expectOnePass() { expectBlocks ({ "61@240", "", "60@240 123@479 120@479" }); }
    void expectStop() { expectBlocks ({ "123@0 120@0", "", "", "" }); }

    DemoMidiPlayer player;
};

TEST_F (DemoMidiPlayerTest, PlaysAllButTheLastTimeStampAndLoopsUntilSwitchedOff)
{
    player.setLooping (true);
    expectOnePass();
    // The next pass is still played to its end.
    player.setLooping (false);
    expectOnePass();
    expectBlocks ({ "", "", "" });
}

TEST_F (DemoMidiPlayerTest, StopSilencesTheNextBlockAndStartBeginsAfresh)
{
    nextBlock();
    player.stop();
    expectStop();
    player.start();
    expectOnePass();
}

TEST_F (DemoMidiPlayerTest, AFailedLoadStopsAndKeepsTheOldSequence)
{
    // The last file is valid MIDI, but both notes share one time stamp, so nothing comes before
    // the last.
    for (const auto& file :
         { scratch ("missing.mid"), writeTextFile (scratch ("text.mid"), "text"), writeMidiFile ({ 0, 0 }) })
    {
        // Without this the player would already be stopped from the round before, and expectStop()
        // would find no controllers.
        player.start();
        EXPECT_FALSE (player.loadFile (file));
        expectStop();
    }

    player.start();
    expectOnePass();
}

} // namespace
} // namespace Orvane::Testing
