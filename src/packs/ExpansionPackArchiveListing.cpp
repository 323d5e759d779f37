/*
 * Decides where an instrument's packs are, which folders count as packs and which presets a pack
 * offers. A listing settles leftovers first and then filters the sub-folders by content and by
 * name. The files in a pack's presets folder come before those that its manifest names, so a
 * manifest can add presets but not replace one.
 */
#include "packs/ExpansionPackArchive.h"

#include "model/files/AppFolders.h"
#include "model/files/FileComparators.h"
#include "model/files/PresetLibrary.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/project/PackFolder.h"

#include <unordered_set>

namespace Orvane::ExpansionPackArchive
{
namespace
{

juce::File findListedPreset (const juce::File& packFolder, const juce::String& name)
{
    // The order is a preference: where both forms of a preset exist, the one with blobExtension is
    // taken.
    for (const auto* extension : { PresetLibrary::blobExtension, PresetLibrary::plainExtension })
        if (const auto file = SafeNames::resolveInside (PackFolder::getPresetsFolder (packFolder), name + extension);
            file.existsAsFile())
            return file;

    return {};
}

} // namespace

juce::File getExpansionsFolder (const juce::String& instrumentName)
{
    return SafeNames::getChild (AppFolders::getUserData(), PresetLibrary::makeSafePresetFileName (instrumentName))
        .getChildFile ("Expansions");
}

juce::Array<juce::File> listInstalledPacks (const juce::String& instrumentName)
{
    const auto expansions = getExpansionsFolder (instrumentName);
    // Must come before the folders are read, so that a version given back here is in the list.
    settleLeftovers (expansions);
    juce::Array<juce::File> packs;

    for (const auto& folder : SafeFolders::listSubFolders (expansions))
        if (isPackFolder (folder) && ! isReservedFolderName (folder.getFileName()))
            packs.add (folder);

    FileNameComparator byName;
    packs.sort (byName, true);
    return packs;
}

bool isPackFolder (const juce::File& folder)
{
    // Only presence is tested, so a folder with an unreadable manifest still counts. An install by
    // copy relies on the manifest's name being absent until the end.
    return folder.isDirectory() && folder.getChildFile (PackManifest::fileName).existsAsFile()
        && PackFolder::getPresetsFolder (folder).isDirectory();
}

bool isPackFile (const juce::File& file)
{
    return ! file.isDirectory() && file.getFileName().endsWithIgnoreCase (packFileExtension);
}

juce::File findPackRoot (const juce::File& folder)
{
    // A pack's files may lie at the top or inside one enclosing folder, so the folder itself is
    // tried before its sub-folders.
    if (isPackFolder (folder))
        return folder;

    for (const auto& child : SafeFolders::listSubFolders (folder))
        if (isPackFolder (child))
            return child;

    return {};
}

// Case does not count either: "useroverrides. ." and "_INSTALL_STAGING_7" are both reserved.
bool isReservedFolderName (const juce::String& name)
{
    // Windows ignores dots and blanks at the end of a name.
    return name.trimCharactersAtEnd (". ").equalsIgnoreCase (userOverridesFolderName)
        || name.startsWithIgnoreCase (stagingFolderPrefix);
}

juce::String sanitisePackName (const juce::String& name)
{
    return SafeNames::makeFileName (name, "Expansion Pack");
}

juce::Array<juce::File> getPackPresetFiles (const juce::File& packFolder)
{
    juce::Array<juce::File> files;
    std::unordered_set<juce::String> seenNames;

    // Keys are in upper case, so "BASS" is dropped once "Bass" is in. An empty file, from a name
    // that was not found, is dropped before it takes a key.
    const auto addOnce = [&] (const juce::File& file)
    {
        if (file != juce::File() && seenNames.insert (file.getFileNameWithoutExtension().toUpperCase()).second)
            files.add (file);
    };

    for (const auto& file : listPresetFilesOfPack (packFolder))
        addOnce (file);

    // This test saves a search on disk. addOnce tests again by the name of the file found, since
    // "Soft/Pad" in the manifest leads to a file whose key is "PAD".
    for (const auto& name : getManifestPresetNames (packFolder))
        if (! seenNames.contains (name.toUpperCase()))
            addOnce (findListedPreset (packFolder, name));

    FileBaseNameComparator byName;
    files.sort (byName);
    return files;
}

juce::Array<juce::File> listPresetFilesOfPack (const juce::File& packFolder)
{
    return PresetLibrary::listPresetFiles (PackFolder::getPresetsFolder (packFolder));
}

} // namespace Orvane::ExpansionPackArchive
