/*
 * Sets up an empty store, turns its contents into a state tree and back, and decides when a change
 * makes the project dirty. Changes to the sound or settings end in noteChange, which marks the
 * project and then tells the listeners. Loading, a pack session and a notification suppressor each
 * hold back one part of that.
 */
#include "model/project/ProjectStore.h"

#include "model/files/SafeFolders.h"
#include "model/records/Ids.h"

#include <algorithm>

namespace Orvane
{

ProjectStore::ProjectStore()
{
    resetParameters();
    SafeFolders::recreate (getSessionPresetsFolder());
    samplePool.clear();
    zoneMap.clear();
    demoMidiLibrary.clear();
    // The index is kept among the parameters, so it is set after resetParameters.
    setPresetIndex (-1);
}

void ProjectStore::setPluginVersion (const juce::String& text)
{
    const auto trimmed = text.trim();
    pluginVersion = trimmed.isEmpty() ? Product::version : trimmed;
}

juce::String ProjectStore::getProjectDisplayName (const juce::String& fallback) const
{
    const auto trimmed = name.trim();

    // The placeholder counts as no name in any case: " untitled project " with the fallback "Keys"
    // gives "Keys".
    if (trimmed.isNotEmpty() && ! trimmed.equalsIgnoreCase (untitledProjectName))
        return trimmed;

    return fallback.isNotEmpty() ? fallback : untitledProjectName;
}

void ProjectStore::markDirty() noexcept
{
    // Loading keeps a clean project clean, but never clears a flag that was already set.
    dirty = dirty || ! loading;
}

void ProjectStore::noteChange()
{
    // A pack session leaves the project's flag alone, yet its listeners still hear of the change.
    if (! packSessionActive)
        markDirty();

    notifyProjectChanged();
}

void ProjectStore::notifyProjectChanged()
{
    if (! notificationsSuppressed)
        listeners.call ([] (Listener& listener) { listener.projectChanged(); });
}

juce::ValueTree ProjectStore::createProjectStateTree() const
{
    return { Id::OrvaneProject,
             { { Id::name, name },
               { Id::manufacturer, manufacturer },
               { Id::pluginVersion, pluginVersion },
               { Id::version, Product::version } },
             { parameters.createCopy(), zoneMap.toValueTree(), uiLayout.toValueTree(),
               describeSamples (samplePool.getSampleIds()), demoMidiLibrary.toValueTree() } };
}

void ProjectStore::restoreProjectStateTree (const juce::ValueTree& state)
{
    readSettings (state, "Untitled");

    // A state without mappings leaves the present zones in place.
    if (const auto mappings = getLastChildOfType (state, Id::Mappings); mappings.isValid())
        zoneMap.fromValueTree (mappings);

    // Migration works on the parameters and the widgets bound to them, so readSettings has to come
    // first.
    migrateLegacyParameters();
    noteChange();
}

void ProjectStore::readSettings (const juce::ValueTree& root, const juce::String& defaultName)
{
    // The default stands in only for a missing property; a stored empty name stays empty.
    name = root.getProperty (Id::name, defaultName).toString();
    manufacturer = root.getProperty (Id::manufacturer, Product::manufacturer).toString();
    setPluginVersion (root[Id::pluginVersion].toString());
    replaceParameters (getLastChildOfType (root, Id::Parameters));

    if (const auto layout = getLastChildOfType (root, Id::UILayout); layout.isValid())
        uiLayout.fromValueTree (layout);
}

juce::ValueTree ProjectStore::getLastChildOfType (const juce::ValueTree& tree, const juce::Identifier& type)
{
    // Searching from the end makes the last match win: of the children Mappings, Samples, Mappings
    // it returns index 2.
    for (auto index = tree.getNumChildren(); --index >= 0;)
        if (const auto child = tree.getChild (index); child.hasType (type))
            return child;

    return {};
}

void ProjectStore::clearSoundContent (bool notify)
{
    samplePool.clear();
    zoneMap.clear();
    resetParameters();

    if (notify)
        noteChange();
}

bool ProjectStore::anySampleLoaded (const SamplePool& pool, const juce::Array<juce::Uuid>& ids)
{
    return std::any_of (ids.begin(), ids.end(), [&] (const auto& id) { return pool.getSampleBuffer (id) != nullptr; });
}

} // namespace Orvane
