#include "model/files/TemporaryFolders.h"

#include "model/files/SafeNames.h"

#include <algorithm>
#include <map>
#include <mutex>

#if ! JUCE_WINDOWS
    #include <cerrno>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

namespace Orvane::TemporaryFolders
{
namespace
{

enum class Kind
{
    missing,
    ownFolder,
    ownFile, /**< In the way, as it would be anywhere else. */
    unsafe   /**< A link, what another user owns, or a folder that others may write. */
};

/** Whether the folders below may be looked at. */
bool leadsFurther (Kind kind) noexcept
{
    return kind == Kind::ownFolder;
}

#if JUCE_WINDOWS

juce::String getUserId()
{
    return SafeNames::makeFileName (juce::SystemStats::getLogonName(), "user");
}

Kind inspect (const juce::File& file)
{
    if (file.isSymbolicLink())
        return Kind::unsafe;

    return ! file.exists() ? Kind::missing : file.isDirectory() ? Kind::ownFolder : Kind::ownFile;
}

bool createFolder (const juce::File& folder)
{
    return folder.createDirectory().wasOk();
}

#else

juce::String getUserId()
{
    return juce::String (static_cast<juce::int64> (::geteuid()));
}

/** Without following a link, which is what would have to be trusted. */
Kind inspect (const juce::File& file)
{
    struct stat status
    {
    };

    if (::lstat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return errno == ENOENT ? Kind::missing : Kind::unsafe;

    if (S_ISLNK (status.st_mode) || status.st_uid != ::geteuid())
        return Kind::unsafe;

    if (! S_ISDIR (status.st_mode))
        return Kind::ownFile;

    // Whoever may write in a folder may swap what lies in it for a link.
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0 ? Kind::unsafe : Kind::ownFolder;
}

/** For the user alone, whatever the umask. True also when something is there already, which has to be looked at. */
bool createFolder (const juce::File& folder)
{
    return ::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0 || errno == EEXIST;
}

#endif

/** Follows the path down from a folder of the user's as far as it leads, and may first create each missing folder in
    one that was found to be the user's: nobody else can put anything there.
*/
bool isUsablePath (const juce::File& folder, const juce::String& pathBelow, bool createsMissing)
{
    auto level = folder;

    for (const auto& name : juce::StringArray::fromTokens (pathBelow, "/", {}))
    {
        level = SafeNames::getChild (level, name);

        if (createsMissing)
            createFolder (level);

        if (const auto kind = inspect (level); ! leadsFurther (kind))
            return kind != Kind::unsafe;
    }

    return true;
}

bool isUsableFolder (const juce::File& folder, const juce::StringArray& pathsBelow, bool createsMissing)
{
    if (const auto kind = inspect (folder); ! leadsFurther (kind))
        return kind != Kind::unsafe;

    return std::all_of (pathsBelow.begin(), pathsBelow.end(),
                        [&] (const auto& path) { return isUsablePath (folder, path, createsMissing); });
}

/** Creates the folder and the folders along the paths below it, as far as it may be used, and says whether it may. */
bool createUsable (const juce::File& folder, const juce::StringArray& pathsBelow)
{
    return createFolder (folder) && isUsableFolder (folder, pathsBelow, true);
}

/** A folder that nobody can have made before, one for each private folder that could not be used. */
juce::File getNewFolderInPlaceOf (const juce::File& privateFolder, const juce::StringArray& pathsBelow)
{
    static std::mutex lock;
    static std::map<juce::String, juce::File> madeSoFar;

    const std::scoped_lock scopedLock (lock);
    auto& made = madeSoFar[privateFolder.getFullPathName()];

    if (inspect (made) != Kind::ownFolder || ! isUsable (made, pathsBelow))
    {
        made = privateFolder.getSiblingFile (privateFolder.getFileName() + "-" + juce::Uuid().toString());
        createUsable (made, pathsBelow);
    }

    return made;
}

} // namespace

juce::File choose (const juce::String& name, const juce::StringArray& pathsBelow)
{
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto privateFolder = SafeNames::getChild (temporary, name + "-" + getUserId());
    temporary.createDirectory();

    // Made at once, so that nothing can be put in its place between the look and the use.
    for (const auto& folder : { SafeNames::getChild (temporary, name), privateFolder })
        if (createUsable (folder, pathsBelow))
            return folder;

    return getNewFolderInPlaceOf (privateFolder, pathsBelow);
}

bool isUsable (const juce::File& folder, const juce::StringArray& pathsBelow)
{
    return isUsableFolder (folder, pathsBelow, false);
}

} // namespace Orvane::TemporaryFolders
