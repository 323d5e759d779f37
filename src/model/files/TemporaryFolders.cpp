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
    unsafe   /**< A link, or what another user owns. */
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

bool createFolder (const juce::File& folder, bool)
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

    return S_ISDIR (status.st_mode) ? Kind::ownFolder : Kind::ownFile;
}

/** True also when something is there already, which isUsable then has to look at. */
bool createFolder (const juce::File& folder, bool isPrivate)
{
    return ::mkdir (folder.getFullPathName().toRawUTF8(), isPrivate ? 0700 : 0777) == 0 || errno == EEXIST;
}

#endif

bool isUsablePath (const juce::File& folder, const juce::String& pathBelow)
{
    auto level = folder;

    for (const auto& name : juce::StringArray::fromTokens (pathBelow, "/", {}))
    {
        level = SafeNames::getChild (level, name);

        if (const auto kind = inspect (level); ! leadsFurther (kind))
            return kind != Kind::unsafe;
    }

    return true;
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
        createFolder (made, true);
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
    for (const auto& [folder, isPrivate] :
         { std::pair (SafeNames::getChild (temporary, name), false), std::pair (privateFolder, true) })
        if (createFolder (folder, isPrivate) && isUsable (folder, pathsBelow))
            return folder;

    return getNewFolderInPlaceOf (privateFolder, pathsBelow);
}

bool isUsable (const juce::File& folder, const juce::StringArray& pathsBelow)
{
    if (const auto kind = inspect (folder); ! leadsFurther (kind))
        return kind != Kind::unsafe;

    return std::all_of (pathsBelow.begin(), pathsBelow.end(),
                        [&] (const auto& path) { return isUsablePath (folder, path); });
}

} // namespace Orvane::TemporaryFolders
