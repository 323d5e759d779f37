#include "model/files/SafeReads.h"

#include "model/files/SafeFiles.h"

#include <array>
#include <cstring>

#if ! JUCE_WINDOWS
    #include <cerrno>
    #include <fcntl.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace Orvane::SafeReads
{
namespace
{

#if JUCE_WINDOWS

/** Windows has no pipes or devices among a folder's files: the path's check is enough. */
class OpenFile
{
public:
    explicit OpenFile (std::unique_ptr<juce::FileInputStream> streamToOwn) : stream (std::move (streamToOwn)) {}

    /** The number of bytes read, 0 at the file's end, or less on an error. */
    int readAt (juce::int64 position, void* destination, int numBytes)
    {
        return stream->setPosition (position) ? stream->read (destination, numBytes) : -1;
    }

private:
    std::unique_ptr<juce::FileInputStream> stream;
};

#else

/** A descriptor of a regular file, closed with this. */
class OpenFile
{
public:
    explicit OpenFile (int descriptorToOwn) : descriptor (descriptorToOwn) {}
    ~OpenFile() { ::close (descriptor); }

    int readAt (juce::int64 position, void* destination, int numBytes)
    {
        ssize_t got = 0;

        do
            got = ::pread (descriptor, destination, static_cast<size_t> (numBytes), static_cast<off_t> (position));
        while (got < 0 && errno == EINTR);

        return static_cast<int> (got);
    }

private:
    const int descriptor;

    JUCE_DECLARE_NON_COPYABLE (OpenFile)
};

#endif

/** Reads a file that was found to be a regular file, up to the size it had then. Should the file be cut short
    meanwhile, the stream ends at the first read that comes short, so that no reader waits for bytes that never come.
*/
class RegularFileStream final : public juce::InputStream
{
public:
    template <typename Handle>
    RegularFileStream (Handle&& handle, juce::int64 sizeWhenOpened)
        : file (std::forward<Handle> (handle)),
          end (sizeWhenOpened)
    {
    }

    juce::int64 getTotalLength() override { return end; }
    bool isExhausted() override { return position >= end; }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        position = juce::jlimit<juce::int64> (0, end, newPosition);
        return position == newPosition;
    }

    int read (void* destination, int maxBytesToRead) override
    {
        const auto wanted = static_cast<int> (juce::jmin<juce::int64> (juce::jmax (0, maxBytesToRead), end - position));
        const auto got = wanted > 0 ? juce::jmax (0, file.readAt (position, destination, wanted)) : 0;
        position += got;

        if (got < wanted)
            end = position;

        return got;
    }

private:
    OpenFile file;
    juce::int64 end;
    juce::int64 position = 0;
};

#if JUCE_WINDOWS

std::unique_ptr<juce::InputStream> openRegular (const juce::File& file, juce::int64 maxBytes)
{
    auto stream = std::make_unique<juce::FileInputStream> (file);
    const auto size = stream->getTotalLength();

    if (! stream->openedOk() || size > maxBytes)
        return nullptr;

    return std::make_unique<RegularFileStream> (std::move (stream), size);
}

#else

std::unique_ptr<juce::InputStream> openRegular (const juce::File& file, juce::int64 maxBytes)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);

    if (descriptor < 0)
        return nullptr;

    struct stat status
    {
    };

    if (::fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode) || status.st_size > maxBytes)
    {
        ::close (descriptor);
        return nullptr;
    }

    return std::make_unique<RegularFileStream> (descriptor, static_cast<juce::int64> (status.st_size));
}

#endif

} // namespace

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (SafeFiles::toPath (file), error);
}

std::unique_ptr<juce::InputStream> open (const juce::File& file, juce::int64 maxBytes)
{
    // Opening some devices does something by itself, such as a tape that rewinds or a watchdog that starts. So the
    // path is looked at before anything is opened, and the opened file again, in case another took its place.
    return file == juce::File() || maxBytes < 0 || ! isRegularFile (file) ? nullptr : openRegular (file, maxBytes);
}

std::optional<juce::MemoryBlock> readBytes (const juce::File& file, juce::int64 maxBytes)
{
    const auto stream = open (file, maxBytes);

    if (stream == nullptr)
        return {};

    try
    {
        juce::MemoryBlock bytes (static_cast<size_t> (stream->getTotalLength()));
        auto* next = static_cast<char*> (bytes.getData());

        for (auto left = bytes.getSize(); left > 0;)
        {
            const auto got = stream->read (next, static_cast<int> (juce::jmin<size_t> (left, 1 << 30)));

            if (got <= 0)
                return {};

            next += got;
            left -= static_cast<size_t> (got);
        }

        return bytes;
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

std::optional<juce::String> readText (const juce::File& file, juce::int64 maxBytes)
{
    const auto stream = open (file, maxBytes);

    if (stream == nullptr)
        return {};

    try
    {
        return stream->readEntireStreamAsString();
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

bool haveSameContent (const juce::File& a, const juce::File& b, juce::int64 maxBytes)
{
    const auto first = open (a, maxBytes);
    const auto second = open (b, maxBytes);

    if (first == nullptr || second == nullptr || first->getTotalLength() != second->getTotalLength())
        return false;

    std::array<char, 16 * 1024> firstPiece {}, secondPiece {};

    while (! first->isExhausted())
    {
        const auto got = first->read (firstPiece.data(), static_cast<int> (firstPiece.size()));

        if (got <= 0 || second->read (secondPiece.data(), got) != got
            || std::memcmp (firstPiece.data(), secondPiece.data(), static_cast<size_t> (got)) != 0)
            return false;
    }

    return true;
}

} // namespace Orvane::SafeReads
