#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <bitset>

namespace Orvane
{

class DemoMidiPlayer;

/** Gathers the MIDI of a block, from the host, the demo and the on-screen keys, in storage of its own, so that the
    host's buffer never has to grow. Audio thread.
*/
class BlockMidi
{
public:
    BlockMidi();

    /** Shows every note that is played, and takes those of the on-screen keys. Any thread. */
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }

    /** The result is valid until the next call. Without a player the demo waits where it is. */
    juce::MidiBuffer& collect (const juce::MidiBuffer& fromHost, DemoMidiPlayer* demoPlayer, int numSamples);

private:
    void showOnKeyboard();
    void addScreenNotes (int samplePosition);
    void addScreenNote (const juce::MidiMessage& message, int samplePosition);

    juce::MidiKeyboardState keyboardState;
    juce::MidiBuffer events, keyboardEvents;
    std::bitset<128> heldOnScreen;
};

} // namespace Orvane
