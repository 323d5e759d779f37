/*
 * Presents an audio file as a shorter one that holds just a format chunk and an audio chunk. The
 * constructor finds both chunks and builds a new header in memory; read() then joins that header
 * and the audio range of the file under one position. A file whose first tag is neither WAV's nor
 * AIFF's is passed through whole, while one with a known tag but no usable chunks yields no bytes.
 */
#include "model/files/BareAudioStream.h"

#include "model/files/SafeAudio.h"
#include "model/files/SafeReads.h"

#include <algorithm>
#include <optional>

namespace Orvane
{
namespace
{

using ByteRange = juce::Range<juce::int64>;

constexpr int maxNumChunks = 4096;
constexpr int maxBitsPerSample = 32;
constexpr juce::int64 minFormatSize = 16, maxFormatSize = 128 * 1024, maxChunkSize = 0xffffffff;

// The first character lands in the lowest byte, which matches the little-endian readInt() and
// writeInt(). Tags can therefore be handled alike in both dialects, and only sizes and fields
// depend on the byte order.
constexpr int makeTag (const char* text)
{
    return text[0] | text[1] << 8 | text[2] << 16 | text[3] << 24;
}

/** How one kind of file spells its chunks. The offsets are those of two fields in its format chunk. */
struct Dialect
{
    int fileTag, formatTag, audioTag;
    int channelsOffset, bitsOffset;
    bool isBigEndian;

    int readField (juce::InputStream& stream, juce::int64 position) const
    {
        stream.setPosition (position);
        // Without the cast, a field of 0xffff would read as -1 and pass the upper limits in
        // isSoundFormat.
        return static_cast<juce::uint16> (isBigEndian ? stream.readShortBigEndian() : stream.readShort());
    }

    juce::int64 readSize (juce::InputStream& stream) const
    {
        return static_cast<juce::uint32> (isBigEndian ? stream.readIntBigEndian() : stream.readInt());
    }

