#include "model/files/SafeAudio.h"

#include "model/files/BareAudioStream.h"
#include "model/files/SafeFiles.h"

#include <algorithm>
#include <cmath>

namespace Orvane::SafeAudio
{
namespace
{

static_assert (maxFileBytes <= SafeFiles::maxCopyBytes, "An audio file that can be read can be copied too");

constexpr int samplesPerRead = 65536;

/** Not even silence packs tighter: a FLAC frame holds fewer than 65,536 samples, and takes more than eight bytes. */
constexpr juce::int64 maxSamplesPerByte = 8192;

/** Notices when its reader runs out of data. */
class WatchedStream : public BareAudioStream
{
public:
    using BareAudioStream::BareAudioStream;

    int read (void* destination, int numBytes) override
    {
        const auto numRead = BareAudioStream::read (destination, numBytes);
        readCameShort = readCameShort || numRead < numBytes;
        return numRead;
    }

    bool isExhausted() override
    {
        endWasReported = BareAudioStream::isExhausted();
        return endWasReported;
    }

    void startWatching() noexcept { readCameShort = endWasReported = false; }

    /** A plain reader asks for exactly what it needs. A decoder reads ahead, and looks for the end when it needs more.
     */
    bool hasRunDry (bool isPlain) const noexcept { return isPlain ? readCameShort : endWasReported; }

private:
    bool readCameShort = false;
    bool endWasReported = false;
};

bool hasUsableLayout (const juce::AudioFormatReader& reader)
{
    return isUsableSampleRate (reader.sampleRate) && reader.numChannels >= 1 && reader.numChannels <= maxChannels
        && reader.lengthInSamples >= 1 && reader.lengthInSamples <= maxNumValues / reader.numChannels;
}

bool fitsInPlainFile (const juce::AudioFormatReader& reader, juce::int64 fileSize)
{
    const auto bits = reader.bitsPerSample;

    return (bits == 8 || bits == 16 || bits == 24 || bits == 32)
        && reader.lengthInSamples * reader.numChannels * (bits / 8) <= fileSize;
}

std::optional<DecodedAudio> decode (juce::AudioFormatReader& reader, WatchedStream& stream, bool isPlain)
{
    const auto length = static_cast<int> (reader.lengthInSamples);
    juce::AudioBuffer<float> buffer (static_cast<int> (reader.numChannels), length);
    stream.startWatching();

    for (int start = 0; start < length; start += samplesPerRead)
        if (! reader.read (&buffer, start, std::min (samplesPerRead, length - start), start, true, true)
            || stream.hasRunDry (isPlain))
            return {};

    if (reader.usesFloatingPointData)
        zeroAbsurdValues (buffer);

    return DecodedAudio { std::move (buffer), reader.sampleRate };
}

} // namespace

std::optional<DecodedAudio> read (const juce::AudioFormatManager& formats, const juce::File& file)
{
    auto* format = formats.findFormatForFileExtension (file.getFileExtension());
    auto ownedStream = std::make_unique<WatchedStream> (file, maxFileBytes);
    auto& stream = *ownedStream;
    const auto fileSize = stream.getFileSize();

    if (format == nullptr || fileSize == 0)
        return {};

    try
    {
        const std::unique_ptr<juce::AudioFormatReader> reader (format->createReaderFor (ownedStream.release(), true));

        if (reader == nullptr || ! hasUsableLayout (*reader))
            return {};

        // A WAV file may wrap Ogg Vorbis, for which its format hands out that format's reader.
        const auto isPlain = ! format->isCompressed() && reader->getFormatName() == format->getFormatName();

        if (reader->lengthInSamples > fileSize * maxSamplesPerByte
            || (isPlain && ! fitsInPlainFile (*reader, fileSize)))
            return {};

        return decode (*reader, stream, isPlain);
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

bool isUsableSampleRate (double sampleRate) noexcept
{
    return std::isfinite (sampleRate) && sampleRate > 0.0;
}

void zeroAbsurdValues (juce::AudioBuffer<float>& buffer) noexcept
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* values = buffer.getWritePointer (channel);
        std::transform (values, values + buffer.getNumSamples(), values, zeroIfAbsurd);
    }
}

} // namespace Orvane::SafeAudio
