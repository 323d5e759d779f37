/*
 * Copies, imports, finds and deletes presets on disk, where a preset is a file plus a folder of
 * the same name beside it that holds its samples. copyPreset makes the target match the source,
 * and copyAllPresets runs it for a whole folder before deleting the files that were replaced.
 * Importing is gentler: it brings in what is missing or newer and deletes nothing. The operations
 * stop at the first failure that matters and return false, leaving in place what was written until
 * then.
 */
#include "model/project/PresetFolder.h"

#include "model/files/PresetLibrary.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/FolderNames.h"
#include "model/project/SamplePool.h"

#include <algorithm>
#include <unordered_set>

namespace Orvane::PresetFolder
{
namespace
{

juce::File getNamesake (const juce::File& file, const juce::File& folder)
{
    return SafeNames::getChild (folder, file.getFileName());
}

/** Most samples never change, and comparing them costs less than writing them. */
bool copyInto (const juce::File& file, const juce::File& folder)
{
    const auto target = getNamesake (file, folder);
    return SafeFiles::haveSameContent (file, target) || SafeFiles::copy (file, target);
}

bool isNewerThanNamesake (const juce::File& file, const juce::File& folder)
{
    const auto namesake = getNamesake (file, folder);
    // A missing namesake counts as older. Equal times do not count as newer, so such a file is
    // left alone.
    return ! namesake.existsAsFile() || namesake.getLastModificationTime() < file.getLastModificationTime();
}

template <typename Filter>
bool copyFiles (const juce::File& folder, const juce::File& targetFolder, Filter&& isWanted)
{
    // The target is created only if the source exists, so a preset without samples leaves no empty
    // folder behind. A missing source is no failure.
    if (folder.isDirectory() && ! SafeFolders::create (targetFolder))
        return false;

    // The filter is asked once for each file, and before any copying; gatherSamples needs that,
    // since its filter remembers the names it has seen.
    for (const auto& file : SafeFolders::listFiles (folder))
        if (isWanted (file) && ! copyInto (file, targetFolder))
            return false;

    return true;
}

/** A preset's samples with their sub-folders. Files directly in the folder are written only when they differ; the rare
    sub-folders are copied whole.
*/
bool copySamples (const juce::File& samples, const juce::File& targetSamples)
{
    const auto subFolders = SafeFolders::listSubFolders (samples);
    const auto copyFolder = [&] (const juce::File& subFolder)
    { return SafeFolders::copyContents (subFolder, getNamesake (subFolder, targetSamples)); };

    return copyFiles (samples, targetSamples, [] (auto&) { return true; })
        && std::all_of (subFolders.begin(), subFolders.end(), copyFolder);
}

/** A file of the other kind or in another spelling has lost its samples to the copy, and would hide it. */
bool deleteReplacedFiles (const juce::File& folder, const juce::File& targetFolder)
{
    for (const auto& file : PresetLibrary::listPresetFiles (targetFolder))
        if (! getNamesake (file, folder).existsAsFile()
            && PresetLibrary::tryLoadPreset (findPresetFile (folder, file.getFileNameWithoutExtension()))
            && ! file.deleteFile())
            return false;

    return true;
}

} // namespace

bool isNamed (const juce::File& fileOrFolder, const juce::String& name)
{
    // A folder's name is taken whole, since a dot may be part of it: the folder "Pad 1.5" must not
    // become "Pad 1". Files lose their extension.
    const auto fileName =
        fileOrFolder.isDirectory() ? fileOrFolder.getFileName() : fileOrFolder.getFileNameWithoutExtension();

    // Both the name as typed and its form as a file name match, since a preset may be found under
    // either.
    return fileName.equalsIgnoreCase (name) || fileName.equalsIgnoreCase (PresetLibrary::makeSafePresetFileName (name));
}

juce::File findPresetFile (const juce::File& folder, const juce::String& name)
{
    // The first match in the order of the listing wins; with none the result is an empty File.
    for (const auto& file : PresetLibrary::listPresetFiles (folder))
        if (isNamed (file, name))
            return file;

    return {};
}

juce::File getPlainPresetFile (const juce::File& folder, const juce::String& name)
{
    return SafeNames::getChild (folder, PresetLibrary::makeSafePresetFileName (name) + PresetLibrary::plainExtension);
}

juce::File getSamplesFolder (const juce::File& folder, const juce::String& name)
{
    const auto safeName = PresetLibrary::makeSafePresetFileName (name);
    const auto ownFolder = SafeNames::getChild (folder, safeName);

    // On a case-sensitive file system the folder may differ from the preset's name in case, so an
    // existing one is preferred to a new one beside it. If there is none, the result is a path
    // that need not exist yet, which lets the function name targets too.
    if (! ownFolder.exists())
        for (const auto& otherSpelling : SafeFolders::listSubFolders (folder))
            if (otherSpelling.getFileName().equalsIgnoreCase (safeName))
                return otherSpelling.getChildFile (FolderNames::samples);

    return SafeNames::getChild (ownFolder, FolderNames::samples);
}

juce::File getSamplesFolder (const juce::File& presetFile)
{
    return getSamplesFolder (presetFile.getParentDirectory(), presetFile.getFileNameWithoutExtension());
}

bool isSampleFileExtension (const juce::String& extension)
{
    return extension.equalsIgnoreCase (SampleFileCodec::fileExtension)
        || SamplePool::getImportExtensions().contains (extension, true);
}

// True when an unreadable file would replace a readable one. If the target has no readable preset
// of that name, nothing can be lost and the copy may go ahead.
bool wouldDamage (const juce::File& presetFile, const juce::File& targetFolder)
{
    return ! PresetLibrary::tryLoadPreset (presetFile)
        && PresetLibrary::tryLoadPreset (getNamesake (presetFile, targetFolder));
}

bool copyPreset (const juce::File& presetFile, const juce::File& targetFolder)
{
    // Skipping counts as success, so that one broken preset does not stop copyAllPresets.
    if (wouldDamage (presetFile, targetFolder))
        return true;

    const auto samples = getSamplesFolder (presetFile);
    const auto targetSamples = getSamplesFolder (getNamesake (presetFile, targetFolder));

    // New samples come first and old ones go last, so that the target's preset has its samples at every step.
    if (! SafeFolders::create (targetFolder) || ! copySamples (samples, targetSamples)
        || ! copyInto (presetFile, targetFolder))
        return false;

    // What is left over is no loss to the copied preset, so a failure here is none.
    if (samples.isDirectory())
        SafeFolders::removeAllNotIn (samples, targetSamples);

    return true;
}

bool copyAllPresets (const juce::File& folder, const juce::File& targetFolder)
{
    const auto files = PresetLibrary::listPresetFiles (folder);
    const auto copy = [&] (const juce::File& file) { return copyPreset (file, targetFolder); };
    // Replaced files are deleted last, once every preset has been copied, so a failure on the way
    // deletes none of them. An empty source still creates the target folder.
    return SafeFolders::create (targetFolder) && std::all_of (files.begin(), files.end(), copy)
        && deleteReplacedFiles (folder, targetFolder);
}

bool importPreset (const juce::File& presetFile, const juce::File& targetFolder)
{
    // The samples come first, so the preset file never arrives when its samples could not be
    // copied.
    if (! importFiles (getSamplesFolder (presetFile), getSamplesFolder (getNamesake (presetFile, targetFolder))))
        return false;

    // A preset that is not newer, or would do damage, is skipped and counts as success. A source
    // from 10:00 leaves a namesake from 12:00 as it is, though missing samples have been added by
    // then, because each sample is judged by its own time.
    return ! isNewerThanNamesake (presetFile, targetFolder) || wouldDamage (presetFile, targetFolder)
        || copyInto (presetFile, targetFolder);
}

bool importFiles (const juce::File& folder, const juce::File& targetFolder)
{
    return copyFiles (folder, targetFolder, [&] (auto& file) { return isNewerThanNamesake (file, targetFolder); });
}

bool gatherSamples (const juce::File& folder, const juce::StringArray& names, const juce::File& targetFolder)
{
    // One set serves all presets because their samples end up in a single flat folder. If two
    // presets both have "kick.wav", the one listed first is kept. The comparison heeds case, so
    // "Kick.wav" counts as another name.
    std::unordered_set<juce::String> copied;
    const auto isFirstOfItsName = [&] (const juce::File& file) { return copied.insert (file.getFileName()).second; };

    for (const auto& ownFolder : SafeFolders::listSubFolders (folder))
        if (names.isEmpty()
            || std::any_of (names.begin(), names.end(), [&] (auto& name) { return isNamed (ownFolder, name); }))
            if (! copyFiles (ownFolder.getChildFile (FolderNames::samples), targetFolder, isFirstOfItsName))
                return false;

    // Creates the folder even when nothing was copied, so that success means it exists.
    return SafeFolders::create (targetFolder);
}

bool deletePreset (const juce::File& folder, const juce::String& name)
{
    // Deletes every match, so a preset saved under several extensions or spellings goes
    // completely; finding none is success. The files go before the sample folders, so if a file
    // cannot be deleted, its samples are still there.
    for (const auto& file : PresetLibrary::listPresetFiles (folder))
        if (isNamed (file, name) && ! file.deleteFile())
            return false;

    for (const auto& ownFolder : SafeFolders::listSubFolders (folder))
        if (isNamed (ownFolder, name) && ! SafeFolders::remove (ownFolder))
            return false;

    return true;
}

} // namespace Orvane::PresetFolder
