#pragma once

#include <juce_core/juce_core.h>

namespace Orvane
{

/** Reads a WAV or AIFF file as if it held only its format chunk and its audio chunk, and any other file as it is.

    JUCE's readers also parse the metadata, which nothing here needs, and believe its sizes and counts: a few bytes
    can make them take gigabytes, overflow the stack or never return. A file that lacks one of the two chunks, or has
    an absurd format, reads as empty, and so does one that SafeReads does not open. A file cut short while it is read
    ends, as in SafeReads, at the first read that comes short.
*/
class BareAudioStream : public juce::InputStream
{
public:
    /** Reads a regular file of at most maxFileBytes. */
    BareAudioStream (const juce::File& source, juce::int64 maxFileBytes);

    /** The size of the file when it was opened; 0 when it was not. */
    juce::int64 getFileSize() const noexcept { return fileSize; }

    juce::int64 getTotalLength() override { return length; }
    juce::int64 getPosition() override { return position; }
    bool setPosition (juce::int64 newPosition) override;
    bool isExhausted() override { return position >= getTotalLength(); }
    int read (void* destination, int numBytes) override;

private:
    std::unique_ptr<juce::InputStream> file;
    juce::int64 fileSize = 0;
    juce::MemoryBlock header;       // all that comes before the audio
    juce::Range<juce::int64> audio; // where in the file the rest lies
    juce::int64 length = 0;
    juce::int64 position = 0;
};

} // namespace Orvane
