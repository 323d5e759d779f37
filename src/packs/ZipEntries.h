#pragma once

#include <juce_core/juce_core.h>

#include <string_view>
#include <vector>

/** Reads zip archives from outside with the checks that juce::ZipFile leaves out.

    juce::ZipFile looks for the directory only near the end of a file and, finding none, reads the whole file into one
    block; it believes every size, decodes names by rules that change between its versions, and hands over a damaged
    or truncated entry as if it were whole. Here only a regular file is opened, the directory must lie just before the
    record that ends the archive, and memory is spent in proportion to the entries, never to the file. Any thread; one
    archive serves one thread at a time.
*/
namespace Orvane::ZipEntries
{

/** An entry as the archive's directory describes it. Sizes and offsets in bytes. */
struct Entry
{
    /** With forward slashes, decoded by decodeName. */
    juce::String name;
    juce::uint32 checksum = 0;
    juce::int64 packedSize = 0, unpackedSize = 0, headerOffset = 0;
    int method = 0;
};

/** How an unpacking ended. */
enum class Unpacked
{
    whole,
    damaged,
    unwritable,
};

/** An archive's directory, read when it is opened, and its entries' contents on demand. */
class Archive
{
public:
    /** A file that is no regular file, is larger than a zip archive can be, or whose directory is missing or damaged
        gives an archive without entries.
    */
    explicit Archive (const juce::File& file);

    const std::vector<Entry>& getEntries() const noexcept { return entries; }
    int getNumEntries() const noexcept { return static_cast<int> (entries.size()); }

    /** The entry's name; empty for an index out of range. */
    juce::String getName (int index) const;

    /** Writes as many bytes as the entry claims, and checks them against its checksum. */
    Unpacked unpack (int index, juce::OutputStream& output);

    /** An entry's bytes; none when it cannot be unpacked or is larger than maxBytes. */
    juce::MemoryBlock read (int index, juce::int64 maxBytes);

private:
    std::unique_ptr<juce::InputStream> openEntry (const Entry& entry);

    std::unique_ptr<juce::InputStream> file;
    std::vector<Entry> entries;
    juce::int64 directoryOffset = 0;

    JUCE_DECLARE_NON_COPYABLE (Archive)
};

/** What a name's bytes stand for, the same with every JUCE version: UTF-8 when they are valid UTF-8 (no overlong
    form, no surrogate), else Windows-1252, whatever the archive's flags claim. A zero byte ends the name.
*/
juce::String decodeName (std::string_view bytes);

} // namespace Orvane::ZipEntries
