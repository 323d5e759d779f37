#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string_view>
#include <vector>

/** The records of a zip archive as its format lays them out, read straight from its bytes, so that the fuzzer can tell
    why another reader sees an archive otherwise than ZipEntries. Believes every size; checks only that it stays inside.
*/
namespace Orvane::Testing::ZipRecords
{

constexpr int stored = 0, deflated = 8;
constexpr juce::uint16 encrypted = 1, namedInUtf8 = 0x800;

/** One record of the directory. */
struct Record
{
    juce::uint16 flags = 0, method = 0;
    juce::uint32 checksum = 0, packedSize = 0, unpackedSize = 0, headerOffset = 0;
    std::string_view name, extra, comment;

    /** Whether a size or the offset holds the mark that sends a zip64 reader to an extra field. */
    bool isZip64() const noexcept;

    /** Whether the extra fields, each with a header of four bytes, fill their room exactly. */
    bool extraFieldsFit() const noexcept;
};

struct Directory
{
    juce::uint32 offset = 0;
    juce::uint16 disk = 0, directoryDisk = 0, numEntriesOnDisk = 0, numEntries = 0;
    bool commentFits = false;
    int numEndRecordsInTail = 0;
    std::vector<Record> records;
};

/** The directory just before the last end record, in the last 64 KiB and 22 bytes, that has its directory just before
    it; nothing when there is none, or its records do not fill it exactly.
*/
std::optional<Directory> findDirectory (std::string_view archive);

/** An entry's packed data, found through the header before it; nothing when that lacks its signature, its extra
    fields do not fill their room exactly, or the data would run beyond the archive.
*/
std::optional<std::string_view> findData (std::string_view archive, const Record& record);

} // namespace Orvane::Testing::ZipRecords
