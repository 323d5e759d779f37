#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

/** The one way in for standard MIDI files.

    JUCE's MidiFile reads past a short tempo event, divides by a time format of zero, passes on data bytes
    above 127, and takes quadratic time to pair notes and to apply tempo changes. Any thread but the audio thread.
*/
namespace Orvane::SafeMidi
{

inline constexpr juce::int64 maxFileSize = 4 * 1024 * 1024;

/** The events of all tracks in one sorted sequence, with finite time stamps in seconds; nothing when the file
    is missing, no regular file, too large or no MIDI file. Its getEndTime() is the file's last time stamp.

    A note that is struck again while it sounds gets a note-off first, so there is no need for updateMatchedPairs.
    Whatever is not a well-formed channel message only counts for the timing and is kept as an empty meta event:
    no message is longer than three bytes, so copying one never allocates.
*/
std::optional<juce::MidiMessageSequence> read (const juce::File& file);

} // namespace Orvane::SafeMidi
