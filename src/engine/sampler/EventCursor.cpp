/*
 * Keeps its place on a three-byte event or at the end: the constructor and each step of takeUntil
 * skip the others. Looking ahead for a silencing event moves a copy, so the cursor itself stays
 * put.
 */
#include "engine/sampler/EventCursor.h"

namespace Orvane
{
namespace
{

constexpr int messageSize = 3;

} // namespace

EventCursor::EventCursor (const juce::MidiBuffer& midi) noexcept : next (midi.cbegin()), end (midi.cend())
{
    skipUnread();
}

int EventCursor::findNextSilencing (int after) const noexcept
{
    for (auto event = next; event != end; ++event)
    {
        if (const auto metadata = *event; metadata.samplePosition > after && metadata.numBytes == messageSize)
            if (const auto message = metadata.getMessage(); message.isAllNotesOff() || message.isAllSoundOff())
                return metadata.samplePosition;
    }

    return noPosition;
}

void EventCursor::skipUnread() noexcept
{
    while (next != end && (*next).numBytes != messageSize)
        ++next;
}

} // namespace Orvane
