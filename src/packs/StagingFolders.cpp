#include "packs/StagingFolders.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "packs/ExpansionPackArchive.h"

namespace Orvane::StagingFolders
{
namespace
{

constexpr auto contentFolderName = "Unpacked";

juce::File getMark (const juce::File& folder, const char* markName)
{
    return folder.getChildFile (markName);
}

bool hasMark (const juce::File& folder, const char* markName)
{
    const auto mark = getMark (folder, markName);
    return ! mark.isSymbolicLink() && mark.existsAsFile();
}

bool isStagingFolder (const juce::File& folder)
{
    return folder.getFileName().startsWith (ExpansionPackArchive::stagingFolderPrefix) && ! folder.isSymbolicLink();
}

/** Named as the plug-in names its own, by a number alone, and empty: what is left when a maker dies between making
    the folder and marking it, or a remover between removing the mark and the folder. Nothing is lost with it.
*/
bool isUnmarkedAndEmpty (const juce::File& folder)
{
    const auto number =
        folder.getFileName().fromFirstOccurrenceOf (ExpansionPackArchive::stagingFolderPrefix, false, false);
    return number == juce::String (number.getLargeIntValue()) && ! SafeFolders::hasEntries (folder);
}

} // namespace

juce::File getLockFile (const juce::File& expansions)
{
    return expansions.getSiblingFile (expansions.getFileName() + ".lock");
}

OwnFolder::OwnFolder (const juce::File& folderToOwn, std::unique_ptr<FileLock> lockOfMark)
    : folder (folderToOwn),
      markLock (std::move (lockOfMark))
{
}

/** The mark goes last, so that a folder whose removal is cut short or fails is still known as a leftover. */
OwnFolder::~OwnFolder()
{
    const auto mark = getMark (folder, busyMarkName);
    auto allGone = true;

    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        if (entry != mark)
            allGone = SafeFolders::removeEntry (entry) && allGone;

    markLock.reset();

    if (allGone)
        SafeFolders::remove (folder);
}

juce::File OwnFolder::getContent() const
{
    return folder.getChildFile (contentFolderName);
}

Hold::Hold (const juce::File& expansionsFolder) : expansions (expansionsFolder)
{
    if (expansions.isDirectory())
        lock = FileLock::waitFor (getLockFile (expansions));

    if (isHeld())
        settle();
}

Hold::~Hold()
{
    lock.reset();
    toRemove.clear();
}

std::unique_ptr<OwnFolder> Hold::makeBusyFolder()
{
    const auto folder = makeFolder();
    auto markLock = folder != juce::File() ? FileLock::waitFor (getMark (folder, busyMarkName)) : nullptr;

    if (markLock == nullptr)
    {
        SafeFolders::remove (folder);
        return nullptr;
    }

    return std::make_unique<OwnFolder> (folder, std::move (markLock));
}

bool Hold::discard (const juce::File& folder)
{
    auto busy = makeBusyFolder();

    if (busy == nullptr || ! SafeFiles::move (folder, SafeNames::getChild (busy->getFolder(), folder.getFileName())))
        return false;

    toRemove.push_back (std::move (busy));
    return true;
}

juce::File Hold::setAside (const juce::File& home)
{
    const auto folder = makeFolder();

    if (folder != juce::File() && getMark (folder, setAsideMarkName).create().wasOk()
        && SafeFiles::move (home, SafeNames::getChild (folder, home.getFileName())))
        return folder;

    SafeFolders::remove (folder);
    return {};
}

/** Once its mark says busy, the folder is a leftover to whoever finds it free. */
void Hold::drop (const juce::File& setAsideFolder)
{
    if (SafeFiles::move (getMark (setAsideFolder, setAsideMarkName), getMark (setAsideFolder, busyMarkName)))
        takeOver (setAsideFolder);
}

bool Hold::giveBack (const juce::File& setAsideFolder, const juce::File& home)
{
    if (! SafeFiles::move (SafeNames::getChild (setAsideFolder, home.getFileName()), home))
        return false;

    drop (setAsideFolder);
    return true;
}

/** Only the holder of the lock makes staging folders, so none is ever seen before it is marked. */
juce::File Hold::makeFolder()
{
    const auto folder = expansions.getChildFile (ExpansionPackArchive::stagingFolderPrefix
                                                 + juce::String (juce::Random::getSystemRandom().nextInt64()));

    return isHeld() && ! folder.exists() && SafeFolders::create (folder) ? folder : juce::File();
}

void Hold::settle()
{
    for (const auto& folder : SafeFolders::listSubFolders (expansions))
    {
        if (! isStagingFolder (folder))
            continue;

        if (hasMark (folder, busyMarkName))
            takeOver (folder);
        else if (hasMark (folder, setAsideMarkName))
            settleSetAside (folder);
        else if (isUnmarkedAndEmpty (folder))
            folder.deleteFile();
    }
}

/** The install that set the version aside died in its renames. A whole pack in its place is the new version; where
    nothing stands, the version goes back. Whatever else stands there is left alone, and so is the version.
*/
void Hold::settleSetAside (const juce::File& setAsideFolder)
{
    const auto versions = SafeFolders::listSubFolders (setAsideFolder);
    const auto version = versions.isEmpty() ? juce::File() : versions.getFirst();
    const auto home = version != juce::File() ? SafeNames::getChild (expansions, version.getFileName()) : juce::File();

    if (! ExpansionPackArchive::isPackFolder (version) || ExpansionPackArchive::isPackFolder (home))
        drop (setAsideFolder);
    else if (! home.exists() && ! home.isSymbolicLink()
             && ! ExpansionPackArchive::isReservedFolderName (home.getFileName()))
        giveBack (setAsideFolder, home);
}

/** A busy folder whose lock is free was left by one that died, or has just been given up by its holder. */
void Hold::takeOver (const juce::File& folder)
{
    if (auto markLock = FileLock::tryExisting (getMark (folder, busyMarkName)))
        toRemove.push_back (std::make_unique<OwnFolder> (folder, std::move (markLock)));
}

} // namespace Orvane::StagingFolders
