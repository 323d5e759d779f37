/*
 * Keeps the numbered list of programs and the file behind each, and tracks which one is current.
 * getPrograms rebuilds the list when programListDirty is set, and followCurrentPresetFile then
 * finds the current preset again by its file, as numbers shift when files come and go. The list
 * and the current file are used under projectLock, while the count and the current number are also
 * held in atomics for the host's questions. The folder methods at the end derive from the
 * instrument's name where user presets and changed copies lie.
 */
#include "engine/processor/OrvaneProcessor.h"

#include "engine/processor/ParameterTable.h"
#include "engine/processor/ProgramList.h"
#include "model/files/AppFolders.h"
#include "model/files/SafeNames.h"
#include "model/project/FolderNames.h"
#include "packs/ExpansionPackArchive.h"

namespace Orvane
{
namespace
{

juce::File getNamedFolder (const juce::File& parent, const juce::String& name)
{
    return SafeNames::getChild (parent, PresetLibrary::makeSafePresetFileName (name));
}

} // namespace

int OrvaneProcessor::getNumPrograms()
{
    // A try only, so that the host does not wait while another thread holds the lock. It gets the
    // previous count then.
    if (programListDirty)
        if (const juce::ScopedTryLock lock (projectLock); lock.isLocked())
            getPrograms();

    // An empty list still counts as one program, which getProgramName calls Init.
    const auto count = std::max (1, numPrograms.load());

    // Succeeds only while the stored number is 0, so the first count stays: after 12, a later 20
    // changes nothing.
    if (auto unknown = 0; wrapperType == wrapperType_VST3)
        numProgramsKnownToHost.compare_exchange_strong (unknown, count);

    return count;
}

/** The VST3 wrapper answers a number beyond its range by selecting its last program, so it is never told of one. */
int OrvaneProcessor::getCurrentProgram()
{
    const auto known = numProgramsKnownToHost.load();
    return known > 0 ? std::min (currentProgram.load(), known - 1) : currentProgram.load();
}

const juce::String OrvaneProcessor::getProgramName (int index)
{
    const auto entry = getProgramEntry (index);
    return entry.presetFile != juce::File() ? entry.getName() : "Init";
}

juce::Array<ProgramEntry> OrvaneProcessor::getProgramList()
{
    const juce::ScopedLock lock (projectLock);
    return getPrograms();
}

ProgramEntry OrvaneProcessor::getProgramEntry (int index)
{
    const juce::ScopedLock lock (projectLock);
    return getPrograms()[index];
}

FxPresetsListSnapshot OrvaneProcessor::getFxPresetsSnapshot()
{
    FxPresetsListSnapshot snapshot;

    for (const auto& entry : getProgramList())
    {
        snapshot.programIndices.add (snapshot.names.size());
        snapshot.names.add (entry.getName());
        snapshot.isUserPreset.add (isUserProgram (entry));
    }

    snapshot.currentIndex = getSelectedProgram();
    return snapshot;
}

// The caller must hold projectLock for as long as it uses the reference, since a rebuild replaces
// the contents.
const juce::Array<ProgramEntry>& OrvaneProcessor::getPrograms()
{
    if (programListDirty)
        rebuildProgramList();

    return programs;
}

void OrvaneProcessor::rebuildProgramList()
{
    const juce::ScopedLock lock (projectLock);

    // The user's folders are named after the instrument, and hosts count the programs before anything else.
    loadBundleIfNeeded();

    // Cleared before the folders are read, so a mark set during the build calls for another one.
    programListDirty = false;
    programs = ProgramList::build (getProjectRootFolder(), getUserPresetsFolder(), getProjectDisplayName());
    numPrograms = programs.size();
    followCurrentPresetFile();
}

void OrvaneProcessor::followCurrentPresetFile()
{
    const auto index = ProgramList::indexOfFile (programs, currentPresetFile);

    // If an earlier file was deleted, the preset that was program 7 is found at 6 and made current
    // there. A file that is not in the list leaves the number alone.
    if (index < 0 || index == currentPresetIndex)
        return;

    makeProgramCurrent (index);

    // Any reader may rebuild the list, and under the lock, so telling is left to the next block and interval.
    blockAnnouncesParameters = true;
    editorOutOfDate = true;
}

void OrvaneProcessor::makeProgramCurrent (int index)
{
    project.getParameters().setProperty (ParamId::presetIndex, static_cast<double> (index), nullptr);
    hostParameters[ParamId::presetIndex].set (index);
    currentPresetFile = programs[index].presetFile;
    currentPresetIndex = index;

    if (currentProgram.exchange (index) != index)
        programUnreported = true;
}

int OrvaneProcessor::getSelectedProgram() const noexcept
{
    // The parameter ends at 255. With program 300 loaded it reads 255, and currentProgram supplies
    // the 300. Below that, the host's choice counts even if it was not loaded.
    const auto selected = hostParameters[ParamId::presetIndex].getIndex();
    return selected == ParameterTable::highestPresetIndex ? std::max (selected, currentProgram.load()) : selected;
}

int OrvaneProcessor::findCurrentProgram()
{
    const juce::ScopedLock lock (projectLock);
    const auto& list = getPrograms();

    // The file comes first, as numbers can shift. If it has left the list the answer is negative,
    // and getProgramEntry then gives an entry without a file.
    if (currentPresetFile != juce::File())
        return ProgramList::indexOfFile (list, currentPresetFile);

    return currentPresetIndex >= 0 ? currentPresetIndex.load() : getSelectedProgram();
}

juce::String OrvaneProcessor::getCurrentPresetName()
{
    const juce::ScopedLock lock (projectLock);
    const auto entry = getProgramEntry (findCurrentProgram());
    return entry.presetFile != juce::File() ? entry.getName() : "this preset";
}

juce::Array<juce::File> OrvaneProcessor::getBundlePresetFiles() const
{
    return ProgramList::listBundlePresets (getProjectRootFolder());
}

juce::String OrvaneProcessor::getInstrumentFolderName() const
{
    const juce::ScopedLock lock (projectLock);
    const auto& name = project.getName();
    // Until the project has a name of its own, the plug-in's name stands in.
    return name.isEmpty() || name == ProjectStore::untitledProjectName ? getName() : name;
}

juce::File OrvaneProcessor::getUserPresetsFolder() const
{
    return getNamedFolder (AppFolders::getUserData(), getInstrumentFolderName()).getChildFile (FolderNames::presets);
}

juce::File OrvaneProcessor::getPluginExpansionsFolder() const
{
    return ExpansionPackArchive::getExpansionsFolder (getInstrumentFolderName());
}

juce::File OrvaneProcessor::getBundlePresetOverrideFile (int bundleIndex) const
{
    return ProgramList::getPresetFile (getUserPresetsFolder(), ProgramList::getChangedCopyName (bundleIndex));
}

juce::File OrvaneProcessor::getPackPresetOverrideFile (const ProgramEntry& entry) const
{
    if (! entry.isPackPreset() || ! entry.sourceFolder.isDirectory())
        return {};

    const auto overrides = getPluginExpansionsFolder().getChildFile (ExpansionPackArchive::userOverridesFolderName);
    return ProgramList::getPresetFile (getNamedFolder (overrides, entry.sourceFolder.getFileName()), entry.getName());
}

juce::File OrvaneProcessor::findBundlePresetOverride (int bundleIndex, const juce::String& name) const
{
    if (const auto numbered = getBundlePresetOverrideFile (bundleIndex); numbered.existsAsFile())
        return numbered;

    // Such a file would be another preset's copy.
    if (ProgramList::isChangedCopyName (name))
        return {};

    const auto named = ProgramList::getPresetFile (getUserPresetsFolder(), name);

    // Compared without regard to case, so that Soft Pad finds soft pad even on file systems that
    // tell them apart.
    for (const auto& file : PresetLibrary::listPresetFiles (named.getParentDirectory()))
        if (file.getFileName().equalsIgnoreCase (named.getFileName()))
            return file;

    return {};
}

} // namespace Orvane
