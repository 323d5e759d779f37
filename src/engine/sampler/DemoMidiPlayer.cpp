/*
 * Steps through a loaded sequence block by block, with a position in seconds and the index of the
 * next event. A stop only leaves a request behind: the following block answers it with silencing
 * messages and goes back to the beginning. At the end of the sequence the player silences its
 * notes in the same way, then either repeats or rests.
 */
#include "engine/sampler/DemoMidiPlayer.h"

#include "engine/dsp/SampleRate.h"
#include "model/files/SafeMidi.h"

namespace Orvane
{

juce::MidiMessageSequence DemoMidiPlayer::readSequence (const juce::File& file)
{
    auto events = SafeMidi::read (file).value_or (juce::MidiMessageSequence());
    const auto endTime = events.getEndTime();

    // The end time is fixed before the loop, since it moves back as events go. Events at 0, 1.5, 2
    // and 2 seconds leave those at 0 and 1.5, and playback then ends with the one at 1.5.
    while (events.getNumEvents() > 0 && events.getEndTime() >= endTime)
        events.deleteEvent (events.getNumEvents() - 1, false);

    return events;
}

bool DemoMidiPlayer::swapSequence (juce::MidiMessageSequence& other) noexcept
{
    // This comes before the check for an empty sequence, so that a refused one ends playback too.
    stop();

    if (other.getNumEvents() == 0)
        return false;

    sequence.swapWith (other);
    rewind();
    stopRequested = false;
    return true;
}

bool DemoMidiPlayer::loadFile (const juce::File& file)
{
    auto events = readSequence (file);
    return swapSequence (events);
}

void DemoMidiPlayer::setSampleRate (double newRate) noexcept
{
    sampleRate = SampleRate::accept (newRate, sampleRate);
}

void DemoMidiPlayer::start() noexcept
{
    if (sequence.getNumEvents() == 0)
        return;

    rewind();
    stopRequested = false;
    playing = true;
}

void DemoMidiPlayer::stop() noexcept
{
    playing = false;
    stopRequested = true;
}

bool DemoMidiPlayer::rewind() noexcept
{
    position = 0.0;
    nextEvent = 0;
    return false;
}

void DemoMidiPlayer::renderNextBlock (juce::MidiBuffer& midi, int numSamples)
{
    // The exchange takes the request exactly once. This block carries the silencing messages and
    // no events.
    if (stopRequested.exchange (false))
    {
        sendAllNotesOff (midi, 0);
        rewind();
        return;
    }

    if (! playing || numSamples < 1)
        return;

    const auto blockEnd = position + numSamples / sampleRate;
    addEventsBefore (blockEnd, midi, numSamples);
    position = blockEnd;

    if (nextEvent == sequence.getNumEvents())
    {
        sendAllNotesOff (midi, numSamples - 1);
        playing = looping;
        rewind();
    }
}

void DemoMidiPlayer::addEventsBefore (double endTime, juce::MidiBuffer& midi, int numSamples)
{
    for (; nextEvent < sequence.getNumEvents() && sequence.getEventTime (nextEvent) < endTime; ++nextEvent)
    {
        const auto& message = sequence.getEventPointer (nextEvent)->message;
        // At 44100 Hz, an event at 1.01 seconds in a block that begins at 1 second lands on sample
        // 441. Rounding can reach the block's length, hence the clamp below.
        const auto offset = juce::roundToInt ((message.getTimeStamp() - position) * sampleRate);

        if (! message.isMetaEvent())
            midi.addEvent (message, std::clamp (offset, 0, numSamples - 1));
    }
}

void DemoMidiPlayer::sendAllNotesOff (juce::MidiBuffer& midi, int samplePosition)
{
    midi.addEvent (juce::MidiMessage::allNotesOff (1), samplePosition);
    midi.addEvent (juce::MidiMessage::allSoundOff (1), samplePosition);
}

} // namespace Orvane
