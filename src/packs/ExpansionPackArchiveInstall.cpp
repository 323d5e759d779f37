/*
 * Installs packs in two stages, and removes them. The source is first brought into a staging
 * folder of this install's own, where the pack root is found and the manifest checked. Only then
 * is the Expansions folder locked, an installed version set aside and the new pack put in its
 * place, or the old one given back if that fails.
 */
#include "packs/ExpansionPackArchive.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SafeXml.h"
#include "packs/StagingFolders.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr auto installFailedMessage = "Failed to install expansion pack.";

/** Of a folder only the pack is copied, so that picking a wrong one costs no time, and none of the staging folder. */
ZipEntries::Unpacked bringInto (const StagingFolders::OwnFolder& staging, const juce::File& source)
{
    const auto content = staging.getContent();

    if (source.isDirectory())
        return SafeFolders::copyContents (findPackRoot (source), content, staging.getFolder())
                 ? ZipEntries::Unpacked::whole
                 : ZipEntries::Unpacked::damaged;

    // A source that is neither a folder nor a pack file counts as damaged, which installThrough
    // reports as an invalid format.
    return isPackFile (source) ? unpackArchive (source, content) : ZipEntries::Unpacked::damaged;
}

bool isForAnotherInstrument (const PackManifest& manifest, const juce::String& instrumentName)
{
    // With either name empty there is nothing to compare, and the pack is let through. Case and
    // outer blanks do not count: " Warm Keys" matches "warm keys".
    return manifest.plugin.isNotEmpty() && instrumentName.isNotEmpty()
        && ! manifest.plugin.trim().equalsIgnoreCase (instrumentName.trim());
}

PackOperationResult reportMismatch (const PackManifest& manifest, const juce::String& instrumentName)
{
    auto result = PackOperationResult::failure ("This expansion pack was created for \"" + manifest.plugin
                                                + "\", but this instrument is \"" + instrumentName
                                                + "\".\n\nIf you renamed the project, the presets should still work.");
    // The flag tells this refusal from other failures, so a caller can offer to install again with
    // ignorePluginMismatch.
    result.pluginMismatch = true;
    result.packPluginName = manifest.plugin;
    return result;
}

juce::File getHome (const juce::File& expansions, const PackManifest& manifest)
{
    const auto name = sanitisePackName (manifest.name);
    // A pack called "UserOverrides" would land among the user's own copies and never be listed, so
    // it goes to "Pack UserOverrides".
    return SafeNames::getChild (expansions, isReservedFolderName (name) ? "Pack " + name : name);
}

/** A copy becomes a pack folder only once it is whole, since its manifest comes last. */
bool copyManifestLast (const juce::File& root, const juce::File& home)
{
    const auto manifest = SafeNames::getChild (root, PackManifest::fileName);
    const auto held = juce::String (PackManifest::fileName) + ".pending";

    // The manifest is renamed before the copy starts and gets its name back at home as the last
    // step. A copy that breaks off thus leaves a folder that isPackFolder turns down.
    return SafeFiles::move (manifest, manifest.getSiblingFile (held)) && copyFolderContents (root, home)
        && SafeFiles::move (SafeNames::getChild (home, held), SafeNames::getChild (home, PackManifest::fileName));
}

/** Moves or else copies a finished pack home, under the Expansions folder's lock. An installed version waits aside
    until the new one is whole.
*/
bool placeAtHome (StagingFolders::Hold& hold, const juce::File& root, const juce::File& home)
{
    if (home.existsAsFile())
        home.deleteFile();

    const auto setAside = home.isDirectory() ? hold.setAside (home) : juce::File();

    // If something still stands here, it could not be deleted or set aside, and going on would mix
    // two versions in one folder.
    if (home.exists())
        return false;

    const auto placed = SafeFiles::move (root, home) || copyManifestLast (root, home);

    // What a failed copy left must go first, since giveBack needs the same path for the old
    // version.
    if (! placed)
        SafeFolders::remove (home);

    if (setAside == juce::File())
        return placed;

    if (placed)
        hold.drop (setAside);
    else
        hold.giveBack (setAside, home);

    return placed;
}

