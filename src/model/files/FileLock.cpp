#include "model/files/FileLock.h"

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <cerrno>
    #include <fcntl.h>
    #include <sys/file.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace Orvane
{
namespace
{

constexpr std::intptr_t noHandle = -1;

#if JUCE_WINDOWS

std::intptr_t openRegular (const juce::File& file, bool create)
{
    const auto handle = ::CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       create ? OPEN_ALWAYS : OPEN_EXISTING,
                                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return noHandle;

    BY_HANDLE_FILE_INFORMATION information {};
    const auto isRegular =
        ::GetFileInformationByHandle (handle, &information) != 0
        && (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;

    if (! isRegular)
    {
        ::CloseHandle (handle);
        return noHandle;
    }

    return reinterpret_cast<std::intptr_t> (handle);
}

bool lock (std::intptr_t handle, bool wait)
{
    OVERLAPPED start {};
    const auto flags =
        static_cast<DWORD> (wait ? LOCKFILE_EXCLUSIVE_LOCK : LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY);
    return ::LockFileEx (reinterpret_cast<HANDLE> (handle), flags, 0, 1, 0, &start) != 0;
}

void unlockAndClose (std::intptr_t handle)
{
    OVERLAPPED start {};
    ::UnlockFileEx (reinterpret_cast<HANDLE> (handle), 0, 1, 0, &start);
    ::CloseHandle (reinterpret_cast<HANDLE> (handle));
}

#else

std::intptr_t openRegular (const juce::File& file, bool create)
{
    constexpr mode_t ownerOnly = 0600;
    const auto flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT : 0);
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), flags, ownerOnly);

    if (descriptor < 0)
        return noHandle;

    struct stat status
    {
    };

    if (::fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode))
    {
        ::close (descriptor);
        return noHandle;
    }

    return descriptor;
}

/** flock, unlike fcntl's locks, belongs to the open file, so that two holders in one process exclude each other. */
bool lock (std::intptr_t handle, bool wait)
{
    while (::flock (static_cast<int> (handle), LOCK_EX | (wait ? 0 : LOCK_NB)) != 0)
        if (errno != EINTR)
            return false;

    return true;
}

void unlockAndClose (std::intptr_t handle)
{
    ::close (static_cast<int> (handle));
}

#endif

} // namespace

std::unique_ptr<FileLock> FileLock::waitFor (const juce::File& file)
{
    return take (file, true, true);
}

std::unique_ptr<FileLock> FileLock::tryExisting (const juce::File& file)
{
    return take (file, false, false);
}

std::unique_ptr<FileLock> FileLock::take (const juce::File& file, bool create, bool wait)
{
    const auto handle = file != juce::File() ? openRegular (file, create) : noHandle;

    if (handle == noHandle)
        return nullptr;

    if (! lock (handle, wait))
    {
        unlockAndClose (handle);
        return nullptr;
    }

    return std::unique_ptr<FileLock> (new FileLock (handle));
}

FileLock::~FileLock()
{
    unlockAndClose (handle);
}

} // namespace Orvane
