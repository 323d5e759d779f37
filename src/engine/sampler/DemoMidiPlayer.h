#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace Orvane
{

/** Plays a standard MIDI file into the instrument's own MIDI stream.

    Everything but readSequence and the loop switch needs the lock that the block callback holds.
*/
class DemoMidiPlayer
{
public:
    /** All tracks in time order, stamped in seconds, without the events at the file's last time stamp.
        Empty when the file cannot be read. Any thread.
    */
    static juce::MidiMessageSequence readSequence (const juce::File& file);

    /** Ends playback and trades the player's sequence for the given one, so that the caller can free the old one
        outside the lock. An empty sequence is refused, which acts as stop.
    */
    bool swapSequence (juce::MidiMessageSequence& other) noexcept;

    /** readSequence and swapSequence in one step. */
    bool loadFile (const juce::File& file);

    void setSampleRate (double newRate) noexcept;

    /** Plays from the beginning, if anything is loaded. */
    void start() noexcept;

    /** The next block silences whatever still sounds. */
    void stop() noexcept;

    /** Goes back to the beginning. Always false. */
    bool rewind() noexcept;

    /** Any thread. */
    void setLooping (bool shouldLoop) noexcept { looping = shouldLoop; }
    bool isLooping() const noexcept { return looping; }

    /** Adds the channel messages that fall into the next block. Allocates only if the buffer has no room for them.
        Audio thread.
    */
    void renderNextBlock (juce::MidiBuffer& midi, int numSamples);

    /** Adds all-notes-off and all-sound-off. */
    static void sendAllNotesOff (juce::MidiBuffer& midi, int samplePosition);

private:
    void addEventsBefore (double endTime, juce::MidiBuffer& midi, int numSamples);

    juce::MidiMessageSequence sequence;
    double sampleRate = 44100.0;
    double position = 0.0; // seconds, at the start of the next block
    int nextEvent = 0;
    bool playing = false;
    std::atomic<bool> stopRequested { false }, looping { false };
};

} // namespace Orvane
