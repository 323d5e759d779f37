#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane
{

/** Walks the MIDI of a block in order, so that each event can take effect where it stands. Audio thread.

    Only messages of three bytes are handed on: every one that the engine reads has three, and a MidiMessage would
    allocate to hold a longer one.
*/
class EventCursor
{
public:
    /** Beyond any block: where the next event stands when none is left. */
    static constexpr int noPosition = std::numeric_limits<int>::max();

    explicit EventCursor (const juce::MidiBuffer& midi) noexcept;

    int getNextPosition() const noexcept { return next == end ? noPosition : (*next).samplePosition; }

    /** Where the first event after a position stands that silences everything, or noPosition. */
    int findNextSilencing (int after) const noexcept;

    /** Hands every event that stands at or before the position to handle (const juce::MidiMessage&), in order. */
    template <typename Handle>
    void takeUntil (int position, Handle&& handle)
    {
        for (; next != end && (*next).samplePosition <= position; skipUnread())
            handle ((*next++).getMessage());
    }

private:
    void skipUnread() noexcept;

    juce::MidiBufferIterator next, end;
};

} // namespace Orvane
