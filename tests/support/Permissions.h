#pragma once

#include <juce_core/juce_core.h>

// Only the systems whose folders have modes: Windows gives each user a temporary folder of their own.
#if ! JUCE_WINDOWS
    #include <filesystem>
    #include <sys/stat.h>

namespace Orvane::Testing
{

/** Sets the process's umask for as long as this lives. */
class ScopedUmask
{
public:
    explicit ScopedUmask (mode_t mask) : previous (::umask (mask)) {}
    ~ScopedUmask() { ::umask (previous); }

private:
    const mode_t previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedUmask)
};

/** Whether this is a folder, and no link, that only its owner may enter. */
inline bool isForTheUserAlone (const juce::File& folder)
{
    struct stat status
    {
    };

    return ::lstat (folder.getFullPathName().toRawUTF8(), &status) == 0 && S_ISDIR (status.st_mode)
        && (status.st_mode & 0777) == 0700;
}

/** The folders at any depth below this one that another account may enter or write, as sorted relative paths with
    commas between them.
*/
inline juce::String listFoldersOpenToOthers (const juce::File& folder)
{
    juce::StringArray open;

    for (const auto& entry : std::filesystem::recursive_directory_iterator (folder.getFullPathName().toStdString()))
        if (const juce::File below (entry.path().string()); below.isDirectory() && ! isForTheUserAlone (below))
            open.add (below.getRelativePathFrom (folder));

    open.sort (false);
    return open.joinIntoString (", ");
}

} // namespace Orvane::Testing
#endif
