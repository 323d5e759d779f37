/*
 * Answers what kind of preset a file holds and which presets have unsaved changes. The category is
 * read from the preset file on every request, while the modified marks live only in
 * modifiedPresetNames. Marks are stored and compared as safe file names without regard to case, so
 * different spellings of a preset share one mark.
 */
#include "model/project/ProjectStore.h"

#include "model/project/PresetFolder.h"

namespace Orvane
{

// A file that is missing, cannot be read or names no category counts as a bank preset.
juce::String ProjectStore::readPresetCategory (const juce::File& presetFile)
{
    const auto preset = PresetLibrary::tryLoadPreset (presetFile);
    return preset && preset->category.isNotEmpty() ? preset->category : bankCategory;
}

juce::String ProjectStore::findSessionPresetCategory (const juce::String& safeName)
{
    return readPresetCategory (PresetFolder::findPresetFile (getSessionPresetsFolder(), safeName));
}

juce::String ProjectStore::findActivePresetCategory (const juce::String& safeName) const
{
    return readPresetCategory (PresetFolder::findPresetFile (getActivePresetsFolder(), safeName));
}

bool ProjectStore::isExpansionPreset (const juce::String& presetName) const
{
    return findActivePresetCategory (PresetLibrary::makeSafePresetFileName (presetName))
        .equalsIgnoreCase (expansionCategory);
}

// Works on the instrument's session even while a pack is active, and goes by the category in each
// file, not by its name.
void ProjectStore::removeExpansionPresets()
{
    const auto folder = getSessionPresetsFolder();

    for (const auto& file : PresetLibrary::listPresetFiles (folder))
    {
        // If the file cannot be deleted, its folder and samples stay as well, so the preset
        // remains whole.
        if (! readPresetCategory (file).equalsIgnoreCase (expansionCategory) || ! file.deleteFile())
            continue;

        // A preset file of the other kind may share the folder.
        if (const auto presetName = file.getFileNameWithoutExtension();
            ! PresetFolder::findPresetFile (folder, presetName).exists())
            PresetFolder::deletePreset (folder, presetName);
    }
}

void ProjectStore::markPresetModified (const juce::String& presetName)
{
    modifiedPresetNames.addIfNotAlreadyThere (PresetLibrary::makeSafePresetFileName (presetName), true);
}

// A sound without a preset file has no name to mark, so its changes are not recorded here.
void ProjectStore::markCurrentPresetModified()
{
    if (const auto file = getCurrentPresetFile(); file.exists())
        markPresetModified (file.getFileNameWithoutExtension());
}

void ProjectStore::clearPresetModified (const juce::String& presetName)
{
    modifiedPresetNames.removeString (PresetLibrary::makeSafePresetFileName (presetName), true);
}

bool ProjectStore::isPresetModified (const juce::String& presetName) const
{
    return modifiedPresetNames.contains (PresetLibrary::makeSafePresetFileName (presetName), true);
}

} // namespace Orvane
