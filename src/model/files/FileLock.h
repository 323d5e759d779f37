#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace Orvane
{

/** An advisory lock on a file, which the system releases when its holder ends, however it ends.

    Each object is a holder of its own, so a lock excludes the other threads of this process as well as other
    processes. The file is kept in the user's own folders: it is opened only where it is a regular file, never
    through a link. Any thread.
*/
class FileLock
{
public:
    /** Creates the file where there is none, and waits while another holds its lock. Null when it cannot be opened. */
    static std::unique_ptr<FileLock> waitFor (const juce::File& file);

    /** The lock on a file that is there, unless another holds it now. */
    static std::unique_ptr<FileLock> tryExisting (const juce::File& file);

    /** Releases the lock and closes the file. */
    ~FileLock();

private:
    using Handle = std::intptr_t;

    explicit FileLock (Handle lockedFile) noexcept : handle (lockedFile) {}

    static std::unique_ptr<FileLock> take (const juce::File& file, bool create, bool wait);

    const Handle handle;

    JUCE_DECLARE_NON_COPYABLE (FileLock)
};

} // namespace Orvane
