/*
 * Turns the sound being worked on into a preset and writes it with its samples, and rewrites
 * stored presets in bulk. Most saves of the current sound meet in saveSoundTo, which captures the
 * sound, completes it from the stored file and decides whether samples are written too. Other
 * presets go through resaveStoredPreset, which loads them into a separate pool. savePresetAs
 * leaves the reason for a failure in presetSaveFailure.
 */
#include "model/project/ProjectStore.h"

#include "model/files/SafeFolders.h"
#include "model/project/EffectSectionTable.h"
#include "model/project/PresetFolder.h"
#include "model/project/SampleFileFinder.h"

namespace Orvane
{
namespace
{

/** A sample that the pool lacks lives on in whatever file it has; any other in the WAV file just written. */
bool isNeeded (const juce::File& sampleFile, const juce::Array<juce::Uuid>& usedIds, const SamplePool& pool)
{
    const juce::Uuid id (sampleFile.getFileNameWithoutExtension());

    // If the pool has the audio, a file of the same id in another format is dropped in favour of
    // the WAV file. If it does not, that file may be the only copy and is kept.
    return usedIds.contains (id)
        && (pool.getSampleBuffer (id) == nullptr
            || sampleFile.getFileName() == id.toString() + SampleFileFinder::wavExtension);
}

/** An id always stands for the same audio, so the new samples can join the old until the preset file is written. */
bool writeWithSamples (const Preset& preset, const juce::File& file, const SamplePool& pool)
{
    const auto folder = PresetFolder::getSamplesFolder (file);
    // Listed before anything is written, so that a failed save can remove the files it added and
    // no others.
    const auto earlierFiles = SafeFolders::listFiles (folder);
    juce::Array<juce::Uuid> usedIds;

    for (const auto& id : ProjectStore::collectUsedSampleIds (preset.mappings))
        usedIds.add (juce::Uuid (id));

    // The preset file comes last, so it is never written when saving its samples has failed.
    const auto written = SafeFolders::create (folder) && pool.saveSamplesAsWav (folder, usedIds)
                      && PresetLibrary::savePreset (preset, file);

    for (const auto& sampleFile : SafeFolders::listFiles (folder))
        if (! (written ? isNeeded (sampleFile, usedIds, pool) : earlierFiles.contains (sampleFile)))
            sampleFile.deleteFile();

    return written;
}

/** The pool cannot describe a sample that failed to load, but the stored preset still knows its name and flags. */
void keepRecordsOfUnloadedSamples (Preset& preset, const Preset& stored, const SamplePool& pool)
{
    const auto usedIds = ProjectStore::collectUsedSampleIds (preset.mappings);

    // The record is copied because a ValueTree can have only one parent, and this one still
    // belongs to the stored preset.
    for (const auto& record : stored.samples)
        if (const auto id = Sample::fromValueTree (record).id;
            usedIds.contains (id.toString()) && ! pool.getSampleInfo (id))
            preset.samples.appendChild (record.createCopy(), nullptr);
}

// Zones and samples are filled in separately, and only where the new preset has none; its settings
// are never replaced.
void keepZonesAndSamplesIfWithout (Preset& preset, const Preset& stored)
{
    if (preset.mappings.getNumChildren() == 0 && ProjectStore::hasZones (stored))
        preset.mappings = stored.mappings;

    if (preset.samples.getNumChildren() == 0 && stored.samples.getNumChildren() > 0)
        preset.samples = stored.samples;
}

} // namespace

// Describes only the samples that zones use, so unused ones in the pool do not enter the preset.
// The parameters are copied, which lets the bypass values be normalised without changing the live
// ones.
Preset ProjectStore::capturePreset (const juce::String& presetName) const
{
    Preset preset;
    preset.name = PresetLibrary::makeSafePresetFileName (presetName);
    preset.author = Product::manufacturer;
    preset.category = bankCategory;
    preset.created = juce::Time::getCurrentTime();
    preset.parameters = parameters.createCopy();
    preset.mappings = zoneMap.toValueTree();
    preset.samples = describeSamples (collectUsedSampleUuids (zoneMap));
    preset.visualEqBands = uiLayout.makeVisualEqBandsTree();

    EffectSectionTable::normaliseBypassParameters (preset.parameters);
    return preset;
}

bool ProjectStore::savePresetAs (const juce::String& presetName, const juce::String& category)
{
    // This also clears the message of an earlier attempt if the name is fine.
    presetSaveFailure = PresetLibrary::describeUnsavableName (presetName);

    // A bank preset outside a pack needs a project on disk; pack and expansion presets do not.
    if (! packSessionActive && ! category.equalsIgnoreCase (expansionCategory) && ! projectFile.existsAsFile())
        presetSaveFailure = getSaveBeforePresetsMessage();

    if (presetSaveFailure.isNotEmpty())
        return false;

    // An existing file keeps its spelling and its kind, or the folder would list the preset twice.
    const auto folder = getActivePresetsFolder();
    const auto safeName = PresetLibrary::makeSafePresetFileName (presetName);
    const auto existing = PresetFolder::findPresetFile (folder, safeName);
    const auto file = existing.exists() ? existing : PresetFolder::getPlainPresetFile (folder, safeName);

    if (saveSoundTo (file, category))
        return true;

    presetSaveFailure = "The preset could not be written to " + file.getFullPathName() + ".";
    return false;
}

bool ProjectStore::resavePresetAt (int index)
{
    const auto file = getActivePresetFiles()[index];
    return mayResave (file) && saveSoundTo (file, getResaveCategory());
}

bool ProjectStore::mayResave (const juce::File& presetFile) const
{
    // A preset file that no longer loads is not overwritten by an automatic save.
    return (packSessionActive || projectFile.existsAsFile()) && PresetLibrary::tryLoadPreset (presetFile).has_value();
}

// An empty category tells saveSoundTo to keep the one in the file.
juce::String ProjectStore::getResaveCategory() const
{
    return packSessionActive ? expansionCategory : "";
}

bool ProjectStore::resaveAllPresets()
{
    // The presets are saved even if the import fails, but the result still reports that failure.
    const auto imported = importProjectPresets();
    return resavePresets (PresetChoice::all) && imported;
}

bool ProjectStore::resaveModifiedPresets()
{
    // With nothing marked there is no import either. Unlike in resaveAllPresets, a failed import
    // stops the saving.
    return modifiedPresetNames.isEmpty() || (importProjectPresets() && resavePresets (PresetChoice::modified));
}

// Rewrites only the preset file and leaves sample files alone. The file must exist, and if it
// cannot be read there must be zones to save in its place.
bool ProjectStore::saveExpansionPresetFile (const juce::File& presetFile)
{
    const auto stored = readPreset (presetFile);

    if (! presetFile.existsAsFile() || (! stored && zoneMap.isEmpty()))
        return false;

    auto preset = capturePreset (presetFile.getFileNameWithoutExtension());
    preset.category = expansionCategory;
    keepZonesAndSamplesIfWithout (preset, stored.value_or (Preset()));

    if (! PresetLibrary::savePreset (preset, presetFile))
        return false;

    noteChange();
    return true;
}

bool ProjectStore::saveSoundTo (const juce::File& presetFile, const juce::String& category)
{
    const auto readable = readPreset (presetFile);

    // With no zones there is nothing to put in place of a file that exists but cannot be read, so
    // it is left as it is.
    if (! readable && presetFile.exists() && zoneMap.isEmpty())
        return false;

    const auto stored = readable.value_or (Preset());
    auto preset = capturePreset (presetFile.getFileNameWithoutExtension());
    // The old category has to be read before the file is overwritten below.
    preset.category = category.isNotEmpty() ? category : readPresetCategory (presetFile);
    keepRecordsOfUnloadedSamples (preset, stored, samplePool);

    // Without zones only the settings are saved, so that saving never takes an instrument preset's samples away.
    const auto hasStoredSamples = SafeFolders::hasEntries (PresetFolder::getSamplesFolder (presetFile))
                               || (samplePool.isEmpty() && stored.samples.getNumChildren() > 0);
    // In a pack session an empty zone map is saved as it is, and writeWithSamples then removes the
    // preset's sample files. Outside one, the stored zones and samples are kept and only the
    // settings change.
    const auto settingsOnly = ! packSessionActive && zoneMap.isEmpty() && hasStoredSamples;

    if (settingsOnly)
        keepZonesAndSamplesIfWithout (preset, stored);

    if (! (settingsOnly ? PresetLibrary::savePreset (preset, presetFile)
                        : writeWithSamples (preset, presetFile, samplePool)))
        return false;

    // Only a successful save makes the preset current; after a failure the selection is unchanged.
    makePresetCurrent (presetFile);
    noteChange();
    return true;
}

// A preset that cannot be read makes this fail, whereas resaveStoredPreset skips it and reports
// success.
bool ProjectStore::resaveSoundTo (const juce::File& presetFile)
{
    return PresetLibrary::tryLoadPreset (presetFile) && saveSoundTo (presetFile, getResaveCategory());
}

bool ProjectStore::resaveStoredPreset (const juce::File& presetFile)
{
    auto preset = readPreset (presetFile);

    if (! preset)
        return true;

    // A pool of its own leaves the sound that is being worked on untouched.
    SamplePool pool;
    pool.loadMissingSamplesFromFolders (getSampleFoldersForPreset (preset->name, nullptr),
                                        listSamplesOfZones (preset->samples, preset->mappings));

    // The samples are looked up under the stored name first; only then does the preset take the
    // name of its file.
    preset->name = PresetLibrary::makeSafePresetFileName (presetFile.getFileNameWithoutExtension());
    // If no sample could be loaded, the preset stays as it is and counts as saved.
    return pool.isEmpty() || writeWithSamples (*preset, presetFile, pool);
}

// The current preset is saved from the sound in memory, the others from what is stored on disk. A
// failure does not stop the loop, because allSaved is tested only after each save has run.
bool ProjectStore::resavePresets (PresetChoice choice)
{
    const auto files = getActivePresetFiles();
    const auto current = getPresetIndex();
    auto allSaved = true;

    for (int i = 0; i < files.size(); ++i)
        if (choice == PresetChoice::all || isPresetModified (files[i].getFileNameWithoutExtension()))
            allSaved = (i == current ? resavePresetAt (i) : resaveStoredPreset (files[i])) && allSaved;

    return allSaved;
}

} // namespace Orvane
