/*
 * Reads a zip archive from its end: findDirectory locates the end record, and readEntries walks
 * the directory that it points to. To unpack an entry, openEntry checks its local header and lays
 * a stream over its data, while unpack counts the bytes and computes their checksum. The
 * constructor reports no error; an archive that cannot be opened or has a damaged directory has no
 * entries. Entries share one file stream and its position, so two must not be unpacked at the same
 * time.
 */
#include "packs/ZipEntries.h"

#include "model/files/SafeReads.h"

#include <zlib.h>

#include <array>
#include <optional>
#include <span>

namespace Orvane::ZipEntries
{
namespace
{

/** The record at the end of an archive, which only a comment may follow. Offsets in bytes. */
namespace EndRecord
{
constexpr std::string_view signature = "PK\x05\x06";
constexpr size_t numEntries = 10, directorySize = 12, directoryOffset = 16, size = 22, maxCommentSize = 65535;
} // namespace EndRecord

/** An entry's record in the directory, which its name, an extra field and a comment follow. */
namespace EntryRecord
{
constexpr std::string_view signature = "PK\x01\x02";
constexpr size_t method = 10, checksum = 16, packedSize = 20, unpackedSize = 24, nameLength = 28, extraLength = 30,
                 commentLength = 32, headerOffset = 42, size = 46;
} // namespace EntryRecord

/** The header before an entry's data, with the entry's name and an extra field after it. */
namespace LocalHeader
{
constexpr std::string_view signature = "PK\x03\x04";
constexpr size_t nameLength = 26, extraLength = 28, size = 30;
} // namespace LocalHeader

namespace Method
{
constexpr int stored = 0, deflated = 8;
} // namespace Method

/** Room for 65535 entries with names of a kilobyte. Without zip64 no offset reaches 4 GiB, nor so does the directory.
 */
constexpr juce::int64 maxDirectoryBytes = 64 * 1024 * 1024;
// The end record starts at most 22 + 65535 = 65557 bytes before the end of the file, so searching
// that much is enough.
constexpr juce::int64 maxTailBytes = EndRecord::size + EndRecord::maxCommentSize;
constexpr juce::int64 maxArchiveBytes = (juce::int64 (1) << 32) + maxDirectoryBytes + maxTailBytes;

/** What Windows-1252 gives for the bytes 0x80 to 0x9f; the others stand for the code point of their value. */
constexpr std::array<juce::juce_wchar, 32> windows1252 {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

juce::uint32 readInt (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianInt (bytes.data() + offset);
}

juce::uint16 readShort (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianShort (bytes.data() + offset);
}

bool readExactly (juce::InputStream& stream, std::span<char> bytes)
{
    // A short read counts as failure. Callers ask for 65535 bytes at most, so the casts to int
    // cannot overflow.
    return stream.read (bytes.data(), static_cast<int> (bytes.size())) == static_cast<int> (bytes.size());
}

/** The number of bytes of the UTF-8 sequence that starts here, when it is a valid one; else 0. */
size_t measureUtf8Sequence (std::string_view bytes)
{
    const auto byte = [&] (size_t i) { return static_cast<juce::uint8> (bytes[i]); };
    // Needs at least one byte, which the loop condition in isValidUtf8 ensures.
    const auto lead = byte (0);
    // The bytes 0x80 to 0xbf continue a sequence, 0xc0 and 0xc1 would start overlong forms, and
    // those from 0xf5 lead beyond U+10FFFF, so none of them can be a lead. 0xe2 gives 3.
    const size_t length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;

    if (length == 0 || length > bytes.size())
        return 0;

    // The second byte's range rules out overlong forms, surrogates and code points beyond U+10FFFF.
    const juce::uint8 lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const juce::uint8 highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;

    // 0xe2 0x82 0xac passes, whereas 0xe0 0x9f 0x80 fails because after 0xe0 the second byte must
    // be at least 0xa0.
    for (size_t i = 1; i < length; ++i)
        if (byte (i) < (i == 1 ? lowest : 0x80) || byte (i) > (i == 1 ? highest : 0xbf))
            return 0;

    return length;
}

bool isValidUtf8 (std::string_view bytes)
{
    // The condition below sets the length by which the loop then advances, so each turn drops one
    // sequence. Empty text is valid.
    for (size_t length = 0; ! bytes.empty(); bytes.remove_prefix (length))
        if ((length = measureUtf8Sequence (bytes)) == 0)
            return false;

    return true;
}

juce::String decodeWindows1252 (std::string_view bytes)
{
    std::vector<juce::juce_wchar> characters;
    characters.reserve (bytes.size() + 1);

    for (const auto byte : bytes)
    {
        const auto value = static_cast<juce::uint8> (byte);
        // 0x80 becomes U+20AC through the table, while 0xe9 stays U+00E9.
        characters.push_back (value >= 0x80 && value < 0xa0 ? windows1252[value - 0x80u] : value);
    }

    // CharPointer_UTF32 carries no length, so the text has to end in a zero.
    characters.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

// What the end record states, with the offset counted from the start of the file. The 64-bit
// fields let two 32-bit values be added without overflow.
struct Directory
{
    juce::int64 offset = 0, size = 0;
    int numEntries = 0;
};

/** The last end record in the tail that has the directory just before it. */
std::optional<Directory> findDirectory (juce::InputStream& stream)
{
    // A file shorter than the longest possible tail is read from its start.
    const auto tailStart = std::max<juce::int64> (0, stream.getTotalLength() - maxTailBytes);
    juce::MemoryBlock block;

    if (! stream.setPosition (tailStart)
        || static_cast<juce::int64> (stream.readIntoMemoryBlock (block)) != stream.getTotalLength() - tailStart)
        return {};

    const std::string_view tail (block.begin(), block.getSize());

    // Goes backwards and tries further matches, since the signature's bytes may also occur in the
    // archive's comment. A match at 0 ends the search: 0 - 1 would wrap round to npos and search
    // the whole tail again.
    for (auto start = tail.rfind (EndRecord::signature); start != std::string_view::npos;
         start = start > 0 ? tail.rfind (EndRecord::signature, start - 1) : std::string_view::npos)
    {
        // Too near the end to be a full record, but an earlier match may still be one.
        if (tail.size() - start < EndRecord::size)
            continue;

        const Directory directory { readInt (tail, start + EndRecord::directoryOffset),
                                    readInt (tail, start + EndRecord::directorySize),
                                    readShort (tail, start + EndRecord::numEntries) };

        // Tells the record from a chance match: a directory of 100 bytes at offset 900 needs its
        // end record at byte 1000 of the file. An archive with other data put before it, its
        // offsets unchanged, fails this test.
        if (directory.offset + directory.size == tailStart + static_cast<juce::int64> (start)
            && directory.size <= maxDirectoryBytes)
            return directory;
    }

    return {};
}

/** Reads one record of the directory; nothing when it is none, or its entry's data would not lie before it. */
std::optional<Entry> readEntry (juce::InputStream& stream, const Directory& directory, juce::int64& bytesLeft)
{
    std::array<char, EntryRecord::size> buffer;
    // A view of the buffer, so it shows the record once readExactly has filled it.
    const std::string_view record (buffer.data(), buffer.size());

    if (bytesLeft < static_cast<juce::int64> (EntryRecord::size) || ! readExactly (stream, buffer)
        || ! record.starts_with (EntryRecord::signature))
        return {};

    const auto nameLength = readShort (record, EntryRecord::nameLength);
    const juce::int64 otherLength =
        readShort (record, EntryRecord::extraLength) + readShort (record, EntryRecord::commentLength);
    // Taken off before the name is read, so lengths that run past the directory are noticed first.
    // A name of 10 bytes and an extra field of 24 make a record of 46 + 10 + 24 = 80 bytes.
    bytesLeft -= static_cast<juce::int64> (EntryRecord::size) + nameLength + otherLength;
    std::vector<char> name (nameLength);

    if (bytesLeft < 0 || ! readExactly (stream, name) || ! stream.setPosition (stream.getPosition() + otherLength))
        return {};

    Entry entry { decodeName ({ name.data(), name.size() }).replaceCharacter ('\\', '/'),
                  readInt (record, EntryRecord::checksum),
                  readInt (record, EntryRecord::packedSize),
                  readInt (record, EntryRecord::unpackedSize),
                  readInt (record, EntryRecord::headerOffset),
                  readShort (record, EntryRecord::method) };

    // A first check, made while the length of the local header's name and extra field is unknown.
    // openEntry repeats it from the true start of the data.
    if (entry.headerOffset + entry.packedSize > directory.offset)
        return {};

    return entry;
}

/** Every entry of the directory, or none when a record is damaged or the records do not fill it exactly. */
std::vector<Entry> readEntries (juce::InputStream& stream, const Directory& directory)
{
    // Spares the file a separate access for each of the many small reads.
    juce::BufferedInputStream buffered (stream, 65536);
    std::vector<Entry> entries;
    // readEntry takes each record's length off this, so a rest at the end means bytes that belong
    // to no record.
    auto bytesLeft = directory.size;

    if (! buffered.setPosition (directory.offset))
        return {};

    for (int i = 0; i < directory.numEntries; ++i)
    {
        auto entry = readEntry (buffered, directory, bytesLeft);

        if (! entry)
            return {};

        entries.push_back (std::move (*entry));
    }

    return bytesLeft == 0 ? entries : std::vector<Entry>();
}

juce::uint32 updateCrc (juce::uint32 crc, std::span<const juce::uint8> bytes)
{
    return static_cast<juce::uint32> (::crc32 (crc, bytes.data(), static_cast<uInt> (bytes.size())));
}

} // namespace

Archive::Archive (const juce::File& archiveFile) : file (SafeReads::open (archiveFile, maxArchiveBytes))
{
    if (file == nullptr)
        return;

    if (const auto directory = findDirectory (*file))
    {
        // openEntry needs this as the limit that an entry's data must not cross.
        directoryOffset = directory->offset;
        entries = readEntries (*file, *directory);
    }
}

juce::String Archive::getName (int index) const
{
    return juce::isPositiveAndBelow (index, getNumEntries()) ? entries[static_cast<size_t> (index)].name
                                                             : juce::String();
}

Unpacked Archive::unpack (int index, juce::OutputStream& output)
{
    if (! juce::isPositiveAndBelow (index, getNumEntries()))
        return Unpacked::damaged;

    const auto& entry = entries[static_cast<size_t> (index)];
    const auto input = openEntry (entry);

    if (input == nullptr)
        return Unpacked::damaged;

    std::array<juce::uint8, 16384> buffer;
    juce::uint32 crc = 0;

    // Counts down from the size in the directory, so the output gets no more than that, whatever
    // the data would unpack to. 40000 bytes take at least three reads, of 16384, 16384 and 7232.
    // An empty entry skips the loop and needs a checksum of 0.
    for (auto bytesLeft = entry.unpackedSize; bytesLeft > 0;)
    {
        const auto numRead = input->read (
            buffer.data(), static_cast<int> (std::min (bytesLeft, static_cast<juce::int64> (buffer.size()))));

        // The data ended or could not be decompressed before the stated size was reached.
        if (numRead <= 0)
            return Unpacked::damaged;

        if (! output.write (buffer.data(), static_cast<size_t> (numRead)))
            return Unpacked::unwritable;

        crc = updateCrc (crc, { buffer.data(), static_cast<size_t> (numRead) });
        bytesLeft -= numRead;
    }

    // The output has the bytes by now, so unless the result is whole, the caller must discard what
    // was written.
    return crc == entry.checksum ? Unpacked::whole : Unpacked::damaged;
}

juce::MemoryBlock Archive::read (int index, juce::int64 maxBytes)
{
    juce::MemoryOutputStream bytes;

    // An index out of range has an empty name, which guards the access to the entries; an entry
    // without a name is refused as well. Since unpack writes no more than the stated size,
    // checking that first bounds the output. An empty block can mean a failure or an entry of no
    // bytes.
    if (getName (index).isEmpty() || entries[static_cast<size_t> (index)].unpackedSize > maxBytes
        || unpack (index, bytes) != Unpacked::whole)
        return {};

    return bytes.getMemoryBlock();
}

std::unique_ptr<juce::InputStream> Archive::openEntry (const Entry& entry)
{
    std::array<char, LocalHeader::size> buffer;
    const std::string_view header (buffer.data(), buffer.size());

    if (! file->setPosition (entry.headerOffset) || ! readExactly (*file, buffer)
        || ! header.starts_with (LocalHeader::signature))
        return nullptr;

    // The local header's name and extra field may differ in length from those in the directory, so
    // its own lengths count here. With the header at 0, a name of 8 bytes and no extra field, the
    // data starts at 38.
    const auto dataOffset = entry.headerOffset + static_cast<juce::int64> (LocalHeader::size)
                          + readShort (header, LocalHeader::nameLength) + readShort (header, LocalHeader::extraLength);

    if (dataOffset + entry.packedSize > directoryOffset)
        return nullptr;

    // The stream borrows the file, as the last argument says, so it must not outlive the Archive.
    auto data = std::make_unique<juce::SubregionStream> (file.get(), dataOffset, entry.packedSize, false);

    if (entry.method == Method::stored)
        return data;

    if (entry.method != Method::deflated)
        return nullptr;

    // The decompressor takes over the stream, hence the release and the true. Zip entries hold raw
    // deflate data without a zlib header, which deflateFormat stands for.
    return std::make_unique<juce::GZIPDecompressorInputStream> (
        data.release(), true, juce::GZIPDecompressorInputStream::deflateFormat, entry.unpackedSize);
}

juce::String decodeName (std::string_view bytes)
{
    // The name ends at its first zero byte; without one, find gives npos and substr keeps the
    // whole.
    bytes = bytes.substr (0, bytes.find ('\0'));
    // The bytes themselves decide the encoding. "caf" followed by 0xc3 0xa9 is valid UTF-8, while
    // "caf" followed by 0xe9 is not and goes through Windows-1252; both give "café".
    return isValidUtf8 (bytes) ? juce::String::fromUTF8 (bytes.data(), static_cast<int> (bytes.size()))
                               : decodeWindows1252 (bytes);
}

} // namespace Orvane::ZipEntries
