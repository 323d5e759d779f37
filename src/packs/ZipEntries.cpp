#include "packs/ZipEntries.h"

#include <array>
#include <span>
#include <string_view>

namespace Orvane::ZipEntries
{
namespace
{

/** The record at the end of an archive, which only a comment may follow. Offsets in bytes. */
namespace EndRecord
{
constexpr std::string_view signature = "PK\x05\x06";
constexpr size_t numEntries = 10, directoryOffset = 16, size = 22, maxCommentSize = 65535;
} // namespace EndRecord

/** An entry's record in the directory, which its name, an extra field and a comment follow. */
namespace EntryRecord
{
constexpr size_t checksum = 16, nameLength = 28, extraLength = 30, commentLength = 32, size = 46;
} // namespace EntryRecord

constexpr auto crcTable = []
{
    constexpr juce::uint32 polynomial = 0xedb88320;
    std::array<juce::uint32, 256> table {};

    for (juce::uint32 byte = 0; byte < table.size(); ++byte)
    {
        auto remainder = byte;

        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? polynomial : 0);

        table[byte] = remainder;
    }

    return table;
}();

juce::uint32 updateCrc (juce::uint32 crc, std::span<const juce::uint8> bytes)
{
    crc = ~crc;

    for (const auto byte : bytes)
        crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >> 8);

    return ~crc;
}

/** Places the stream at the start of the directory, and returns the number of entries in it. */
int seekDirectory (juce::InputStream& stream)
{
    constexpr juce::int64 maxTailSize { EndRecord::size + EndRecord::maxCommentSize };
    juce::MemoryBlock block;
    stream.setPosition (std::max<juce::int64> (0, stream.getTotalLength() - maxTailSize));
    stream.readIntoMemoryBlock (block);

    const std::string_view tail (block.begin(), block.getSize());
    const auto start = tail.rfind (EndRecord::signature);

    if (start == std::string_view::npos || tail.size() - start < EndRecord::size)
        return 0;

    stream.setPosition (juce::ByteOrder::littleEndianInt (&tail[start + EndRecord::directoryOffset]));
    return juce::ByteOrder::littleEndianShort (&tail[start + EndRecord::numEntries]);
}

} // namespace

juce::String getName (const juce::ZipFile& archive, int index)
{
    const auto* entry = archive.getEntry (index);

    if (entry == nullptr)
        return {};

    // JUCE takes any bytes for UTF-8, and steps past the end of a text that is none. Other names are read as
    // Windows-1252, and encoding the characters anew leaves no overlong form of a dot, a slash or the terminator.
    const std::string_view bytes (entry->filename.toRawUTF8());
    const auto text = juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size()));
    return juce::String (text.toUTF32()).replaceCharacter ('\\', '/');
}

std::vector<juce::uint32> readChecksums (const juce::File& archiveFile)
{
    juce::FileInputStream stream (archiveFile);
    std::vector<juce::uint32> checksums (stream.openedOk() ? static_cast<size_t> (seekDirectory (stream)) : 0);

    for (auto& checksum : checksums)
    {
        std::array<char, EntryRecord::size> record;

        if (stream.read (record.data(), static_cast<int> (record.size())) != static_cast<int> (record.size()))
            return {};

        checksum = juce::ByteOrder::littleEndianInt (&record[EntryRecord::checksum]);

        for (const auto length : { EntryRecord::nameLength, EntryRecord::extraLength, EntryRecord::commentLength })
            stream.setPosition (stream.getPosition() + juce::ByteOrder::littleEndianShort (&record[length]));
    }

    return checksums;
}

std::optional<juce::uint32> unpack (juce::ZipFile& archive, int index, juce::OutputStream& output)
{
    const std::unique_ptr<juce::InputStream> input (archive.createStreamForEntry (index));

    if (input == nullptr)
        return {};

    std::array<juce::uint8, 16384> buffer;
    juce::uint32 crc = 0;

    for (auto bytesLeft = archive.getEntry (index)->uncompressedSize; bytesLeft > 0;)
    {
        const auto numRead = input->read (
            buffer.data(), static_cast<int> (std::min (bytesLeft, static_cast<juce::int64> (buffer.size()))));

        if (numRead <= 0 || ! output.write (buffer.data(), static_cast<size_t> (numRead)))
            return {};

        crc = updateCrc (crc, { buffer.data(), static_cast<size_t> (numRead) });
        bytesLeft -= numRead;
    }

    return crc;
}

juce::MemoryBlock read (juce::ZipFile& archive, int index, juce::int64 maxBytes)
{
    const auto* entry = archive.getEntry (index);
    juce::MemoryOutputStream bytes;

    if (entry == nullptr || entry->uncompressedSize > maxBytes || ! unpack (archive, index, bytes))
        return {};

    return bytes.getMemoryBlock();
}

} // namespace Orvane::ZipEntries
