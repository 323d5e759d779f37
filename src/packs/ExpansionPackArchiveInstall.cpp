#include "packs/ExpansionPackArchive.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SafeXml.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr auto installFailedMessage = "Failed to install expansion pack.";

juce::File pickStagingFolder (const juce::File& expansions)
{
    return expansions.getChildFile (stagingFolderPrefix + juce::String (juce::Random::getSystemRandom().nextInt64()));
}

/** Of a folder only the pack is copied, so that picking a wrong one costs no time. */
ZipEntries::Unpacked bringInto (const juce::File& staging, const juce::File& source)
{
    if (source.isDirectory())
        return copyFolderContents (findPackRoot (source), staging) ? ZipEntries::Unpacked::whole
                                                                   : ZipEntries::Unpacked::damaged;

    return isPackFile (source) ? unpackArchive (source, staging) : ZipEntries::Unpacked::damaged;
}

bool isForAnotherInstrument (const PackManifest& manifest, const juce::String& instrumentName)
{
    return manifest.plugin.isNotEmpty() && instrumentName.isNotEmpty()
        && ! manifest.plugin.trim().equalsIgnoreCase (instrumentName.trim());
}

PackOperationResult reportMismatch (const PackManifest& manifest, const juce::String& instrumentName)
{
    auto result = PackOperationResult::failure ("This expansion pack was created for \"" + manifest.plugin
                                                + "\", but this instrument is \"" + instrumentName
                                                + "\".\n\nIf you renamed the project, the presets should still work.");
    result.pluginMismatch = true;
    result.packPluginName = manifest.plugin;
    return result;
}

/** Where an installed version waits while a new one takes its place: a staging folder whose name ends with that of
    the pack's folder, after a blank. Where the file system could not hold so long a name, the staging folder's own
    name does, and the version's manifest tells where it belongs.
*/
juce::File pickSetAsideFolder (const juce::File& home)
{
    constexpr auto longestFileName = 255;
    const auto staging = pickStagingFolder (home.getParentDirectory());
    const auto named = staging.getFileName() + " " + home.getFileName();

    return named.getNumBytesAsUTF8() <= longestFileName ? SafeNames::getChild (home.getParentDirectory(), named)
                                                        : staging;
}

/** The pack folder that a set-aside version belongs to; no file for any other folder. */
juce::File findHome (const juce::File& setAside)
{
    const auto name = setAside.getFileName();
    const auto homeName = name.fromFirstOccurrenceOf (" ", false, false);

    if (! name.startsWith (stagingFolderPrefix) || homeName.isEmpty() || isReservedFolderName (homeName))
        return {};

    const auto home = SafeNames::getChild (setAside.getParentDirectory(), homeName);
    return home.getParentDirectory() == setAside.getParentDirectory() ? home : juce::File();
}

juce::File getHome (const juce::File& expansions, const PackManifest& manifest)
{
    const auto name = sanitisePackName (manifest.name);
    return SafeNames::getChild (expansions, isReservedFolderName (name) ? "Pack " + name : name);
}

/** A staging folder named by its number alone: one being filled now, or an installed version that an earlier
    release set aside.
*/
bool isUnnamedStagingFolder (const juce::File& folder)
{
    const auto number = folder.getFileName().fromFirstOccurrenceOf (stagingFolderPrefix, false, false);
    return folder.getFileName().startsWith (stagingFolderPrefix)
        && number.trimCharactersAtStart ("-").containsOnly ("0123456789") && number.isNotEmpty();
}

/** Such a version carries no folder name, but its manifest tells where it belongs. It comes back only where nothing
    stands in its place, since another instance's install may be filling a folder of that name.
*/
void recoverUnnamed (const juce::File& folder)
{
    if (! isUnnamedStagingFolder (folder) || ! isPackFolder (folder))
        return;

    const auto xml = SafeXml::parse (SafeNames::getChild (folder, PackManifest::fileName));
    const auto home =
        xml != nullptr ? getHome (folder.getParentDirectory(), PackManifest::fromXml (*xml)) : juce::File();

    if (home != juce::File() && ! home.exists())
        std::ignore = SafeFiles::move (folder, home);
}