    void startChunk (juce::OutputStream& stream, int tag, juce::int64 size) const
    {
        stream.writeInt (tag);
        isBigEndian ? stream.writeIntBigEndian (static_cast<int> (size)) : stream.writeInt (static_cast<int> (size));
    }
};

constexpr Dialect wav { makeTag ("RIFF"), makeTag ("fmt "), makeTag ("data"), 2, 14, false };
constexpr Dialect aiff { makeTag ("FORM"), makeTag ("COMM"), makeTag ("SSND"), 0, 6, true };

/** A WAV file of this kind has its audio's size in a chunk of its own, eight bytes in. */
constexpr int longWavTag = makeTag ("RF64"), longSizesTag = makeTag ("ds64");

/** The contents of the two chunks, with the sizes that they claim. */
struct Chunks
{
    ByteRange format, audio;
};

std::optional<Chunks> findChunks (juce::InputStream& file, const Dialect& dialect)
{
    std::optional<ByteRange> format, audio;
    std::optional<juce::int64> longAudioSize;

    // The limit on the count ends the search in a file made of very many tiny chunks.
    for (int count = 0; count < maxNumChunks && ! file.isExhausted(); ++count)
    {
        const auto tag = file.readInt();
        const auto size = dialect.readSize (file);
        auto content = ByteRange::withStartAndLength (file.getPosition(), size);

        // The size is held to 32 bits because makeHeader writes it into a field of that width. It
        // takes effect only if this chunk comes before the audio.
        if (tag == longSizesTag && file.setPosition (content.getStart() + 8))
            longAudioSize = std::clamp<juce::int64> (file.readInt64(), 0, maxChunkSize);
        else if (tag == dialect.formatTag)
            format = content;
        else if (tag == dialect.audioTag)
            audio = content = content.withLength (longAudioSize.value_or (size));

        // Either chunk may come first, so the search goes on past the audio until the format is
        // known too.
        if (format && audio)
            return Chunks { *format, *audio };

        // Chunks start at even distances: after one of 5 bytes, a padding byte is skipped.
        file.setPosition (content.getEnd() + content.getLength() % 2);
    }

    return {};
}

bool isSoundFormat (juce::InputStream& file, ByteRange format, const Dialect& dialect)
{
    // The least size keeps both fields inside the chunk, as WAV's bit depth ends at byte 16. The
    // length and end are checked before any field is read.
    return format.getLength() >= minFormatSize && format.getLength() <= maxFormatSize
        && format.getEnd() <= file.getTotalLength()
        && dialect.readField (file, format.getStart() + dialect.channelsOffset)
               <= static_cast<int> (SafeAudio::maxChannels)
        && dialect.readField (file, format.getStart() + dialect.bitsOffset) <= maxBitsPerSample;
}

juce::MemoryBlock makeHeader (juce::InputStream& file, int typeTag, const Chunks& chunks, const Dialect& dialect)
{
    juce::MemoryOutputStream header;
    // A long WAV also gets the plain WAV tag here, since its audio size now fits the ordinary
    // field.
    dialect.startChunk (header, dialect.fileTag, std::numeric_limits<int>::max());
    header.writeInt (typeTag);

    dialect.startChunk (header, dialect.formatTag, chunks.format.getLength());
    file.setPosition (chunks.format.getStart());
    header.writeFromInputStream (file, chunks.format.getLength());
    // Before this the header has 12 + 8 bytes and the format, so a format of 17 bytes makes 37 and
    // gets one zero byte.
    header.writeRepeatedByte (0, header.getDataSize() % 2);

    dialect.startChunk (header, dialect.audioTag, chunks.audio.getLength());
    return header.getMemoryBlock();
}

} // namespace

BareAudioStream::BareAudioStream (const juce::File& source, juce::int64 maxFileBytes)
    : file (SafeReads::open (source, maxFileBytes))
{
    if (file == nullptr)
        return;

    fileSize = file->getTotalLength();
    const ByteRange wholeFile (0, fileSize);
    const auto fileTag = file->readInt();
    file->readInt(); // the size, which many writers get wrong
    // These three reads leave the file at its first chunk, where findChunks begins.
    const auto typeTag = file->readInt();
    const auto& dialect = fileTag == aiff.fileTag ? aiff : wav;

    if (fileTag != dialect.fileTag && fileTag != longWavTag)
    {
        audio = wholeFile;
    }
    else if (const auto chunks = findChunks (*file, dialect); chunks && isSoundFormat (*file, chunks->format, dialect))
    {
        header = makeHeader (*file, typeTag, *chunks, dialect);
        // The claimed size may run past the end of the file. If 1000 bytes are claimed and 600 are
        // there, the header still says 1000, but length counts the 600.
        audio = chunks->audio.getIntersectionWith (wholeFile);
    }

    length = static_cast<juce::int64> (header.getSize()) + audio.getLength();
}

bool BareAudioStream::setPosition (juce::int64 newPosition)
{
    // A position out of range moves to the nearest end and returns false, so position stays
    // between 0 and length.
    position = std::clamp<juce::int64> (newPosition, 0, getTotalLength());
    return position == newPosition;
}

int BareAudioStream::read (void* destination, int numBytes)
{
    const auto headerSize = static_cast<juce::int64> (header.getSize());
    const auto wanted = static_cast<int> (std::min<juce::int64> (std::max (0, numBytes), getTotalLength() - position));
    // With a header of 44 bytes, a read of 100 at position 40 takes 4 from the header. The other
    // 96 then come from the file at the audio's start + 40 + 4 - 44, its first byte.
    auto numRead = static_cast<int> (std::clamp<juce::int64> (headerSize - position, 0, wanted));

    if (numRead > 0)
        header.copyTo (destination, static_cast<int> (position), static_cast<size_t> (numRead));

    if (numRead < wanted && file->setPosition (audio.getStart() + position + numRead - headerSize))
        numRead += file->read (static_cast<char*> (destination) + numRead, wanted - numRead);

    position += numRead;

    // The file gave less than expected, so the stream now ends here and later reads ask for
    // nothing beyond.
    if (numRead < wanted)
        length = position;

    return numRead;
}

} // namespace Orvane
