/*
 * Reads a MIDI file into one sequence with times in seconds. read() loads it under a size limit,
 * merges the tracks in tick order and passes the messages through a clock and a record of sounding
 * notes. Both carry state from one message to the next, so the messages must be sorted before
 * makeSequence() sees them.
 */
#include "model/files/SafeMidi.h"

#include "model/files/SafeReads.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

namespace Orvane::SafeMidi
{
namespace
{

using Messages = std::vector<juce::MidiMessage>;

constexpr double defaultSecondsPerQuarterNote = 0.5;
constexpr int tempoEventSize = 6;
constexpr int tempoDataSize = 3;

/** Turns ascending ticks into seconds, following the tempo changes that it is shown. */
class TickClock
{
public:
    explicit TickClock (short timeFormatOfFile) : timeFormat (timeFormatOfFile) {}

    bool isValid() const noexcept { return getTicksPerUnit() > 0; }

    // Counts from the last tempo change, not from the start. At 480 ticks per quarter note, tick
    // 960 falls at 960 * 0.5 / 480 = 1 second; if the tempo becomes 1 second per quarter note
    // there, tick 1440 falls at 1 + 480 * 1 / 480 = 2 seconds. A tempo event's own time still
    // follows the old tempo.
    double advanceTo (const juce::MidiMessage& message) noexcept
    {
        const auto ticks = message.getTimeStamp();
        const auto secondsPerUnit = isTimeCode() ? 1.0 : secondsPerQuarterNote;
        const auto seconds = tempoStartSeconds + (ticks - tempoStartTicks) * secondsPerUnit / getTicksPerUnit();

        if (isWholeTempoEvent (message))
        {
            secondsPerQuarterNote = message.getTempoSecondsPerQuarterNote();
            tempoStartTicks = ticks;
            tempoStartSeconds = seconds;
        }

        return seconds;
    }

private:
    bool isTimeCode() const noexcept { return timeFormat < 0; }

    /** The unit is a quarter note or, in time code, a second: frames per second, negated, then ticks per frame. */
    int getTicksPerUnit() const noexcept
    {
        // 0xe728 means 25 frames of 40 ticks, so 1000 ticks per second. The result is a divisor in
        // advanceTo(), so read() asks isValid() first.
        return isTimeCode() ? -(timeFormat >> 8) * (timeFormat & 0xff) : timeFormat;
    }

    static bool isWholeTempoEvent (const juce::MidiMessage& message) noexcept
    {
        return message.getRawDataSize() == tempoEventSize && message.isTempoMetaEvent()
            && message.getRawData()[2] == tempoDataSize;
    }

    short timeFormat;
    double secondsPerQuarterNote = defaultSecondsPerQuarterNote;
    double tempoStartTicks = 0.0;
    double tempoStartSeconds = 0.0;
};

/** Remembers which notes sound on which channels. */
class SoundingNotes
{
public:
    /** True when the message strikes a note that sounds already. */
    bool update (const juce::MidiMessage& message)
    {
        if (! message.isNoteOnOrOff())
            return false;

        // This is a bitset's reference object, not a copied bool, so the assignment below changes
        // the stored bit. Well-formed messages keep both indices in range: channels 1 to 16, notes
        // 0 to 127.
        auto sounding =
            channels[static_cast<size_t> (message.getChannel()) - 1][static_cast<size_t> (message.getNoteNumber())];
        const auto isRepeat = sounding && message.isNoteOn();
        sounding = message.isNoteOn();
        return isRepeat;
    }

private:
    std::array<std::bitset<128>, 16> channels;
};

bool isWellFormedChannelMessage (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();

    return message.getChannel() != 0
        && std::all_of (bytes + 1, bytes + message.getRawDataSize(), [] (auto byte) { return byte < 0x80; });
}

Messages mergeTracks (const juce::MidiFile& midiFile)
{
    Messages messages;

    for (int track = 0; track < midiFile.getNumTracks(); ++track)
        for (const auto* event : *midiFile.getTrack (track))
            messages.push_back (event->message);

    // Stable, so events at the same tick keep their order within a track, and earlier tracks come
    // first.
    std::stable_sort (messages.begin(), messages.end(),
                      [] (const auto& a, const auto& b) { return a.getTimeStamp() < b.getTimeStamp(); });
    return messages;
}

juce::MidiMessageSequence makeSequence (const Messages& messages, TickClock clock)
{
    const auto emptyMetaEvent = juce::MidiMessage::textMetaEvent (1, "");

    juce::MidiMessageSequence sequence;
    SoundingNotes notes;

    for (const auto& message : messages)
    {
        // The clock needs the original message, since a tempo event is swapped for the empty one
        // on the next line.
        const auto seconds = clock.advanceTo (message);
        const auto& kept = isWellFormedChannelMessage (message) ? message : emptyMetaEvent;

        // Added before the new note-on at the same time; the sequence keeps events of equal time
        // in the order they were added.
        if (notes.update (kept))
            sequence.addEvent (juce::MidiMessage::noteOff (kept.getChannel(), kept.getNoteNumber()), seconds);

        sequence.addEvent (kept.withTimeStamp (seconds));
    }

    return sequence;
}

} // namespace

std::optional<juce::MidiMessageSequence> read (const juce::File& file)
{
    const auto stream = SafeReads::open (file, maxFileSize);
    juce::MidiFile midiFile;

    if (stream == nullptr || ! midiFile.readFrom (*stream, false))
        return {};

    const TickClock clock (midiFile.getTimeFormat());

    if (! clock.isValid())
        return {};

    return makeSequence (mergeTracks (midiFile), clock);
}

} // namespace Orvane::SafeMidi
