#include "engine/processor/BlockMidi.h"

#include "engine/sampler/DemoMidiPlayer.h"

namespace Orvane
{
namespace
{

/** Room for some seven thousand events in a block. */
constexpr size_t reservedBytes = 64 * 1024;

constexpr int longestChannelMessage = 3;
constexpr int numChannels = 16;
constexpr int allChannels = 0xffff;

/** Where the keyboard state is told to put its own events, which tells them from the others. */
constexpr int screenPosition = 1;

} // namespace

BlockMidi::BlockMidi()
{
    events.ensureSize (reservedBytes);
    keyboardEvents.ensureSize (reservedBytes);
}

juce::MidiBuffer& BlockMidi::collect (const juce::MidiBuffer& fromHost, DemoMidiPlayer* demoPlayer, int numSamples)
{
    events.clear();

    // The instrument has no use for system exclusive data, and a MidiMessage would allocate for it.
    for (const auto event : fromHost)
        if (event.numBytes <= longestChannelMessage)
            events.addEvent (event.data, event.numBytes, event.samplePosition);

    if (demoPlayer != nullptr)
        demoPlayer->renderNextBlock (events, numSamples);

    showOnKeyboard();
    addScreenNotes (std::max (0, numSamples - 1));
    return events;
}

void BlockMidi::showOnKeyboard()
{
    keyboardEvents.clear();

    for (const auto event : events)
    {
        const auto message = event.getMessage();

        // The engine silences every channel, whichever asks.
        if (message.isAllNotesOff() || message.isAllSoundOff())
            for (int channel = 1; channel <= numChannels; ++channel)
                keyboardEvents.addEvent (juce::MidiMessage::allNotesOff (channel), 0);
        else if (message.isNoteOnOrOff())
            keyboardEvents.addEvent (message, 0);
    }

    keyboardState.processNextMidiBuffer (keyboardEvents, screenPosition, 1, true);
}

/** Every note that was started on the screen ends exactly once, and no other does: a closing editor releases all
    the keys that it shows, also those that the host holds.
*/
void BlockMidi::addScreenNotes (int samplePosition)
{
    for (const auto event : keyboardEvents)
        if (event.samplePosition == screenPosition)
            addScreenNote (event.getMessage(), samplePosition);

    if (heldOnScreen.none())
        return;

    // Once a note-off from the host has lifted a key, the keyboard state ignores the mouse's.
    for (int note = 0; note < static_cast<int> (heldOnScreen.size()); ++note)
        if (! keyboardState.isNoteOnForChannels (allChannels, note))
            addScreenNote (juce::MidiMessage::noteOff (1, note), samplePosition);
}

void BlockMidi::addScreenNote (const juce::MidiMessage& message, int samplePosition)
{
    const auto note = static_cast<size_t> (message.getNoteNumber());

    if (heldOnScreen[note] != message.isNoteOn())
    {
        heldOnScreen.flip (note);
        events.addEvent (message, samplePosition);
    }
}

} // namespace Orvane
