#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Reads the entries of a zip archive with the checks that juce::ZipFile leaves out: it believes every size,
    and it hands over a damaged or truncated entry as if it were whole. Any thread.
*/
namespace Orvane::ZipEntries
{

/** The entry's name with forward slashes; empty for an index out of range. */
juce::String getName (const juce::ZipFile& archive, int index);

/** The checksum of each entry as the archive's directory has it; none when the directory is damaged. */
std::vector<juce::uint32> readChecksums (const juce::File& archiveFile);

/** Unpacks as many bytes as an entry claims and returns their checksum; nothing when reading or writing fails. */
std::optional<juce::uint32> unpack (juce::ZipFile& archive, int index, juce::OutputStream& output);

/** An entry's bytes; none when it cannot be unpacked or is larger than maxBytes. */
juce::MemoryBlock read (juce::ZipFile& archive, int index, juce::int64 maxBytes);

} // namespace Orvane::ZipEntries