/** A complete pack at home is the newer version, and makes the set-aside one a leftover; else that one comes back. */
void settle (const juce::File& setAside, const juce::File& home)
{
    if (isPackFolder (home) || ! isPackFolder (setAside))
        SafeFolders::remove (setAside);
    else if (SafeFolders::remove (home))
        std::ignore = SafeFiles::move (setAside, home);
}

/** A copy becomes a pack folder only once it is whole, since its manifest comes last. */
bool copyManifestLast (const juce::File& root, const juce::File& home)
{
    const auto manifest = SafeNames::getChild (root, PackManifest::fileName);
    const auto held = juce::String (PackManifest::fileName) + ".pending";

    return SafeFiles::move (manifest, manifest.getSiblingFile (held)) && copyFolderContents (root, home)
        && SafeFiles::move (SafeNames::getChild (home, held), SafeNames::getChild (home, PackManifest::fileName));
}

/** Moves or else copies a finished pack home. An installed version waits aside until the new one is whole. */
bool placeAtHome (const juce::File& root, const juce::File& home)
{
    if (home.existsAsFile())
        home.deleteFile();

    const auto setAside = home.isDirectory() ? pickSetAsideFolder (home) : juce::File();

    if (setAside != juce::File() && ! SafeFiles::move (home, setAside))
        return false;

    const auto placed = SafeFiles::move (root, home) || copyManifestLast (root, home);

    // Should this leave anything behind, the next listing settles it.
    if (setAside != juce::File())
        settle (setAside, home);
    else if (! placed)
        SafeFolders::remove (home);

    return placed;
}

PackOperationResult moveIntoPlace (const juce::File& root, const PackManifest& manifest, const juce::File& expansions)
{
    if (! placeAtHome (root, getHome (expansions, manifest)))
        return PackOperationResult::failure (installFailedMessage);

    PackOperationResult result;
    result.success = true;
    result.packName = manifest.name;
    result.message = "Installed expansion pack \"" + manifest.name + "\".";
    return result;
}

PackOperationResult installThrough (const juce::File& staging, const juce::File& source,
                                    const juce::String& instrumentName, bool ignorePluginMismatch)
{
    if (! SafeFolders::recreate (staging))
        return PackOperationResult::failure (installFailedMessage);

    const auto brought = bringInto (staging, source);

    if (brought == ZipEntries::Unpacked::unwritable)
        return PackOperationResult::failure (installFailedMessage);

    const auto root = brought == ZipEntries::Unpacked::whole ? findPackRoot (staging) : juce::File();

    if (! root.isDirectory())
        return PackOperationResult::failure ("Invalid expansion pack format.");

    const auto xml = SafeXml::parse (root.getChildFile (PackManifest::fileName));

    if (xml == nullptr)
        return PackOperationResult::failure ("Failed to read expansion pack manifest.");

    const auto manifest = PackManifest::fromXml (*xml);

    if (isForAnotherInstrument (manifest, instrumentName) && ! ignorePluginMismatch)
        return reportMismatch (manifest, instrumentName);

    return moveIntoPlace (root, manifest, staging.getParentDirectory());
}

} // namespace

PackOperationResult installPack (const juce::File& source, const juce::String& instrumentName,
                                 bool ignorePluginMismatch)
{
    if (! source.exists())
        return PackOperationResult::failure ("Expansion pack file not found.");

    const auto expansions = getExpansionsFolder (instrumentName);
    settleSetAsideVersions (expansions);

    const auto staging = pickStagingFolder (expansions);
    auto result = installThrough (staging, source, instrumentName, ignorePluginMismatch);
    deleteFolder (staging);
    return result;
}

void settleSetAsideVersions (const juce::File& expansions)
{
    for (const auto& folder : SafeFolders::listSubFolders (expansions))
    {
        if (const auto home = findHome (folder); home != juce::File())
            settle (folder, home);
        else
            recoverUnnamed (folder);
    }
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
