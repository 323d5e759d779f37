/*
 * Finds a zip archive's directory by searching its tail for end records, then splits the directory
 * into records and locates an entry's data through its local header. Nothing is copied out: names,
 * extra fields, comments and data are views into the archive, so its bytes must outlive every
 * result.
 */
#include "ZipRecords.h"

namespace Orvane::Testing::ZipRecords
{
namespace
{

constexpr std::string_view endSignature = "PK\x05\x06", recordSignature = "PK\x01\x02", localSignature = "PK\x03\x04";
constexpr size_t endSize = 22, recordSize = 46, localSize = 30, maxCommentSize = 65535;
constexpr juce::uint32 zip64Mark = 0xffffffff;

/** A little-endian field, or 0 beyond the end. */
juce::uint32 field (std::string_view bytes, size_t offset, size_t size)
{
    juce::uint32 value = 0;

    // Goes from the highest byte down, so the bytes 34 12 give 0x1234. Bytes beyond the end count
    // as zero, which lets callers read fields before they check lengths.
    for (size_t i = offset + size; i-- > offset;)
        value = value << 8 | (i < bytes.size() ? static_cast<juce::uint8> (bytes[i]) : 0u);

    return value;
}

juce::uint16 field16 (std::string_view bytes, size_t offset)
{
    return static_cast<juce::uint16> (field (bytes, offset, 2));
}

bool extraFits (std::string_view extra)
{
    // Each step skips a four-byte header and the length it states. One to three bytes left over
    // are too few for a header and make the check fail.
    while (extra.size() >= 4)
    {
        const auto size = 4 + static_cast<size_t> (field16 (extra, 2));

        if (size > extra.size())
            return false;

        extra.remove_prefix (size);
    }

    return extra.empty();
}

std::optional<std::vector<Record>> readRecords (std::string_view directory, int numEntries)
{
    std::vector<Record> records;

    for (int i = 0; i < numEntries; ++i)
    {
        if (directory.size() < recordSize || ! directory.starts_with (recordSignature))
            return {};

        const auto nameLength = field16 (directory, 28), extraLength = field16 (directory, 30),
                   commentLength = field16 (directory, 32);
        const auto length = recordSize + nameLength + extraLength + commentLength;

        if (length > directory.size())
            return {};

        records.push_back ({ field16 (directory, 8), field16 (directory, 10), field (directory, 16, 4),
                             field (directory, 20, 4), field (directory, 24, 4), field (directory, 42, 4),
                             directory.substr (recordSize, nameLength),
                             directory.substr (recordSize + nameLength, extraLength),
                             directory.substr (recordSize + nameLength + extraLength, commentLength) });
        directory.remove_prefix (length);
    }

    // Bytes left after the stated number of records mean that the directory is not filled exactly,
    // and then no records are given.
    return directory.empty() ? std::optional (records) : std::nullopt;
}

} // namespace

bool Record::isZip64() const noexcept
{
    return packedSize == zip64Mark || unpackedSize == zip64Mark || headerOffset == zip64Mark;
}

bool Record::extraFieldsFit() const noexcept
{
    return extraFits (extra);
}

std::optional<Directory> findDirectory (std::string_view archive)
{
    const auto tailStart = archive.size() - std::min (archive.size(), endSize + maxCommentSize);
    std::optional<Directory> found;
    int numEndRecords = 0;

    for (auto at = archive.find (endSignature, tailStart); at != std::string_view::npos;
         at = archive.find (endSignature, at + 1))
    {
        // Counts every signature in the tail, even one that is cut short or lies inside a comment.
        ++numEndRecords;
        const auto end = archive.substr (at);
        const auto size = field (end, 12, 4), offset = field (end, 16, 4);

        // The sum is widened because two 32-bit fields could wrap around. Past this check the
        // directory lies wholly before the end record, so the substr below stays in range.
        if (end.size() < endSize || static_cast<juce::uint64> (offset) + size != at)
            continue;

        // A later match replaces an earlier one. If its records cannot be read, the earlier one is
        // dropped too, whereas an end record skipped above leaves it standing.
        if (auto records = readRecords (archive.substr (offset, size), field16 (end, 10)))
            found = Directory { offset,
                                field16 (end, 4),
                                field16 (end, 6),
                                field16 (end, 8),
                                field16 (end, 10),
                                endSize + field16 (end, 20) <= end.size(),
                                0,
                                std::move (*records) };
        else
            found.reset();
    }

    if (found)
        found->numEndRecordsInTail = numEndRecords;

    return found;
}

std::optional<std::string_view> findData (std::string_view archive, const Record& record)
{
    // An offset beyond the archive gives an empty header, where substr would otherwise throw. The
    // fields then read as zero and the signature check fails.
    const auto header = archive.substr (std::min<size_t> (archive.size(), record.headerOffset));
    const auto extraStart = localSize + field16 (header, 26), dataStart = extraStart + field16 (header, 28);

    // The order matters: the length check proves that extraStart is in range before substr uses
    // it. With a name of 5 bytes and an extra field of 4, the data starts at 30 + 5 + 4 = 39.
    if (! header.starts_with (localSignature) || dataStart + record.packedSize > header.size()
        || ! extraFits (header.substr (extraStart, dataStart - extraStart)))
        return {};

    return header.substr (dataStart, record.packedSize);
}

} // namespace Orvane::Testing::ZipRecords
