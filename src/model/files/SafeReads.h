#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Reading what comes from outside: only regular files, and never more than a limit. Any thread.

    A pipe, a device or a socket also "exists as a file", reports a size of 0, and reading one may never end, or never
    stop giving bytes. Here such a file, or a link to one, is unreadable. The check is made on the opened file, so that
    nothing can be swapped in between. A file that grows while it is read ends where it ended when it was opened, and
    one that shrinks ends at the first read that comes short: from then on the stream is exhausted.
*/
namespace Orvane::SafeReads
{

/** Whether this is a regular file, once links are followed. */
bool isRegularFile (const juce::File& file);

/** A stream over a regular file of at most maxBytes, or nullptr. */
std::unique_ptr<juce::InputStream> open (const juce::File& file, juce::int64 maxBytes);

/** The whole of a regular file of at most maxBytes, or nothing. */
std::optional<juce::MemoryBlock> readBytes (const juce::File& file, juce::int64 maxBytes);

/** The same as text: UTF-8, or UTF-16 after a byte-order mark, as JUCE reads a file. */
std::optional<juce::String> readText (const juce::File& file, juce::int64 maxBytes);

/** Whether both are regular files of at most maxBytes that hold the same bytes. */
bool haveSameContent (const juce::File& a, const juce::File& b, juce::int64 maxBytes);

} // namespace Orvane::SafeReads
