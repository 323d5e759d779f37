/*
 * Writes the current sound to preset files and deletes those of the user. savePresetToProgram
 * picks the way by the program's source: a user preset is written again under its name and then
 * loaded if the list finds it, while a bundle or pack preset gets a changed copy in a file of its
 * own. The values come from capturePreset, and the tree follows a changed copy only once its file
 * is written. A failed save leaves a text in presetSaveFailure, which getPresetSaveFailure reads
 * under projectLock.
 */
#include "engine/processor/OrvaneProcessor.h"

#include "engine/processor/ParameterTable.h"
#include "engine/processor/ProgramList.h"
#include "model/records/Ids.h"

namespace Orvane
{

bool OrvaneProcessor::saveCurrentPreset()
{
    return savePresetToProgram (findCurrentProgram());
}

bool OrvaneProcessor::savePresetToProgram (int programIndex)
{
    const auto entry = getProgramEntry (programIndex);

    // Handled before the lock is taken, as saveAsNewUserPreset calls finishLoad with its own lock
    // released.
    if (entry.isUserPreset())
        return saveAsNewUserPreset (entry.getName());

    const juce::ScopedLock lock (projectLock);
    // savePackPresetCopy writes currentPresetIndex into the file, so the new number must be in
    // place before the write. A failure puts the old one back.
    const auto indexBefore = currentPresetIndex.exchange (programIndex);
    presetSaveFailure.clear();

    if (entry.isBundlePreset() ? saveBundlePresetCopy (entry) : savePackPresetCopy (entry))
    {
        currentPresetFile = entry.presetFile;
        return true;
    }

    const auto file =
        entry.isBundlePreset() ? getBundlePresetOverrideFile (entry.index) : getPackPresetOverrideFile (entry);
    // A pack preset without a place for its copy gives an empty folder here, and the text then
    // names none.
    presetSaveFailure = describeWriteFailure (file.getParentDirectory());
    currentPresetIndex = indexBefore;
    return false;
}

juce::String OrvaneProcessor::getPresetSaveFailure() const
{
    const juce::ScopedLock lock (projectLock);
    return presetSaveFailure;
}

/** The numbered file is the one that counts. The named one takes over when the bundle's presets are renumbered. */
bool OrvaneProcessor::saveBundlePresetCopy (const ProgramEntry& entry)
{
    auto preset = capturePreset (PresetLibrary::makeSafePresetFileName (entry.getName()));

    if (! saveChangedCopy (preset, entry.index, getBundlePresetOverrideFile (entry.index)))
        return false;

    // A preset whose own name has the form of a changed copy gets no named file, as that would be
    // read as the copy of another. Whether the named file could be written does not alter the
    // answer.
    if (! ProgramList::isChangedCopyName (preset.name))
        PresetLibrary::writePresetFile (preset, ProgramList::getPresetFile (getUserPresetsFolder(), preset.name));

    return true;
}

bool OrvaneProcessor::savePackPresetCopy (const ProgramEntry& entry)
{
    const juce::ScopedLock lock (projectLock);
    // The path below contains the instrument's name, which comes from the loaded project.
    loadBundleIfNeeded();

    const auto file = getPackPresetOverrideFile (entry);
    auto preset = capturePreset (entry.getName());
    return file != juce::File() && saveChangedCopy (preset, currentPresetIndex, file);
}

bool OrvaneProcessor::saveChangedCopy (Preset& preset, int programIndex, const juce::File& file)
{
    // capturePreset leaves the number out. It must be set before the copy into the project, since
    // copyPropertiesFrom also removes what its source lacks.
    preset.parameters.setProperty (ParamId::presetIndex, static_cast<double> (programIndex), nullptr);

    if (! PresetLibrary::savePreset (preset, file))
        return false;

    project.getParameters().copyPropertiesFrom (preset.parameters, nullptr);
    return true;
}

bool OrvaneProcessor::saveAsNewUserPreset (const juce::String& name)
{
    const auto safeName = PresetLibrary::makeSafePresetFileName (name);
    auto loaded = false;

    {
        const juce::ScopedLock lock (projectLock);
        // The text doubles as a flag: while it is empty, the name is acceptable and the write may
        // go ahead.
        presetSaveFailure = describeUnsavableUserPreset (safeName);

        if (presetSaveFailure.isEmpty() && ! writeUserPreset (safeName))
            presetSaveFailure = describeWriteFailure (getUserPresetsFolder());

        if (presetSaveFailure.isNotEmpty())
            return false;

        rebuildProgramList();

        // The file is saved by now, so a name that is not found only means that nothing is loaded,
        // and the method still returns true.
        if (const auto index = ProgramList::indexOfName (programs, safeName); index >= 0)
            loaded = applyProgram (index);
    }

    finishLoad (loaded);
    return true;
}

juce::String OrvaneProcessor::describeWriteFailure (const juce::File& folder)
{
    return folder == juce::File() ? "The preset could not be written."
                                  : "The preset could not be written in " + folder.getFullPathName() + ".";
}

juce::String OrvaneProcessor::describeUnsavableUserPreset (const juce::String& safeName)
{
    if (ProgramList::isChangedCopyName (safeName))
        return "The name " + safeName.quoted() + " is kept for the changed copies of the instrument's presets.";

    return PresetLibrary::describeUnsavableName (safeName);
}

/** Whatever a load of this name would read in place of the new file is replaced too. */
bool OrvaneProcessor::writeUserPreset (const juce::String& safeName)
{
    rebuildProgramList();
    // Without a namesake the index is negative, and juce::Array then returns a default entry.
    const auto namesake = programs[ProgramList::indexOfName (programs, safeName)];

    if (namesake.isBundlePreset())
        return saveBundlePresetCopy (namesake);

    auto preset = capturePreset (safeName);
    preset.samples = juce::ValueTree (Id::Samples);

    const auto file =
        ProgramList::getPresetFile (getUserPresetsFolder(), namesake.isUserPreset() ? namesake.getName() : safeName);

    if (! PresetLibrary::savePreset (preset, file))
        return false;

    // A namesake kept in another file goes only after the new one is written, so a failed write
    // leaves it in place. If it cannot be deleted, the save counts as failed.
    return ! namesake.isUserPreset() || namesake.presetFile == file || namesake.presetFile.deleteFile();
}

bool OrvaneProcessor::deleteUserPreset (int programIndex)
{
    const juce::ScopedLock lock (projectLock);
    const auto entry = getProgramEntry (programIndex);

    if (! entry.isUserPreset() || ! entry.presetFile.deleteFile())
        return false;

    rebuildProgramList();
    return true;
}

Preset OrvaneProcessor::capturePreset (const juce::String& name)
{
    Preset preset;
    preset.name = name;
    preset.author = project.getManufacturer().isNotEmpty() ? project.getManufacturer() : Product::manufacturer;
    preset.category = ProjectStore::userCategory;
    preset.created = juce::Time::getCurrentTime();
    preset.parameters = captureParametersTree();
    preset.visualEqBands = project.getUiLayout().makeVisualEqBandsTree();
    return preset;
}

juce::ValueTree OrvaneProcessor::captureParametersTree() const
{
    const juce::ScopedLock lock (projectLock);
    juce::ValueTree tree (Id::Parameters);

    for (const auto* id : ParameterTable::presetValues)
        tree.setProperty (*id, static_cast<double> (hostParameters[*id].getForStorage()), nullptr);

    hostParameters.writeSwitches (tree);

    // As they are stored: a division that this version does not know is kept for one that does.
    const auto& stored = project.getParameters();
    tree.setProperty (ParamId::delaySync, stored.getProperty (ParamId::delaySync, false), nullptr);
    tree.setProperty (ParamId::delaySyncDiv, stored.getProperty (ParamId::delaySyncDiv, DelayDivisions::defaultIndex),
                      nullptr);

    // Without it, Mono Glide would be read as the Legato of older presets.
    tree.setProperty (ParamId::playModeSlots, static_cast<int> (playModeNames.size()), nullptr);
    return tree;
}

} // namespace Orvane
