#include "engine/processor/OrvaneProcessor.h"

#include "engine/processor/ParameterTable.h"
#include "model/files/SafeXml.h"
#include "model/project/PackFolder.h"
#include "model/records/Ids.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

/** "presetIndex" names the loaded program. This key appears only if the host has moved the parameter away from it. */
const juce::Identifier hostPresetIndex { "hostPresetIndex" };

/** Reads what copyXmlToBinary wrote. Its own counterpart would hand the text to the parser unchecked. */
juce::ValueTree readStateBlock (const void* data, int sizeInBytes)
{
    constexpr int magic = 0x21324356;
    constexpr int headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize)
        return {};

    juce::MemoryInputStream header (data, headerSize, false);
    const auto isXmlBlock = header.readInt() == magic;
    const auto length = std::min (header.readInt(), sizeInBytes - headerSize);
    const auto* text = static_cast<const char*> (data) + headerSize;

    if (! isXmlBlock || length <= 0 || ! juce::CharPointer_UTF8::isValidString (text, length))
        return {};

    const auto xml = SafeXml::parse (juce::String::fromUTF8 (text, length));
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

/** Every folder in which a program from the same source may keep samples. The bundle and the user's presets use
    the same places as a pack, but only a pack may hold WAV files there.
*/
SampleFolders getSampleFoldersAround (const ProgramEntry& entry, bool containerOnly)
{
    SampleFolders where { {}, containerOnly || ! entry.isPackPreset() };
    PackFolder::collectSampleFolders (where.folders, entry.sourceFolder, entry.getName());
    return where;
}

bool holdsAll (const SamplePool& pool, const juce::ValueTree& samples)
{
    for (const auto& sample : samples)
        if (pool.getSampleBuffer (juce::Uuid (sample[Id::id].toString())) == nullptr)
            return false;

    return true;
}

} // namespace

void OrvaneProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (! projectLoaded)
        ensureProjectLoaded();

    if (const auto xml = createStateTree().createXml())
        copyXmlToBinary (*xml, destData);
}

juce::ValueTree OrvaneProcessor::createStateTree()
{
    const juce::ScopedLock lock (projectLock);
    syncEngineFromParameters();
    hostParameters.writeSwitches (project.getParameters());

    auto state = project.createProjectStateTree();
    const auto loadedProgram =
        limitToInt (0, ParameterTable::highestPresetIndex, project.getParameters()[ParamId::presetIndex]);

    if (const auto shown = hostParameters[ParamId::presetIndex].getIndex(); shown != loadedProgram)
        state.getChildWithName (Id::Parameters).setProperty (hostPresetIndex, shown, nullptr);

    if (restoredSamples.isValid())
        state.getChildWithName (Id::Samples).copyPropertiesAndChildrenFrom (restoredSamples, nullptr);

    return state;
}

void OrvaneProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto state = readStateBlock (data, sizeInBytes);

    if (! stateHasProjectContent (state))
        return;

    restoreStateTree (state);

    // Now, on whichever thread: the VST3 wrapper keeps from the host what is announced during this call, which
    // would otherwise look like edits. The host reads the values back by itself.
    hostParameters.announceChanges();
    publishChanges();
    notifyStateChanged();
}

bool OrvaneProcessor::stateHasProjectContent (const juce::ValueTree& state)
{
    for (const auto& child : state)
        if (child.hasType (Id::Mappings) || child.hasType (Id::Samples) || child.hasType (Id::UILayout))
            if (child.getNumChildren() > 0)
                return true;

    return false;
}

void OrvaneProcessor::restoreStateTree (const juce::ValueTree& state)
{
    const juce::ScopedLock lock (projectLock);
    pendingProgram = -1;

    // What the state lacks stays as it is, and the demos come from the bundle alone.
    loadBundleIfNeeded();
    syncEngineFromParameters();

    const ScopedSilence silence (*this);
    project.restoreProjectStateTree (state);
    projectLoaded = true;

    loadLayoutIfEmpty();
    restoreHostParameters (state);
    refreshEngine();

    currentPresetIndex =
        limitToInt (-1, std::numeric_limits<int>::max(), project.getParameters()[ParamId::presetIndex]);
    currentProgram = std::max (0, currentPresetIndex.load());
    currentPresetFile = juce::File();

    rebuildProgramList();
    restoreSamples (state);

    // Only a state that was saved before anything could play still waits for its first program.
    if (restoredSamples.getNumChildren() > 0)
        currentPresetIndex = currentProgram.load();
}

/** The switches come back as they were saved, even those that the layout overrules. */
void OrvaneProcessor::restoreHostParameters (const juce::ValueTree& state)
{
    const auto saved = ProjectStore::getLastChildOfType (state, Id::Parameters);
    auto& tree = project.getParameters();
    tree.removeProperty (hostPresetIndex, nullptr);
    applyLayoutBypass();

    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        if (const auto& key = EffectSectionTable::getBypassKey (section); saved.hasProperty (key))
            tree.setProperty (key, saved[key], nullptr);

    pushParametersToHost (true, false);

    if (saved.hasProperty (hostPresetIndex))
        hostParameters[ParamId::presetIndex].set (saved[hostPresetIndex]);
}

void OrvaneProcessor::restoreSamples (const juce::ValueTree& state)
{
    restoredSamples = ProjectStore::getLastChildOfType (state, Id::Samples);

    if (restoredSamples.isValid())
        project.getSamplePool().clear();

    findRestoredSamples (state);
}

/** Only adds to the pool, so voices may be sounding. */
void OrvaneProcessor::findRestoredSamples (const juce::ValueTree& state)
{
    auto samples = restoredSamples.isValid() ? restoredSamples.createCopy() : juce::ValueTree (Id::Samples);
    ProjectStore::addMissingSampleEntries (samples, project.getZoneMap().toValueTree());

    if (getProjectRootFolder().isDirectory())
        findSamples (samples, state);

    // While a song's pack is missing, its number names somebody else's preset, which must not be followed.
    if (currentPresetFile == juce::File() && holdsAll (project.getSamplePool(), samples))
        currentPresetFile = programs[currentPresetIndex].presetFile;
}

void OrvaneProcessor::findSamples (const juce::ValueTree& samples, const juce::ValueTree& state)
{
    auto& pool = project.getSamplePool();
    const bool containerOnly = state[Id::samplesEncrypted];
    juce::Array<juce::File> searched;

    const auto searchAround = [&] (const ProgramEntry& entry)
    {
        const auto isNew = entry.sourceFolder != juce::File() && searched.addIfNotAlreadyThere (entry.sourceFolder);

        if (isNew && ! holdsAll (pool, samples))
            pool.loadMissingSamplesFromFolders (getSampleFoldersAround (entry, containerOnly), samples);
    };

    // The restored program's own source first: another may give different audio to the same ID.
    searchAround (programs[currentPresetIndex]);
    pool.loadMissingSamplesFromFolder (ProjectStore::findSamplesFolder (getProjectRootFolder(), state), samples,
                                       containerOnly);

    for (const auto& entry : programs)
        searchAround (entry);
}

} // namespace Orvane
