/*
 * Copies presets and their samples between the session, the project and pack folders, and tidies
 * loose samples into "Samples" folders. Imports add to the session file by file, while saving to
 * the project swaps the whole presets folder through syncFolderWithBackup. Most calls return true
 * when there is nothing to do, so false points to a copy, move or deletion that failed or was
 * refused.
 */
#include "model/project/ProjectStore.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/project/FolderNames.h"
#include "model/project/PackFolder.h"
#include "model/project/PresetFolder.h"

namespace Orvane
{

bool ProjectStore::importPresetsFromFolder (const juce::File& folder)
{
    if (! folder.isDirectory())
        return true;

    const auto session = getSessionPresetsFolder();
    // Noted as a file before importing: a new preset that lands ahead of index 1 would make that
    // index name another preset.
    const auto current = getCurrentPresetFile();
    auto allImported = SafeFolders::create (session);

    for (const auto& file : PresetLibrary::listPresetFiles (folder))
    {
        // The parent of "Samples" is the preset's own folder. This rearranges the source folder
        // itself, so that loose samples are already in "Samples" when importPreset runs.
        moveLooseSamplesIntoSamplesFolder (PresetFolder::getSamplesFolder (file).getParentDirectory());
        // The import stands to the left of the && so that it still runs for the remaining files
        // after one has failed.
        allImported = PresetFolder::importPreset (file, session) && allImported;
    }

    // Covers every preset folder of the session, including those that were there before the
    // import.
    moveLooseSamplesToPresetFolders (session);

    if (current.exists())
        makePresetCurrent (current);

    return allImported;
}

bool ProjectStore::importProjectPresets()
{
    return packSessionActive || importPresetsFromFolder (getProjectPresetsFolder());
}

bool ProjectStore::copyPresetFiles (const juce::File& source, const juce::File& target, const juce::String& presetName)
{
    if (presetName.isEmpty())
        return true;

    const auto file = PresetFolder::getPlainPresetFile (source, presetName);
    // The target folder is created even when the source has no such preset, which counts as
    // success.
    return SafeFolders::create (target) && (! file.existsAsFile() || PresetFolder::copyPreset (file, target));
}

bool ProjectStore::exportPresetToProject (const juce::String& presetName) const
{
    return packSessionActive || ! projectFile.existsAsFile()
        || copyPresetFiles (getSessionPresetsFolder(), getPresetsFolderForProject(), presetName);
}

bool ProjectStore::copyModifiedPresetsToFolder (const juce::File& folder) const
{
    const auto copy = [&] (const juce::String& presetName)
    { return copyPresetFiles (getPackSessionPresetsFolder(), PackFolder::getPresetsFolder (folder), presetName); };

    // An empty path means there is no folder to copy to. Otherwise copying stops at the first
    // preset that fails, and those copied before it stay.
    return folder == juce::File() || std::all_of (modifiedPresetNames.begin(), modifiedPresetNames.end(), copy);
}

bool ProjectStore::deleteProjectPreset (const juce::String& presetName) const
{
    return ! projectFile.existsAsFile() || PresetFolder::deletePreset (getPresetsFolderForProject(), presetName);
}

bool ProjectStore::saveSessionPresetsToProject() const
{
    if (! projectFile.existsAsFile())
        return true;

    // All files are checked before anything is written, since the sync replaces the folder as a
    // whole: one damaged preset holds back the entire save.
    for (const auto& file : PresetLibrary::listPresetFiles (getSessionPresetsFolder()))
        if (PresetFolder::wouldDamage (file, getPresetsFolderForProject()))
            return false;

    // With false, an empty session leaves the project's stored presets alone instead of clearing
    // them.
    return syncFolderWithBackup (getSessionPresetsFolder(), getPresetsFolderForProject(), false);
}

bool ProjectStore::copyPresetSamplesToProject (const juce::StringArray& presetNames) const
{
    // This is the pack's folder during a pack session, although the samples go beside the project
    // file.
    const auto folder = getActivePresetsFolder();

    return ! folder.isDirectory() || ! projectFile.existsAsFile()
        || PresetFolder::gatherSamples (folder, presetNames, projectFile.getSiblingFile (FolderNames::samples));
}

bool ProjectStore::copyAllPresetSamplesToProject() const
{
    return copyPresetSamplesToProject (getActivePresetNames());
}

bool ProjectStore::syncFolderWithBackup (const juce::File& source, const juce::File& target,
                                         bool clearTargetWhenSourceEmpty)
{
    if (target == juce::File())
        return false;

    // Both folders lie beside the target: "Presets" gets "Presets.__sync_staging__" and
    // "Presets.__sync_backup__".
    const juce::File staging (target.getFullPathName() + ".__sync_staging__");
    const juce::File backup (target.getFullPathName() + ".__sync_backup__");

    // A backup without its target is the only copy, which an earlier call could not give back.
    if (backup.isDirectory() && ! target.isDirectory() && ! SafeFiles::move (backup, target))
        return false;

    if (! SafeFolders::hasEntries (source))
        return clearTargetWhenSourceEmpty ? SafeFolders::recreate (target) : SafeFolders::create (target);

    // The copy is completed in staging before the target is touched. Each step runs only if the
    // one before it worked, so a partial copy never reaches replace.
    const auto replaced = SafeFolders::remove (staging) && SafeFolders::copyContents (source, staging)
                       && SafeFolders::replace (staging, target, backup);
    // Clears what a failed copy or swap left behind; its own result does not affect the answer.
    SafeFolders::remove (staging);
    return replaced;
}

bool ProjectStore::isAudioSampleFile (const juce::File& file)
{
    return file.existsAsFile() && PresetFolder::isSampleFileExtension (file.getFileExtension());
}

void ProjectStore::moveLooseSamplesIntoSamplesFolder (const juce::File& presetFolder)
{
    const auto samples = SafeNames::getChild (presetFolder, FolderNames::samples);

    // The folder is checked first so that no "Samples" folder is created for a preset folder that
    // does not exist.
    if (! presetFolder.isDirectory() || ! SafeFolders::create (samples))
        return;

    for (const auto& file : SafeFolders::listFiles (presetFolder))
        if (const auto target = SafeNames::getChild (samples, file.getFileName()); isAudioSampleFile (file))
            std::ignore = target.existsAsFile() ? file.deleteFile() : SafeFiles::move (file, target);
}

void ProjectStore::moveLooseSamplesToPresetFolders (const juce::File& presetsFolder)
{
    // Goes one level down only; samples lying directly in the presets folder belong to no preset
    // and are not moved.
    for (const auto& folder : SafeFolders::listSubFolders (presetsFolder))
        moveLooseSamplesIntoSamplesFolder (folder);
}

} // namespace Orvane
