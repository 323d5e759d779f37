/*
 * Recognises a pack folder by its files and lists the places where a preset's samples may lie, in
 * the order in which to search them.
 */
#include "model/project/PackFolder.h"

#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/project/FolderNames.h"

namespace Orvane::PackFolder
{

bool isValid (const juce::File& folder)
{
    return folder.isDirectory()
        && (folder.getChildFile (manifestFileName).existsAsFile() || folder.getChildFile (metaFileName).existsAsFile());
}

void collectSampleFolders (juce::Array<juce::File>& folders, const juce::File& packFolder,
                           const juce::String& presetName)
{
    const auto presetsFolder = packFolder.getChildFile (FolderNames::presets);
    // The paths are added without checking that they exist.
    folders.addIfNotAlreadyThere (packFolder.getChildFile (FolderNames::samples));

    // The named preset goes ahead of the others. The loop below meets it again, but a folder that
    // is already listed keeps its earlier place.
    if (presetName.isNotEmpty())
        addSampleFoldersOfPreset (folders, SafeNames::getChild (presetsFolder, presetName));

    for (const auto& presetFolder : SafeFolders::listSubFolders (presetsFolder))
        addSampleFoldersOfPreset (folders, presetFolder);
}

void addSampleFoldersOfPreset (juce::Array<juce::File>& folders, const juce::File& presetFolder)
{
    folders.addIfNotAlreadyThere (presetFolder.getChildFile (FolderNames::samples));
    folders.addIfNotAlreadyThere (presetFolder);
}

} // namespace Orvane::PackFolder
