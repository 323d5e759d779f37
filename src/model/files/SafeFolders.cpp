/*
 * Lists, creates, clears, copies and swaps whole folders, and reports failure as false. Copying
 * runs through a short-lived FolderCopy, whose recursion shares a count of entries and a stack of
 * the folders now open, so that links cannot lead it in circles. Clearing a folder goes on past a
 * failure, while copying stops at the first.
 */
#include "model/files/SafeFolders.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeNames.h"

#include <algorithm>

#if ! JUCE_WINDOWS
    #include <cerrno>
    #include <sys/stat.h>
#endif

namespace Orvane::SafeFolders
{
namespace
{

using Path = std::filesystem::path;

juce::Array<juce::File> listSorted (const juce::File& folder, int whatToLookFor)
{
    if (! folder.isDirectory())
        return {};

    auto children = folder.findChildFiles (whatToLookFor, false);
    children.sort();
    return children;
}

Path resolveLinks (const juce::File& file)
{
    std::error_code error;
    const auto resolved = std::filesystem::canonical (SafeFiles::toPath (file), error);
    return error ? SafeFiles::toPath (file) : resolved;
}

bool isAtOrAbove (const Path& upper, const Path& lower)
{
    // Compares whole path components, so /a/b is above /a/b/c but not above /a/bc. An upper path
    // without components would count as above everything.
    return std::mismatch (upper.begin(), upper.end(), lower.begin(), lower.end()).first == upper.end();
}

#if JUCE_WINDOWS

bool makeFolder (const juce::File& folder)
{
    return folder.createDirectory().wasOk();
}

#else

/** Makes one folder, in a folder that exists. True also when something is there already. */
bool makeFolder (const juce::File& folder)
{
    struct stat parent
    {
    };

    // Neither the umask nor a later change of the parent's mode opens to others what only its owner could enter.
    const auto isPrivate = ::stat (folder.getParentDirectory().getFullPathName().toRawUTF8(), &parent) == 0
                        && (parent.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    // Something that is there already counts as success, so two threads making the same folder do
    // not fail each other. It may be a file, so create() looks once more.
    return ::mkdir (folder.getFullPathName().toRawUTF8(), isPrivate ? 0700 : 0777) == 0 || errno == EEXIST;
}

#endif

class FolderCopy
{
public:
    FolderCopy (const juce::File& targetRoot, const juce::File& leftOut)
        : resolvedTarget (resolveLinks (targetRoot)),
          resolvedLeftOut (resolveLinks (leftOut))
    {
    }

    bool copyFolder (const juce::File& source, const juce::File& target)
    {
        const auto resolved = resolveLinks (source);

        if (wouldLoop (resolved))
            return true;

        // Holds the chain from the source down to the folder being copied. Taking the folder off
        // again lets a second link to it, elsewhere in the tree, be copied too.
        openFolders.push_back (resolved);
        const auto copied = create (target) && copyChildren (source, target);
        openFolders.pop_back();
        return copied;
    }

private:
    bool copyChildren (const juce::File& source, const juce::File& target)
    {
        // The count runs on through all depths: entry 65535 still passes, the next one fails the
        // whole copy, and what was copied by then stays.
        for (const auto& child : listSorted (source, juce::File::findFilesAndDirectories))
            if (++numEntries > maxEntries || ! copyEntry (child, SafeNames::getChild (target, child.getFileName())))
                return false;

        return true;
    }

    bool copyEntry (const juce::File& source, const juce::File& target)
    {
        if (source.isDirectory())
            return copyFolder (source, target);

        return SafeFiles::copy (source, target);
    }

    // With /s, /s/a and /s/a/b open, a link to /s/a is skipped, as it would lead to /s/a/b again;
    // a link to /s/c is followed.
    bool wouldLoop (const Path& folder) const
    {
        const auto leadsBackUp = [&] (const Path& open) { return isAtOrAbove (folder, open); };
        return folder == resolvedTarget || folder == resolvedLeftOut
            || std::any_of (openFolders.begin(), openFolders.end(), leadsBackUp);
    }

    const Path resolvedTarget, resolvedLeftOut;
    std::vector<Path> openFolders;
    int numEntries = 0;
};

} // namespace

juce::Array<juce::File> listFiles (const juce::File& folder)
{
    return listSorted (folder, juce::File::findFiles);
}

juce::Array<juce::File> listSubFolders (const juce::File& folder)
{
    return listSorted (folder, juce::File::findDirectories);
}

bool hasEntries (const juce::File& folder)
{
    return folder.isDirectory() && folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories) > 0;
}

bool leadsTo (const juce::File& upper, const juce::File& lower)
{
    return upper != juce::File() && isAtOrAbove (resolveLinks (upper), resolveLinks (lower));
}

bool create (const juce::File& folder)
{
    if (folder == juce::File() || folder.isDirectory())
        return folder != juce::File();

    const auto parent = folder.getParentDirectory();
    // The recursion ends at the first parent that exists, or fails at the root, which is its own
    // parent.
    return parent != folder && create (parent) && makeFolder (folder) && folder.isDirectory();
}

bool remove (const juce::File& folder)
{
    // A file at this path is left alone and still gives true, so recreate() then fails in
    // create().
    return ! folder.isDirectory() || folder.deleteRecursively();
}

bool removeEntry (const juce::File& entry)
{
    return entry.isDirectory() ? remove (entry) : entry.deleteFile();
}

bool recreate (const juce::File& folder)
{
    return remove (folder) && create (folder);
}

bool empty (const juce::File& folder)
{
    auto allGone = folder.isDirectory();

    // removeEntry() stands before the &&, so a failure does not keep later entries from being
    // tried.
    for (const auto& entry : listSorted (folder, juce::File::findFilesAndDirectories))
        allGone = removeEntry (entry) && allGone;

    return allGone;
}

bool copyContents (const juce::File& source, const juce::File& target, const juce::File& leftOut)
{
    // The target must exist before FolderCopy resolves it, or a target reached through links would
    // not be recognised inside the source.
    return source.isDirectory() && create (target) && FolderCopy (target, leftOut).copyFolder (source, target);
}

bool removeAllNotIn (const juce::File& source, const juce::File& target)
{
    auto allGone = true;

    for (const auto& entry : listSorted (target, juce::File::findFilesAndDirectories))
    {
        const auto namesake = SafeNames::getChild (source, entry.getFileName());

        // Only the name counts, not the kind. A link with a namesake stays but is not entered, so
        // nothing it points to is removed.
        if (! namesake.exists())
            allGone = removeEntry (entry) && allGone;
        else if (entry.isDirectory() && ! entry.isSymbolicLink())
            allGone = removeAllNotIn (namesake, entry) && allGone;
    }

    return allGone;
}

bool replace (const juce::File& finished, const juce::File& target, const juce::File& backup)
{
    if (! target.isDirectory())
        return ! target.exists() && SafeFiles::move (finished, target);

    if (! remove (backup) || ! SafeFiles::move (target, backup))
        return false;

    if (SafeFiles::move (finished, target))
    {
        // The new folder is in place by now, so a backup that cannot be removed does not turn
        // success into failure.
        remove (backup);
        return true;
    }

    std::ignore = SafeFiles::move (backup, target);
    return false;
}

} // namespace Orvane::SafeFolders
