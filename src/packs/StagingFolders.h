#pragma once

#include "model/files/FileLock.h"

#include <vector>

/** The folders that installs and removals work in beside the installed packs, and the lock under which they change
    an Expansions folder.

    A staging folder is one of the plug-in's own only when it carries one of the two marks below; any other folder
    is the user's, whatever its name. A busy one belongs to the holder of the lock on its mark, and is removed by
    whoever finds that lock free: its maker died. A set-aside one holds an installed version while a new one takes
    its place, under the Expansions folder's lock; should the install die there, the version goes back when the new
    one did not come, and is removed when it did.

    The Expansions folder's lock lives in a file beside that folder. It is held for renames and the settling of
    leftovers only, never while a pack is unpacked or removed, so that no listing waits on a long install. Any
    thread; a holder never takes the lock a second time.
*/
namespace Orvane::StagingFolders
{

inline constexpr auto busyMarkName = ".orvane-busy";
inline constexpr auto setAsideMarkName = ".orvane-set-aside";

/** The file whose lock guards an Expansions folder. */
juce::File getLockFile (const juce::File& expansions);

/** A busy staging folder of this holder's. No one else takes it while the object lives, and it is removed with all
    that is in it when the object ends.
*/
class OwnFolder
{
public:
    OwnFolder (const juce::File& folder, std::unique_ptr<FileLock> markLock);
    ~OwnFolder();

    const juce::File& getFolder() const noexcept { return folder; }

    /** Where an install unpacks: a folder inside, apart from the mark. */
    juce::File getContent() const;

private:
    const juce::File folder;
    std::unique_ptr<FileLock> markLock;

    JUCE_DECLARE_NON_COPYABLE (OwnFolder)
};

/** The Expansions folder's lock, taken once what dead installs and removals left there is settled. Whatever it
    takes over to remove is removed after the lock is released.
*/
class Hold
{
public:
    /** Waits for the lock. None is taken when the folder does not exist, or the lock's file cannot be opened. */
    explicit Hold (const juce::File& expansions);
    ~Hold();

    bool isHeld() const noexcept { return lock != nullptr; }

    /** A new busy staging folder; null when none can be made. */
    std::unique_ptr<OwnFolder> makeBusyFolder();

    /** Takes a folder out of the Expansions folder, to be removed once the lock is released. */
    bool discard (const juce::File& folder);

    /** Moves an installed pack into a new set-aside folder, which it returns; no file when it could not. */
    juce::File setAside (const juce::File& home);

    /** The version of a set-aside folder is no longer needed: the folder is removed once the lock is released. */
    void drop (const juce::File& setAsideFolder);

    /** Gives a set-aside version back to its place, which must be free. */
    bool giveBack (const juce::File& setAsideFolder, const juce::File& home);

private:
    juce::File makeFolder();
    void settle();
    void settleSetAside (const juce::File& setAsideFolder);
    void takeOver (const juce::File& folder);

    const juce::File expansions;
    std::unique_ptr<FileLock> lock;
    std::vector<std::unique_ptr<OwnFolder>> toRemove;

    JUCE_DECLARE_NON_COPYABLE (Hold)
};

} // namespace Orvane::StagingFolders
