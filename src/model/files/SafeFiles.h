#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

/** Writes that either happen whole or leave the target as it was, and say which.

    JUCE's own replaceWithData, copyFileTo and moveFileTo miss a full disk, or remove the target first.
    A folder in the target's place is a failure here, and no parent folder is created. Any thread.
*/
namespace Orvane::SafeFiles
{

/** Lets the writer fill a temporary sibling, which takes the target's place if all went well. */
[[nodiscard]] bool write (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer);

[[nodiscard]] bool writeBytes (const juce::File& target, const void* data, size_t numBytes);

/** Writes the element in JUCE's default text format. */
[[nodiscard]] bool writeXml (const juce::File& target, const juce::XmlElement& xml);

/** The largest file that is copied or compared: more than any file that the instrument reads. */
inline constexpr juce::int64 maxCopyBytes = 4LL * 1024 * 1024 * 1024;

/** Copies a regular file of at most maxCopyBytes over the target. Copying such a file onto itself succeeds. */
[[nodiscard]] bool copy (const juce::File& source, const juce::File& target);

/** Whether both are regular files of at most maxCopyBytes that hold the same bytes. */
bool haveSameContent (const juce::File& a, const juce::File& b);

/** Renames a file or a folder within its volume. A file in a file's way is replaced. */
[[nodiscard]] bool move (const juce::File& source, const juce::File& target);

std::filesystem::path toPath (const juce::File& file);

} // namespace Orvane::SafeFiles
