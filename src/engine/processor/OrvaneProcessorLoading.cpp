#include "engine/processor/OrvaneProcessor.h"

#include "model/records/Ids.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{
namespace
{

void overlayParameters (juce::ValueTree& parameters, const juce::ValueTree& changed)
{
    if (! parameters.isValid())
        parameters = juce::ValueTree (Id::Parameters);

    // The volume that the user saved has an older preset's gain in it already.
    if (changed.hasProperty (ParamId::masterVolume))
        parameters.removeProperty (ParamId::outputGain, nullptr);

    for (int index = 0; index < changed.getNumProperties(); ++index)
        if (const auto key = changed.getPropertyName (index); key != ParamId::presetIndex)
            parameters.setProperty (key, changed[key], nullptr);

    EffectSectionTable::normaliseBypassParameters (parameters);
}

/** Lays the settings of the user's changed copy over a shipped preset, whose zones and samples stay. */
void overlayPreset (Preset& preset, const Preset& copy)
{
    if (copy.parameters.isValid())
        overlayParameters (preset.parameters, copy.parameters);

    if (copy.visualEqBands.getNumChildren() > 0)
        preset.visualEqBands = copy.visualEqBands.createCopy();
}

} // namespace

void OrvaneProcessor::selectProgram (int index)
{
    pendingProgram = index;

    if (juce::MessageManager::existsAndIsCurrentThread())
        loadPendingProgram();
    else
        deferredWork.trigger();
}

void OrvaneProcessor::reloadCurrentProgram()
{
    if (findCurrentProgram() >= 0)
        selectProgram (getSelectedProgram());
}

void OrvaneProcessor::followPackChanges()
{
    {
        const juce::ScopedLock lock (projectLock);
        rebuildProgramList();

        if (restoredSamples.isValid())
            findRestoredSamples ({});

        const auto packIsGone = findCurrentProgram() < 0 && currentPresetFile.isAChildOf (getPluginExpansionsFolder());

        if (currentPresetIndex >= 0 && ! packIsGone)
            return;

        currentPresetFile = juce::File();
    }

    reloadCurrentProgram();
}

void OrvaneProcessor::loadProgram (int index)
{
    finishLoad (applyProgram (index));
}

void OrvaneProcessor::loadPendingProgram()
{
    while (pendingProgram >= 0)
        finishLoad (applyPendingProgram());
}

void OrvaneProcessor::ensureProgramLoaded()
{
    auto loaded = false;

    {
        const juce::ScopedLock lock (projectLock);
        loaded = loadBundleIfNeeded() && loadLayoutIfEmpty();

        // A host that connected after the bundle was read has only seen the defaults.
        if (currentPresetIndex < 0)
            hostParameters.markAllUnannounced();

        if (applyPendingProgram() || (currentPresetIndex < 0 && applyProgram (getSelectedProgram())))
            loaded = true;
    }

    finishLoad (loaded);
}

void OrvaneProcessor::setPresetJobExecutor (ProjectStore::JobExecutor executor)
{
    const juce::ScopedLock lock (projectLock);
    project.setJobExecutor (std::move (executor));
}

void OrvaneProcessor::finishLoad (bool loaded)
{
    publishChanges();

    if (loaded)
        notifyStateChanged();
}

/** The request is taken under the lock, so that a restore either drops it or comes after its load. */
bool OrvaneProcessor::applyPendingProgram()
{
    const juce::ScopedLock lock (projectLock);
    const auto index = pendingProgram.exchange (-1);

    if (index < 0)
        return false;

    const auto loaded = applyProgram (index);

    // The host already shows what it asked for.
    if (index != currentProgram)
        programUnreported = true;

    return loaded;
}

bool OrvaneProcessor::applyProgram (int index)
{
    const juce::ScopedLock lock (projectLock);

    if (! loadBundleIfNeeded() || getPrograms().isEmpty())
        return false;

    index = std::clamp (index, 0, programs.size() - 1);
    const auto entry = programs[index];
    const auto preset = readProgram (entry);

    if (! preset.has_value())
        return false;

    const ScopedSilence silence (*this);
    applyPreset (*preset, entry);
    applyLayoutBypass();
    applyZoneVolumeKnobs();
    pushParametersToHost (false, false);
    refreshEngine();
    makeProgramCurrent (index);
    return true;
}

std::optional<Preset> OrvaneProcessor::readProgram (const ProgramEntry& entry)
{
    // The list may be older than the bundle's folder: a root found around the module now will do.
    if (entry.isBundlePreset() && ! isProjectRootFolder (entry.sourceFolder)
        && ! isProjectRootFolder (getProjectRootFolder()))
        return std::nullopt;

    try
    {
        auto& library = project.getPresetLibrary();
        auto preset = library.loadPreset (entry.presetFile);

        // Any child would have stood in for the parameters: the file is unreadable, or holds nothing at all.
        if (! preset.parameters.isValid())
            return std::nullopt;

        const auto copy = entry.isBundlePreset() ? findBundlePresetOverride (entry.index, entry.getName())
                                                 : getPackPresetOverrideFile (entry);
        if (copy.existsAsFile())
            overlayPreset (preset, library.loadPreset (copy));

        if (preset.name.isEmpty())
            preset.name = entry.getName();

        return preset;
    }
    catch (...)
    {
        return std::nullopt;
    }
}

/** A preset that the user saved has settings only. They go with whatever plays, or else with the bundle's sound. */
void OrvaneProcessor::applyPreset (const Preset& preset, const ProgramEntry& entry)
{
    const auto isUsers = entry.isUserPreset() || preset.category.equalsIgnoreCase (ProjectStore::userCategory);
    const auto keepsZones = isUsers && ! ProjectStore::hasZones (preset);

    if (! keepsZones || project.getSamplePool().isEmpty())
        restoredSamples = {};

    if (keepsZones)
    {
        project.applyPresetSettings (preset);
        project.loadBundleZonesIfSilent (getProjectRootFolder());
    }
    else
    {
        project.applyPreset (preset, &entry.sourceFolder, true);
    }
}

/** A knob shows the volume of its root's first zone. Every zone of that root takes it, as a turn of the knob would. */
void OrvaneProcessor::applyZoneVolumeKnobs()
{
    for (const auto& widget : project.getUiLayout().widgets)
        if (widget.isZoneVolumeKnob())
            setZoneVolume (widget.zoneRootNote, project.getZoneMap().getRootVolume (widget.zoneRootNote, 1.0f));
}

} // namespace Orvane