PackOperationResult moveIntoPlace (const juce::File& root, const PackManifest& manifest, const juce::File& expansions)
{
    // Lives until the method returns, so setting aside, moving and giving back happen under one
    // lock.
    StagingFolders::Hold hold (expansions);

    if (! hold.isHeld() || ! placeAtHome (hold, root, getHome (expansions, manifest)))
        return PackOperationResult::failure (installFailedMessage);

    PackOperationResult result;
    result.success = true;
    // The name is the manifest's own; the folder's can differ, through sanitising or the added
    // "Pack ".
    result.packName = manifest.name;
    result.message = "Installed expansion pack \"" + manifest.name + "\".";
    return result;
}

/** Unpacks into a folder that is this install's alone, and takes the lock only to move the pack into place. */
PackOperationResult installThrough (const StagingFolders::OwnFolder& staging, const juce::File& source,
                                    const juce::String& instrumentName, bool ignorePluginMismatch)
{
    const auto content = staging.getContent();
    const auto brought = SafeFolders::create (content) ? bringInto (staging, source) : ZipEntries::Unpacked::unwritable;

    if (brought == ZipEntries::Unpacked::unwritable)
        return PackOperationResult::failure (installFailedMessage);

    const auto root = brought == ZipEntries::Unpacked::whole ? findPackRoot (content) : juce::File();

    if (! root.isDirectory())
        return PackOperationResult::failure ("Invalid expansion pack format.");

    // The file is parsed here because readInstalledManifest would give an empty record for a
    // manifest that cannot be read, and the install would go on.
    const auto xml = SafeXml::parse (root.getChildFile (PackManifest::fileName));

    if (xml == nullptr)
        return PackOperationResult::failure ("Failed to read expansion pack manifest.");

    const auto manifest = PackManifest::fromXml (*xml);

    // This comes before anything is moved, so a refusal leaves an installed version untouched.
    if (isForAnotherInstrument (manifest, instrumentName) && ! ignorePluginMismatch)
        return reportMismatch (manifest, instrumentName);

    return moveIntoPlace (root, manifest, staging.getFolder().getParentDirectory());
}

} // namespace

PackOperationResult installPack (const juce::File& source, const juce::String& instrumentName,
                                 bool ignorePluginMismatch)
{
    if (! source.exists())
        return PackOperationResult::failure ("Expansion pack file not found.");

    const auto expansions = getExpansionsFolder (instrumentName);
    // The Hold is a temporary and ends with this statement, so the lock is free again while the
    // pack is unpacked. The busy folder outlives it, until installPack returns.
    const auto staging =
        SafeFolders::create (expansions) ? StagingFolders::Hold (expansions).makeBusyFolder() : nullptr;

    if (staging == nullptr)
        return PackOperationResult::failure (installFailedMessage);

    return installThrough (*staging, source, instrumentName, ignorePluginMismatch);
}

void settleLeftovers (const juce::File& expansions)
{
    // Making the Hold does the settling; nothing else is asked of it.
    const StagingFolders::Hold settled (expansions);
}

void removeInstalledPack (const juce::File& packFolder)
{
    StagingFolders::Hold hold (packFolder.getParentDirectory());

    // Without the lock, or when the folder cannot be discarded, its files are deleted where they
    // stand, so a removal is tried in either case.
    if (! hold.isHeld() || ! hold.discard (packFolder))
        deleteFolder (packFolder);
}

bool copyFolderContents (const juce::File& source, const juce::File& target)
{
    return SafeFolders::copyContents (source, target);
}

void deleteFolder (const juce::File& packFolder)
{
    SafeFolders::remove (packFolder);
}

} // namespace Orvane::ExpansionPackArchive
