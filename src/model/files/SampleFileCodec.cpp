/*
 * Reads and writes sample files made of a fixed header and a scrambled payload, which holds either
 * raw floats or gzip-compressed 16-bit integers. Reading tries the header in each mode, then hands
 * the payload to the matching decoder; both decoders fill the buffer through readAudio(), one
 * channel after another. Sizes claimed by a header are checked against the limits before memory is
 * taken for them. Results are built in local copies, so a failed read leaves the caller's objects
 * as they were.
 */
#include "model/files/SampleFileCodec.h"

#include "model/files/PayloadScramble.h"
#include "model/files/SafeAudio.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeReads.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

namespace Orvane::SampleFileCodec
{
namespace
{

// Float samples are copied byte for byte in both directions. The header's numbers go through
// stream calls that fix their byte order themselves.
static_assert (std::endian::native == std::endian::little, "Audio passes between file and buffer as it is");

using Audio = std::unique_ptr<juce::AudioBuffer<float>>;
using IdField = std::array<char, 36>;

constexpr auto magic = "ORVZ";
constexpr size_t magicSize = 4;
// Maps 32767 to exactly 1.0, and -32768 to slightly below -1.0.
constexpr float int16FullScale = 32767.0f;

/** Small enough to stay in the cache between reading a piece and decoding it. */
constexpr int samplesPerPiece = 32 * 1024;

/** Audio that does not compress grows by far less than this. */
constexpr auto maxCompressedBytes = maxFileBytes - static_cast<juce::int64> (headerSize);

bool hasValidSize (const Sample& info) noexcept
{
    return info.numChannels >= 1 && info.numChannels <= maxChannels && info.length >= 1 && info.length <= maxLength;
}

bool isWithinLimits (const Sample& info) noexcept
{
    return std::isfinite (info.sampleRate) && info.sampleRate > 0.0 && hasValidSize (info);
}

// Call it only after the size limits were checked, which bound the product. Two channels of 48000
// samples take 384000 bytes as float and 192000 as int16.
template <typename StoredValue>
juce::int64 getPayloadSize (const Sample& info) noexcept
{
    return info.numChannels * info.length * static_cast<juce::int64> (sizeof (StoredValue));
}

// The field starts out as zeros, so a shorter id ends at the first of them. An id that fills all
// 36 characters has no terminator and is taken whole.
juce::Uuid readId (juce::InputStream& stream)
{
    IdField field {};
    stream.read (field.data(), static_cast<int> (field.size()));

    const auto textSize = std::find (field.begin(), field.end(), '\0') - field.begin();
    return juce::String::createStringFromData (field.data(), static_cast<int> (textSize)).trim();
}

std::optional<Mode> readHeader (juce::InputStream* stream, const juce::File& file, Sample& info)
{
    std::array<char, headerSize> header {};

    if (stream == nullptr
        || stream->read (header.data(), static_cast<int> (headerSize)) != static_cast<int> (headerSize))
        return {};

    info.name = file.getFileNameWithoutExtension();

    for (const auto mode : { Mode::float32, Mode::compressedInt16 })
        if (parseHeader (header.data(), headerSize, mode, info))
            return mode;

    return {};
}

// Fields and order must match parseHeader(): 4 bytes of magic, 1 of mode, 8 of sample rate, 2 of
// channels, 8 of length and 36 of id, 59 together. The payload follows at once, and
// readFloatPayload() counts its offsets from headerSize, so the two have to agree.
bool writeHeader (juce::OutputStream& stream, const Sample& info, int numChannels, juce::int64 length, Mode mode)
{
    IdField id {};
    info.id.toString().copyToUTF8 (id.data(), id.size());

    return stream.write (magic, magicSize) && stream.writeByte (static_cast<char> (mode))
        && stream.writeDouble (info.sampleRate) && stream.writeShort ((short) numChannels) && stream.writeInt64 (length)
        && stream.write (id.data(), id.size());
}

/** Makes the buffer and has it filled piece by piece, in the payload's order. Null when memory or a piece fails. */
template <typename PieceReader>
Audio readAudio (const Sample& info, PieceReader&& readPiece)
{
    try
    {
        const auto length = static_cast<int> (info.length);
        auto audio = std::make_unique<juce::AudioBuffer<float>> (info.numChannels, length);

        // The payload is not interleaved: a channel is complete before the next begins. A length
        // of 70000 is read in pieces of 32768, 32768 and 4464 samples.
        for (int channel = 0; channel < info.numChannels; ++channel)
            for (int start = 0; start < length; start += samplesPerPiece)
                if (! readPiece (audio->getWritePointer (channel, start), std::min (samplesPerPiece, length - start)))
                    return {};

        return audio;
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

Audio readFloatPayload (juce::InputStream& stream, const Sample& info)
{
    // Checked before the buffer is made, so a short file whose header claims a great length costs
    // no memory.
    if (getPayloadSize<float> (info) > std::min (maxPayloadBytes, stream.getNumBytesRemaining()))
        return {};

    // Decoded apart and then copied, so that the buffer's fresh pages, which are the dear part, are touched only once.
    std::vector<float> piece (static_cast<size_t> (std::min<juce::int64> (samplesPerPiece, info.length)));

    const auto readPiece = [&] (float* samples, int count)
    {
        // Taken before the read moves the position. Scrambling depends on the place within the
        // payload, and the writer counts alike: with 48000 samples per channel, the second channel
        // starts at 192000.
        const auto offset = static_cast<size_t> (stream.getPosition()) - headerSize;
        const auto numBytes = count * static_cast<int> (sizeof (float));

        if (stream.read (piece.data(), numBytes) != numBytes)
            return false;

        PayloadScramble::apply (piece.data(), static_cast<size_t> (numBytes), offset);
        std::transform (piece.begin(), piece.begin() + count, samples,
                        [] (float value) { return SafeAudio::zeroIfAbsurd (value); });
        return true;
    };

    return readAudio (info, readPiece);
}

Audio readCompressedPayload (juce::InputStream& stream, const Sample& info)
{
    juce::MemoryBlock payload;
    return PayloadScramble::readRest (stream, maxCompressedBytes, payload) ? decodeCompressedPayload (payload, info)
                                                                           : nullptr;
}

} // namespace

// The copy starts from the caller's info, so whatever the header does not carry keeps its value. A
// mode is found only when the stream is not null, which allows the dereferences below.
bool readSampleFile (const juce::File& file, Sample& info, std::unique_ptr<juce::AudioBuffer<float>>& buffer)
{
    const auto stream = SafeReads::open (file, maxFileBytes);
    auto found = info;
    const auto mode = readHeader (stream.get(), file, found);

    if (! mode)
        return false;

    auto audio = mode == Mode::float32 ? readFloatPayload (*stream, found) : readCompressedPayload (*stream, found);

    if (audio == nullptr)
        return false;

    info = std::move (found);
    buffer = std::move (audio);
    return true;
}

// Leaves the payload unread, so success does not tell whether the audio can be decoded. Unlike
// readSampleFile(), it refuses a null id.
bool readSampleHeader (const juce::File& file, Sample& info)
{
    const auto stream = SafeReads::open (file, maxFileBytes);
    auto found = info;

    if (! readHeader (stream.get(), file, found) || found.id.isNull())
        return false;

    info = std::move (found);
    return true;
}

bool writeSampleFile (const Sample& info, const juce::AudioBuffer<float>& buffer, const juce::File& file)
{
    // The reader applies the same payload limit, so a file too large to be read back is not
    // written.
    if (! isValidSampleLayout (info, buffer.getNumChannels(), buffer.getNumSamples())
        || getPayloadSize<float> (info) > maxPayloadBytes)
        return false;

    const auto writeContainer = [&] (juce::OutputStream& stream)
    {
        const auto channelSize = static_cast<size_t> (info.length) * sizeof (float);
        auto ok = writeHeader (stream, info, info.numChannels, info.length, Mode::float32);

        for (int channel = 0; ok && channel < info.numChannels; ++channel)
            ok = PayloadScramble::write (stream, buffer.getReadPointer (channel), channelSize,
                                         static_cast<size_t> (channel) * channelSize);

        return ok;
    };

    return SafeFolders::create (file.getParentDirectory()) && SafeFiles::write (file, writeContainer);
}

// Checks neither the layout nor that the payload fits the mode, and makes no parent folder: that
// is up to the caller. The payload comes in encoded but not yet scrambled.
bool writeEncodedSampleFile (const Sample& info, int numChannels, juce::int64 numSamples, Mode mode,
                             const juce::MemoryBlock& payload, const juce::File& file)
{
    const auto writeContainer = [&] (juce::OutputStream& stream)
    {
        return writeHeader (stream, info, numChannels, numSamples, mode)
            && PayloadScramble::write (stream, payload.getData(), payload.getSize());
    };

    return SafeFiles::write (file, writeContainer);
}

bool isValidSampleLayout (const Sample& info, int numChannels, juce::int64 numSamples) noexcept
{
    return isWithinLimits (info) && info.numChannels == numChannels && info.length == numSamples;
}

bool hasSampleFileExtension (const juce::File& file)
{
    return file.hasFileExtension (fileExtension);
}

// Reads only the first headerSize bytes, however many there are. When the limits fail at the end,
// info has already been overwritten, so pass a copy if the old values matter, as readHeader()'s
// callers do.
bool parseHeader (const void* data, size_t numBytes, Mode expectedMode, Sample& info)
{
    if (numBytes < headerSize || std::memcmp (data, magic, magicSize) != 0)
        return false;

    juce::MemoryInputStream header (data, headerSize, false);
    header.setPosition (magicSize);

    if (header.readByte() != static_cast<char> (expectedMode))
        return false;

    info.sampleRate = header.readDouble();
    // The cast keeps large counts positive: the bytes ff ff become 65535, not -1, before the
    // limits are checked.
    info.numChannels = static_cast<juce::uint16> (header.readShort());
    info.length = header.readInt64();
    info.id = readId (header);
    return isWithinLimits (info);
}

std::unique_ptr<juce::AudioBuffer<float>> decodeCompressedPayload (const juce::MemoryBlock& payload, const Sample& info)
{
    if (! hasValidSize (info) || getPayloadSize<juce::int16> (info) > maxPayloadBytes)
        return {};

    juce::MemoryInputStream compressed (payload, false);
    // Does not own its source, which lives on the stack and, declared first, is destroyed after
    // it.
    juce::GZIPDecompressorInputStream stream (&compressed, false, juce::GZIPDecompressorInputStream::gzipFormat);
    std::vector<juce::int16> piece (samplesPerPiece);

    const auto readPiece = [&] (float* samples, int count)
    {
        const auto numBytes = count * static_cast<int> (sizeof (juce::int16));

        if (stream.read (piece.data(), numBytes) != numBytes)
            return false;

        std::transform (piece.begin(), piece.begin() + count, samples,
                        [] (float value) { return value / int16FullScale; });
        return true;
    };

    auto audio = readAudio (info, readPiece);
    // The payload must hold exactly what info claims. For two channels of 48000 samples, a byte
    // after the first 192000 refuses it, just as a missing one does in readPiece.
    const auto holdsMore = stream.read (piece.data(), 1) != 0;
    return holdsMore ? nullptr : std::move (audio);
}

void scramblePayload (void* data, size_t numBytes, size_t offset) noexcept
{
    PayloadScramble::apply (data, numBytes, offset);
}

} // namespace Orvane::SampleFileCodec
