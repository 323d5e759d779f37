/*
 * Builds MIDI files from hexadecimal text and compares what SafeMidi::read returns as text. In
 * describe, an event becomes its raw bytes and its time in milliseconds, so "903c40@250" is a
 * message at a quarter of a second.
 */
#include "model/files/SafeMidi.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

/** The time format and the tracks are given as hexadecimal text. */
std::optional<juce::MidiMessageSequence> readMidi (const juce::String& timeFormat, const juce::StringArray& tracks)
{
    auto hex = "4d546864 00000006 0001" + juce::String::toHexString (tracks.size()).paddedLeft ('0', 4) + timeFormat;

    // A track's length is counted in bytes, so spaces go first and two digits make one byte.
    for (const auto& track : tracks)
        hex << "4d54726b" << juce::String::toHexString (track.removeCharacters (" ").length() / 2).paddedLeft ('0', 8)
            << track;

    juce::MemoryBlock bytes;
    bytes.loadFromHexString (hex);
    return SafeMidi::read (writeBinaryFile (scratch ("song.mid"), bytes));
}

juce::String describe (const juce::MidiMessageSequence& sequence)
{
    juce::StringArray events;

    for (const auto* event : sequence)
        events.add (juce::String::toHexString (event->message.getRawData(), event->message.getRawDataSize(), 0) + "@"
                    + juce::String (juce::roundToInt (event->message.getTimeStamp() * 1000.0)));

    return events.joinIntoString (" ");
}

} // namespace

TEST (SafeMidi, MergesTracksInSecondsAndEndsANoteBeforeItIsStruckAgain)
{
    // 100 ticks a quarter note, which takes half a second and from tick 100 on a whole one.
    const auto sequence = readMidi ("0064", { "64 ff5103 0f4240", "32 903c40 64 903c41 32 803c00" });

    ASSERT_TRUE (sequence);
    EXPECT_EQ (describe (*sequence), "903c40@250 ff0100@500 803c00@1000 903c41@1000 803c00@1500");

    // 25 frames a second, 4 ticks a frame.
    EXPECT_EQ (describe (readMidi ("e704", { "32 903c40" }).value()), "903c40@500");
}

TEST (SafeMidi, KeepsOnlyTheTimeOfBrokenAndLongEvents)
{
    const auto sequence =
        readMidi ("0064", { "00 90c840 00 ff0309 616161616161616161 00 ff5100 64 903c40 00 ff5103 01" });

    ASSERT_TRUE (sequence);
    // Events that are dropped leave "ff0100" at their time, so the sequence still lasts as long as
    // the file said.
    EXPECT_EQ (describe (*sequence), "ff0100@0 ff0100@0 ff0100@0 903c40@500 ff0100@500");
}

TEST (SafeMidi, RefusesWhatHasNoTimingOrIsNoMidiFile)
{
    EXPECT_FALSE (readMidi ("0000", { "00 903c40" }));
    EXPECT_FALSE (readMidi ("e700", { "00 903c40" }));
    EXPECT_FALSE (SafeMidi::read (writeTextFile (scratch ("text.mid"), "not a song")));
    EXPECT_FALSE (SafeMidi::read (scratch ("missing.mid")));
}

} // namespace Orvane::Testing
