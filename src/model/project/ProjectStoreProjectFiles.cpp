/*
 * Creates, saves and loads projects, each an XML file with folders for samples, MIDI files and
 * presets. Presets are worked on in a session folder: saving copies them from there to the
 * project's folder, and loading brings them back. saveProjectAs lets writeProject write everything
 * before it takes over the new file, and loadProject fills the session folder before readProject
 * rebuilds the state from the tree. Creating, saving and loading each finish by clearing the dirty
 * flag and the list of modified presets.
 */
#include "model/project/ProjectStore.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeXml.h"
#include "model/project/EffectSectionTable.h"
#include "model/project/FolderNames.h"
#include "model/project/PresetFolder.h"
#include "model/project/SampleFileFinder.h"
#include "model/records/Ids.h"

namespace Orvane
{
namespace
{

constexpr auto dedicatedLayout = "dedicated";
constexpr auto untitledName = "Untitled";

/** A project that has no name of its own takes its file's. */
juce::String chooseName (const juce::String& name, const juce::File& file)
{
    const auto fileName = file.getFileNameWithoutExtension();
    // Case is ignored, so a project named "untitled" and saved as Pad.orvane becomes "Pad", while
    // one named "Strings" keeps its name.
    const auto isUntitled =
        juce::StringArray ("", untitledName, ProjectStore::untitledProjectName).contains (name, true);
    return isUntitled && fileName.isNotEmpty() ? fileName : name;
}

// Only a root whose layout property reads "dedicated", in any case, rules the legacy folder out; a
// root without the property allows it. writeProject sets the property in each project it writes.
bool allowsLegacyPresetsFolder (const juce::ValueTree& root)
{
    return ! root[Id::presetsLayout].toString().equalsIgnoreCase (dedicatedLayout);
}

} // namespace

juce::String ProjectStore::getSaveProjectFirstMessage()
{
    return "Save project first";
}

juce::String ProjectStore::getSaveBeforePresetsMessage()
{
    return "Save your project before creating presets.\n\nUse Save in the top bar to choose a folder and .orvane file. "
           "After that, you can create presets and import samples safely.";
}

void ProjectStore::newProject()
{
    // The flag covers the whole method, including the notification at its end, and gets its former
    // value back on return.
    const juce::ScopedValueSetter<bool> whileLoading (loading, true);

    abandonPackWork();
    SafeFolders::recreate (getSessionPresetsFolder());
    SafeFolders::recreate (getSessionMidiFolder());

    name = untitledProjectName;
    pluginVersion = Product::version;
    projectFile = juce::File();
    legacyPresetsFolderAllowed = false;

    clearSoundContent (false);
    demoMidiLibrary.clear();
    uiLayout.reset();
    setPresetIndex (-1);

    markProjectClean();
    notifyProjectChanged();
}

bool ProjectStore::saveProjectAs (const juce::File& file)
{
    // A sound set aside blocks saving only if its preset has zones.
    const auto zonesAreSetAside = soundSetAside != nullptr && hasZones (soundSetAside->preset);

    if (packSessionActive || zonesAreSetAside || file == juce::File() || file.isDirectory())
        return false;

    const auto presetsFolder = getPresetsFolderForProjectFile (file);
    // Noted before writing, because afterwards a folder that was there already could not be told
    // from one that this attempt made, and only the latter may be removed.
    const auto hadPresetsFolder = presetsFolder.isDirectory();

    if (! writeProject (file))
    {
        // A half-filled folder would hide the legacy one.
        if (! hadPresetsFolder)
            SafeFolders::remove (presetsFolder);

        return false;
    }

    // The members change only after everything has been written, so a failed save leaves
    // projectFile and name as they were.
    projectFile = file;
    name = chooseName (name, file);
    legacyPresetsFolderAllowed = false;
    demoMidiLibrary.relinkFiles (getMidiFolder());
    listeners.call (&Listener::projectSaved, projectFile);

    const juce::ScopedValueSetter<bool> whileLoading (loading, true);
    notifyProjectChanged();
    // Comes after the listeners have been told, so that dirty is false on return even if one of
    // them set it.
    markProjectClean();
    return true;
}

bool ProjectStore::saveProject()
{
    // A project that was never saved, or whose file has gone, gives false here; a new file has to
    // be chosen through saveProjectAs.
    return projectFile.exists() && saveProjectAs (projectFile);
}

bool ProjectStore::loadProject (const juce::File& file)
{
    // Read before anything is changed, so that an unreadable file leaves the open project as it
    // is.
    const auto root = SafeXml::readTree (file);

    if (! root.isValid())
        return false;

    const juce::ScopedValueSetter<bool> whileLoading (loading, true);
    const ScopedNotificationSuppressor suppressor (*this);

    // The instrument's presets come back into the session, and go to the project that was open, before this
    // project's presets replace them.
    abandonPackWork();

    // If this fails, projectFile and the sound are still those of the project that was open, but
    // its pack work has been abandoned already.
    if (! syncFolderWithBackup (choosePresetsFolder (file, allowsLegacyPresetsFolder (root)), getSessionPresetsFolder(),
                                true))
        return false;

    // Has to be set before readProject, which takes the project's name and its samples folder from
    // it.
    projectFile = file;
    readProject (root);

    listeners.call (&Listener::projectLoaded, projectFile);
    markProjectClean();
    return true;
}

bool ProjectStore::reloadProject()
{
    return projectFile.existsAsFile() && loadProject (projectFile);
}

bool ProjectStore::saveDemoMidis()
{
    if (demoMidiLibrary.isEmpty())
        return true;

    // The files are relinked and the project is marked dirty even if the sync failed; only the
    // return value tells the caller.
    const auto saved = demoMidiLibrary.syncToFolder (getMidiFolder());
    demoMidiLibrary.relinkFiles (getMidiFolder());
    markDirty();
    return saved;
}

bool ProjectStore::hasContent() const
{
    // Widgets or session presets count as content. Samples or zones alone do not, so
    // hasUnsavedWork stays false for them even when the project is dirty.
    return ! uiLayout.widgets.isEmpty() || ! PresetLibrary::listPresetFiles (getSessionPresetsFolder()).isEmpty();
}

bool ProjectStore::hasUnsavedWork() const
{
    return dirty && hasContent();
}

void ProjectStore::loadProjectSamplesIfEmpty (const juce::File& projectFolder, const juce::ValueTree& samples,
                                              const juce::ValueTree& mappings)
{
    // The pool and the zones are checked separately, so a preset that brought zones but no audio
    // keeps its zones and still gets the project's samples.
    if (samplePool.isEmpty())
        loadMissingSamplesFromFolder (projectFolder.getChildFile (FolderNames::samples),
                                      samplesTreeOrFromMappings (samples, mappings), false);

    if (zoneMap.isEmpty() && mappings.isValid())
        zoneMap.fromValueTree (mappings);
}

ProjectSnapshot ProjectStore::captureProjectSnapshot (int mode)
{
    // This mode touches no preset files and returns no presets folder. Any other mode first
    // imports the project's presets and settles the current one, so that the folder it hands out
    // is up to date.
    if (mode == ProjectSnapshot::layoutBypassMode)
    {
        EffectSectionTable::applyLayoutBypass (uiLayout, parameters);
        EffectSectionTable::normaliseBypassParameters (parameters);
        return { createProjectStateTree(), {} };
    }

    importProjectPresets();
    refreshPresetList (-1);
    return { createProjectStateTree(), getActivePresetsFolder() };
}

bool ProjectStore::writeProject (const juce::File& file)
{
    const auto ownPresets = countActivePresets() == 0 ? getProjectPresetsFolder() : getPresetsFolderForProject();
    const auto targetPresets = getPresetsFolderForProjectFile (file);

    // The presets of a project that is saved over come in only after the session's have replaced their namesakes.
    if (! importPresetsFromFolder (ownPresets) || ! resavePresets (PresetChoice::modified)
        || ! PresetFolder::copyAllPresets (getSessionPresetsFolder(), targetPresets)
        || ! importPresetsFromFolder (targetPresets))
        return false;

    auto root = createProjectStateTree();
    // The name goes into the tree only, since the save can still fail; saveProjectAs sets the
    // member by the same rule afterwards.
    root.setProperty (Id::name, chooseName (name, file), nullptr);
    root.setProperty (Id::presetsLayout, dedicatedLayout, nullptr);
    root.setProperty (Id::activePresetIndex, getPresetIndex(), nullptr);

    // The project file is written last, so a failure with the samples or the MIDI files leaves an
    // existing one untouched.
    return writeProjectSamples (file.getSiblingFile (FolderNames::samples))
        && demoMidiLibrary.syncToFolder (file.getSiblingFile (FolderNames::midi))
        && SafeFiles::writeXml (file, *root.createXml());
}

bool ProjectStore::writeProjectSamples (const juce::File& folder) const
{
    // A preset may rely on the project's samples instead of having its own.
    if (projectFile != juce::File()
        && ! PresetFolder::importFiles (projectFile.getSiblingFile (FolderNames::samples), folder))
        return false;

    if (! PresetFolder::gatherSamples (getSessionPresetsFolder(), getActivePresetNames(), folder))
        return false;

    SampleFileFinder finder (folder);
    juce::Array<juce::Uuid> unsavedIds;

    // Only samples with neither a WAV nor a container in the folder are written, so the files
    // imported or gathered above are not written again.
    for (const auto& id : samplePool.getSampleIds())
        if (! finder.findWav (id.toString()).exists() && ! finder.findContainer (id.toString()).exists())
            unsavedIds.add (id);

    return samplePool.saveSamplesAsWav (folder, unsavedIds);
}

void ProjectStore::readProject (const juce::ValueTree& root)
{
    // The old sound has to go first, because loadProjectSamplesIfEmpty fills the pool and the
    // zones only where they are empty.
    dropSamplesAndZones();
    readSettings (root, untitledName);
    migrateLegacyParameters();
    name = chooseName (name, projectFile);
    legacyPresetsFolderAllowed = allowsLegacyPresetsFolder (root);
    demoMidiLibrary.loadFromTreeAndFolder (getMidiFolder(), getLastChildOfType (root, Id::DemoMidis));

    moveLooseSamplesToPresetFolders (getProjectPresetsFolder());
    moveLooseSamplesToPresetFolders (getSessionPresetsFolder());

    // The file is remembered instead of its index, because removing the expansion presets can
    // shift the list: if two presets before index 5 go, the same file is found at 3. If the file
    // itself has gone, indexOf gives -1 and the first readable preset is taken.
    const auto active =
        getActivePresetFiles()[readPresetIndex (root.getProperty (Id::activePresetIndex, getPresetIndex()))];
    removeExpansionPresets();
    setPresetIndex (-1);
    selectPresetOrFirstReadable (getActivePresetFiles().indexOf (active));

    // The project also lists the samples that were imported but that its current preset does not play.
    const auto samples = getLastChildOfType (root, Id::Samples);
    loadProjectSamplesIfEmpty (projectFile.getParentDirectory(), samples, getLastChildOfType (root, Id::Mappings));
    loadMissingSamplesFromFolder (projectFile.getSiblingFile (FolderNames::samples), samples, false);
}

void ProjectStore::markProjectClean()
{
    dirty = false;
    modifiedPresetNames.clear();
}

} // namespace Orvane
