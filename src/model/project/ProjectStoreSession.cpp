/*
 * Keeps track of the current preset and applies presets chosen by index, program entry or file.
 * The current preset is an index into the active folder's preset files, stored among the
 * parameters. As applying a preset replaces the parameters, the index is written again after each
 * successful load. Where files come and go, settleCurrentPreset and makePresetCurrent bring the
 * index back in line with the list.
 */
#include "model/project/ProjectStore.h"

#include "model/project/PresetFolder.h"
#include "model/records/Numbers.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{

juce::Array<juce::File> ProjectStore::getActivePresetFiles() const
{
    return PresetLibrary::listPresetFiles (getActivePresetsFolder());
}

juce::StringArray ProjectStore::getActivePresetNames() const
{
    return PresetLibrary::getPresetNames (getActivePresetsFolder());
}

int ProjectStore::countActivePresets() const
{
    return getActivePresetFiles().size();
}

juce::File ProjectStore::getCurrentPresetFile() const
{
    // With an index of -1 or past the end, the array returns an empty File instead of failing.
    return getActivePresetFiles()[getPresetIndex()];
}

bool ProjectStore::selectPreset (int index, const juce::File* instrumentFolder, bool resaveCurrentFirst)
{
    const auto files = getActivePresetFiles();
    // Read before the current preset is re-saved, so an unreadable choice changes nothing, and
    // choosing the current preset again brings back its stored sound.
    const auto preset = readPreset (files[index]);
    const auto current = files[getPresetIndex()];

    if (! preset
        || (resaveCurrentFirst && current != files[index] && mayResave (current)
            && ! saveSoundTo (current, getResaveCategory())))
        return false;

    applyPreset (*preset, instrumentFolder, true);
    // Set after applying, since the parameters that came with the preset would otherwise overwrite
    // it.
    setPresetIndex (index);
    return true;
}

bool ProjectStore::settleCurrentPreset (int preferredIndex)
{
    if (countActivePresets() == 0 && ! importProjectPresets())
        return false;

    const auto files = getActivePresetFiles();
    // An index whose file exists is kept. With three files, index 7 and a preferred index of 0,
    // the first preset becomes current; with a preferred index of -1, nothing is selected and the
    // method still returns true.
    const auto index = files[getPresetIndex()].exists() ? getPresetIndex() : preferredIndex;
    const auto file = files[index];

    if (! file.exists())
        return true;

    setPresetIndex (index);
    return ! isPresetModified (file.getFileNameWithoutExtension()) || resavePresetAt (index);
}

bool ProjectStore::refreshPresetList (int preferredIndex)
{
    // The outcome is ignored on purpose of the return value: true means that there are presets,
    // not that a modified one could be re-saved.
    settleCurrentPreset (preferredIndex);
    return countActivePresets() > 0;
}

bool ProjectStore::deleteSessionPreset (const juce::String& presetName)
{
    const auto safeName = PresetLibrary::makeSafePresetFileName (presetName);
    // Remembered as a file, because deleting shifts the indexes: with index 4 current, deleting
    // the preset at 1 moves it to 3. If the current preset itself is deleted, the index becomes
    // -1.
    const auto current = getCurrentPresetFile();

    if (! PresetFolder::findPresetFile (getActivePresetsFolder(), safeName).exists())
        return false;

    // The project's preset of this name is another one than the pack's.
    const auto deleted = PresetFolder::deletePreset (getActivePresetsFolder(), safeName)
                      && (packSessionActive || deleteProjectPreset (safeName));
    makePresetCurrent (current);
    clearPresetModified (safeName);
    noteChange();
    return deleted;
}

bool ProjectStore::loadProgramEntry (const juce::Array<ProgramEntry>& entries, int index)
{
    const auto entry = entries[index];

    // A bundle preset is applied without an instrument folder. The pointer leads into the local
    // entry and is good only for this call.
    if (! applyPresetFile (entry.presetFile, entry.isBundlePreset() ? nullptr : &entry.sourceFolder))
        return false;

    setPresetIndex (index);
    noteChange();
    return true;
}

bool ProjectStore::loadExpansionProgramEntry (const juce::Array<ProgramEntry>& entries, int index)
{
    const auto entry = entries[index];

    if (! applyPresetFile (entry.presetFile, &entry.sourceFolder))
        return false;

    // The index that came with the preset's parameters would have it re-saved over another.
    makePresetCurrent (entry.presetFile);
    parameters.setProperty (ParamId::expansionPresetIndex, static_cast<double> (index), nullptr);
    noteChange();
    return true;
}

int ProjectStore::getPresetIndex() const
{
    return readPresetIndex (parameters.getProperty (ParamId::presetIndex, -1));
}

void ProjectStore::makePresetCurrent (const juce::File& presetFile)
{
    setPresetIndex (getActivePresetFiles().indexOf (presetFile));
}

std::optional<Preset> ProjectStore::readPreset (const juce::File& file)
{
    auto preset = presetLibrary.loadPreset (file);

    // A preset counts as unreadable only if both its name and its parameters are missing; with
    // parameters alone it is named after its file.
    if (preset.name.isEmpty() && ! preset.parameters.isValid())
        return {};

    if (preset.name.isEmpty())
        preset.name = file.getFileNameWithoutExtension();

    return preset;
}

bool ProjectStore::applyPresetFile (const juce::File& file, const juce::File* instrumentFolder)
{
    const auto preset = readPreset (file);

    if (preset)
        applyPreset (*preset, instrumentFolder, true);

    return preset.has_value();
}

bool ProjectStore::selectPresetOrFirstReadable (int index)
{
    if (selectPreset (index, nullptr, false))
        return true;

    // Goes through the list in order and passes over presets that cannot be read, so false means
    // that none could be applied.
    for (int i = 0, count = countActivePresets(); i < count; ++i)
        if (selectPreset (i, nullptr, false))
            return true;

    return false;
}

int ProjectStore::readPresetIndex (const juce::var& value)
{
    // The lower bound is -1, which stands for no preset; a bound of 0 would turn that into the
    // first one.
    return limitToInt (-1, std::numeric_limits<int>::max(), value);
}

} // namespace Orvane
