/*
 * Puts a preset's settings, zones and samples into the project's current state. applyPreset makes
 * the whole change as one job, which it hands to jobExecutor if one is set, while
 * applyPresetSettings takes over only the parameters and the visual EQ bands. Both go through
 * takePresetSettings and end in noteChange.
 */
#include "model/project/ProjectStore.h"

#include "model/project/EffectSectionTable.h"

namespace Orvane
{
namespace
{

void applyVisualEqBands (UiLayout& layout, const juce::ValueTree& bandsTree)
{
    // A preset without band entries does not replace the layout's bands; they are only normalised.
    if (bandsTree.getNumChildren() == 0)
    {
        layout.normaliseVisualEqBands();
        return;
    }

    VisualEqBandSlots bands;
    auto count = 0;
    VisualEqBandState::fromBandsTree (bandsTree, bands, count);
    layout.setVisualEqBands (bands, count);
}

} // namespace

void ProjectStore::applyPreset (const Preset& preset, const juce::File* instrumentFolder, bool loadSamples)
{
    // The job captures the arguments by reference, so an executor has to finish it before it
    // returns.
    const auto job = [&]
    {
        takePresetSettings (preset);

        // A user preset without zones changes the settings only: the zones and samples already in
        // place stay, whatever loadSamples says.
        if (preset.category.equalsIgnoreCase (userCategory) && ! hasZones (preset))
            return;

        zoneMap.fromValueTree (preset.mappings);

        if (loadSamples)
            loadPresetSamples (preset, instrumentFolder);
    };

    if (jobExecutor)
        jobExecutor (job);
    else
        job();

    noteChange();
}

void ProjectStore::applyPresetSettings (const Preset& preset)
{
    takePresetSettings (preset);
    noteChange();
}

void ProjectStore::takePresetSettings (const Preset& preset)
{
    replaceParameters (preset.parameters);
    EffectSectionTable::normaliseBypassParameters (parameters);
    migrateLegacyParameters();
    applyVisualEqBands (uiLayout, preset.visualEqBands);
}

void ProjectStore::loadPresetSamples (const Preset& preset, const juce::File* instrumentFolder)
{
    // Emptied first, so that samples of the preset before do not linger in the pool.
    samplePool.clear();
    samplePool.loadMissingSamplesFromFolders (getSampleFoldersForPreset (preset.name, instrumentFolder),
                                              listSamplesOfZones (preset.samples, preset.mappings));
}

bool ProjectStore::hasZones (const Preset& preset)
{
    return ! collectUsedSampleIds (preset.mappings).isEmpty();
}

} // namespace Orvane
