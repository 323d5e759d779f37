#pragma once

#include "model/files/PresetLibrary.h"
#include "model/layout/UiLayout.h"
#include "model/project/DemoMidiLibrary.h"
#include "model/project/SamplePool.h"
#include "model/project/ZoneMap.h"
#include "model/records/Preset.h"
#include "model/records/Product.h"
#include "model/records/ProgramEntry.h"

namespace Orvane
{

/** A project as it stands, for whoever builds an instrument from it. */
struct ProjectSnapshot
{
    /** The mode of a snapshot without presets, in which the layout has decided which sections run. */
    static constexpr int layoutBypassMode = 1;

    juce::ValueTree state;
    juce::File presetsFolder;
};

/** Everything that an instrument is made of: samples, zones, demos, layout and parameters.

    The store has no lock: its owner keeps calls apart. The pool, the zone map and the demo library guard
    themselves, so functions that say they touch only those may run beside others. Each group of functions
    names its source file.
*/
class ProjectStore
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void projectChanged() = 0;
        virtual void projectSaved (const juce::File& projectFile) = 0;
        virtual void projectLoaded (const juce::File& projectFile) = 0;
    };

    /** Holds back projectChanged while it lives. Scopes nest. */
    class ScopedNotificationSuppressor
    {
    public:
        explicit ScopedNotificationSuppressor (ProjectStore& store) : setter (store.notificationsSuppressed, true) {}

    private:
        juce::ScopedValueSetter<bool> setter;
    };

    /** Runs the job before it returns. */
    using JobExecutor = std::function<void (std::function<void()>)>;

    static constexpr auto untitledProjectName = "Untitled Project";
    static constexpr auto bankCategory = "Bank";
    static constexpr auto expansionCategory = "Expansion";
    static constexpr auto userCategory = "User";
    static constexpr auto bundleBlobFileName = "bundle.ocfg";
    static constexpr auto bundleXmlFileName = "project.orvane";

    // The object and its state tree: ProjectStore.cpp

    /** Empties the session's presets folder, and starts without samples, zones, demos or a current preset. */
    ProjectStore();

    const juce::String& getName() const noexcept { return name; }
    const juce::String& getManufacturer() const noexcept { return manufacturer; }
    const juce::String& getPluginVersion() const noexcept { return pluginVersion; }
    const juce::File& getProjectFile() const noexcept { return projectFile; }

    void setName (const juce::String& newName) { name = newName; }
    void setManufacturer (const juce::String& newManufacturer) { manufacturer = newManufacturer; }

    /** A blank text gives the product's version. */
    void setPluginVersion (const juce::String& text);

    /** The trimmed name; for a project without one the fallback, or else "Untitled Project". */
    juce::String getProjectDisplayName (const juce::String& fallback) const;

    SamplePool& getSamplePool() noexcept { return samplePool; }
    ZoneMap& getZoneMap() noexcept { return zoneMap; }
    DemoMidiLibrary& getDemoMidiLibrary() noexcept { return demoMidiLibrary; }
    PresetLibrary& getPresetLibrary() noexcept { return presetLibrary; }
    UiLayout& getUiLayout() noexcept { return uiLayout; }

    const SamplePool& getSamplePool() const noexcept { return samplePool; }
    const ZoneMap& getZoneMap() const noexcept { return zoneMap; }
    const DemoMidiLibrary& getDemoMidiLibrary() const noexcept { return demoMidiLibrary; }
    const UiLayout& getUiLayout() const noexcept { return uiLayout; }

    /** Loading replaces this tree by another, so ask again rather than keep a copy. Values read from XML are texts. */
    juce::ValueTree& getParameters() noexcept { return parameters; }
    const juce::ValueTree& getParameters() const noexcept { return parameters; }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }
    void setJobExecutor (JobExecutor executor) { jobExecutor = std::move (executor); }

    bool isDirty() const noexcept { return dirty; }
    void markDirty() noexcept;

    /** The tree that the host keeps. Equal contents give equal trees. */
    juce::ValueTree createProjectStateTree() const;

    /** Takes the names, parameters, zones and layout that the tree has. Samples and demos stay. No file work. */
    void restoreProjectStateTree (const juce::ValueTree& state);

    /** Where a type occurs more than once, the last child counts. */
    static juce::ValueTree getLastChildOfType (const juce::ValueTree& tree, const juce::Identifier& type);

    /** Drops the samples and zones, and resets the parameters. */
    void clearSoundContent (bool notify);

    static bool anySampleLoaded (const SamplePool& pool, const juce::Array<juce::Uuid>& ids);

    // Folders, none of which is created here: ProjectStoreFolders.cpp

    static juce::File getSessionPresetsFolder();
    static juce::File getPackSessionPresetsFolder();
    static juce::File getInstrumentBackupPresetsFolder();
    static juce::File getSessionMidiFolder();

    /** The pack session's presets folder while one is open, else the session's. */
    juce::File getActivePresetsFolder() const;
    juce::File getPresetSamplesFolder (const juce::String& presetName) const;
    juce::File getMidiFolder() const;
    juce::File getAssetsFolder() const;

    /** Where the project's presets are read from, which for an older project may be the legacy folder. */
    juce::File getProjectPresetsFolder() const;

    /** Where the project's presets are written to. */
    juce::File getPresetsFolderForProject() const;

    static juce::File getPresetsFolderForProjectFile (const juce::File& file);
    static juce::File getLegacyPresetsFolderForProjectFile (const juce::File& file);
    static juce::File getPackProjectsFolder();

    /** The first of the usual places around a bundle that holds a file, else the bundle's own "Samples". */
    static juce::File findSamplesFolder (const juce::File& base, const juce::ValueTree& state);

    /** Where the samples of a preset are looked for. The instrument folder is a bundle, a pack, or null for
        a preset of the session.
    */
    SampleFolders getSampleFoldersForPreset (const juce::String& presetName, const juce::File* instrumentFolder) const;

    // Parameters: ProjectStoreParameters.cpp

    static juce::ValueTree createDefaultParameters();
    void resetParameters();

    /** Brings older parameters, and the widgets bound to them, up to date. */
    void migrateLegacyParameters();
    void normalisePlayModeSlots();

    // Instrument bundles: ProjectStoreBundle.cpp

    /** False, with nothing changed, when the folder has no readable description. */
    bool loadInstrumentBundle (const juce::File& folder, bool loadSamples);

    /** Takes only the bundle's layout. True when that has widgets. */
    bool loadBundleLayout (const juce::File& folder);

    /** The bundle's description; an invalid tree when there is none to read. */
    static juce::ValueTree readBundleDescription (const juce::File& folder);

    /** Gives a preset without zones something to play when no sample is loaded: the zones and samples of the
        bundle's description, else those of its first preset. Touches only the pool and the zone map.
    */
    void loadBundleZonesIfSilent (const juce::File& folder);

    /** These touch only the pool. */
    void loadSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples, bool containerOnly);
    void loadMissingSamplesFromFolder (const juce::File& folder, const juce::ValueTree& samples, bool containerOnly);
    int loadBundleSampleFiles (const juce::File& folder);

    // Applying presets: ProjectStorePresets.cpp

    /** Takes the preset's parameters, visual EQ bands and zones and, if asked to, its samples. A preset of the
        category "User" that has no zones leaves the zones and samples alone. Without samples, no file work.
    */
    void applyPreset (const Preset& preset, const juce::File* instrumentFolder, bool loadSamples);

    /** Takes the parameters and visual EQ bands only, whatever kind of preset it is. No file work. */
    void applyPresetSettings (const Preset& preset);

    /** The slow half of applyPreset: replaces the samples by those of the preset's zones. Touches only the pool. */
    void loadPresetSamples (const Preset& preset, const juce::File* instrumentFolder);

    /** Whether any zone names a sample. A valid mappings tree does not tell: a preset file without one has
        its second child read in its place.
    */
    static bool hasZones (const Preset& preset);

    // "Samples" trees: ProjectStoreSampleTrees.cpp

    /** The distinct samples that the zones play, in the order of first use. */
    static juce::StringArray collectUsedSampleIds (const juce::ValueTree& mappings);
    static juce::Array<juce::Uuid> collectUsedSampleUuids (const ZoneMap& zones);

    /** A placeholder for each sample that the zones play. */
    static juce::ValueTree buildSamplesTreeFromMappings (const juce::ValueTree& mappings);
    static void addMissingSampleEntries (juce::ValueTree& samples, const juce::ValueTree& mappings);
    static juce::ValueTree filterSamplesTree (const juce::ValueTree& samples, const juce::StringArray& ids);
    static juce::ValueTree samplesTreeOrFromMappings (const juce::ValueTree& samples, const juce::ValueTree& mappings);

    /** Exactly the samples that the zones play: the listed records, and placeholders for the others. */
    static juce::ValueTree listSamplesOfZones (const juce::ValueTree& samples, const juce::ValueTree& mappings);

    // The presets of the active folder, and which is the current one: ProjectStoreSession.cpp

    juce::Array<juce::File> getActivePresetFiles() const;
    juce::StringArray getActivePresetNames() const;
    int countActivePresets() const;

    /** The file at the "presetIndex" parameter; no file when that is out of range. */
    juce::File getCurrentPresetFile() const;

    /** False, with the sound unchanged, when the preset cannot be read. With resaveCurrentFirst the current preset
        is re-saved where that is allowed and its file can be read, and a failure of that save is false as well.
    */
    bool selectPreset (int index, const juce::File* instrumentFolder, bool resaveCurrentFirst);

    /** Falls back on the preferred index if no preset is current, then re-saves the current one if it is marked.
        False when that re-save fails or is refused.
    */
    bool settleCurrentPreset (int preferredIndex);

    /** Settles the current preset, and returns whether there are any presets. */
    bool refreshPresetList (int preferredIndex);

    /** Outside a pack session the project's copy goes too. */
    bool deleteSessionPreset (const juce::String& presetName);

    bool loadProgramEntry (const juce::Array<ProgramEntry>& entries, int index);
    bool loadExpansionProgramEntry (const juce::Array<ProgramEntry>& entries, int index);

    // Categories and marks: ProjectStorePresetMarks.cpp

    /** These give "Bank" for a preset that has no category or cannot be read. */
    static juce::String readPresetCategory (const juce::File& presetFile);
    static juce::String findSessionPresetCategory (const juce::String& safeName);
    juce::String findActivePresetCategory (const juce::String& safeName) const;

    bool isExpansionPreset (const juce::String& presetName) const;
    static void removeExpansionPresets();

    void markPresetModified (const juce::String& presetName);
    void markCurrentPresetModified();
    void clearPresetModified (const juce::String& presetName);
    bool isPresetModified (const juce::String& presetName) const;

    // Saving presets. A failure leaves the stored preset and its samples as they were: ProjectStorePresetSaving.cpp

    Preset capturePreset (const juce::String& presetName) const;

    /** Stores the sound with its samples and makes it the current preset. An empty category keeps the preset's.
        Only an "Expansion" preset can be saved without a project file or a pack session.
    */
    bool savePresetAs (const juce::String& presetName, const juce::String& category);

    /** Why the last savePresetAs failed, in words for the user; empty after one that worked. */
    const juce::String& getPresetSaveFailure() const noexcept { return presetSaveFailure; }

    /** Stores the sound as the preset at this index, unless that one cannot be read. Outside a pack session this
        needs a project file, whatever the preset's category: without one nothing is written.
    */
    bool resavePresetAt (int index);

    /** These store the sound as the current preset, and gather the other presets' samples into their own folders. */
    bool resaveAllPresets();
    bool resaveModifiedPresets();

    /** Stores the sound in an existing file, wherever that is, without sample files. */
    bool saveExpansionPresetFile (const juce::File& presetFile);

    // Project files: ProjectStoreProjectFiles.cpp

    static juce::String getSaveProjectFirstMessage();
    static juce::String getSaveBeforePresetsMessage();

    void newProject();

    /** Writes the file and, beside it, every preset, sample and demo. After a failure the store keeps its file,
        its name and its marks. Refused during a pack session, and while a new pack has displaced zones that no
        preset holds.
    */
    bool saveProjectAs (const juce::File& file);
    bool saveProject();

    /** False, with nothing changed, when the file or its presets folder cannot be read. */
    bool loadProject (const juce::File& file);
    bool reloadProject();

    bool saveDemoMidis();
    bool hasContent() const;
    bool hasUnsavedWork() const;

    void loadProjectSamplesIfEmpty (const juce::File& projectFolder, const juce::ValueTree& samples,
                                    const juce::ValueTree& mappings);

    /** See ProjectSnapshot for the mode. */
    ProjectSnapshot captureProjectSnapshot (int mode);

    // Moving presets between folders. Having nothing to do is no failure: ProjectStoreExchange.cpp

    /** These bring the files into the session that it lacks or has older copies of. */
    bool importPresetsFromFolder (const juce::File& folder);
    bool importProjectPresets();

    /** Copies a plain preset file with its samples. */
    static bool copyPresetFiles (const juce::File& source, const juce::File& target, const juce::String& presetName);
    bool exportPresetToProject (const juce::String& presetName) const;
    bool copyModifiedPresetsToFolder (const juce::File& folder) const;
    bool deleteProjectPreset (const juce::String& presetName) const;

    /** Replaces the project's presets by the session's, unless a damaged one would replace a sound one. */
    bool saveSessionPresetsToProject() const;

    /** These fill the project's "Samples" folder. No names stand for all. */
    bool copyPresetSamplesToProject (const juce::StringArray& presetNames) const;
    bool copyAllPresetSamplesToProject() const;

    /** Makes the target a copy of the source, or leaves it as it was. */
    static bool syncFolderWithBackup (const juce::File& source, const juce::File& target,
                                      bool clearTargetWhenSourceEmpty);

    static bool isAudioSampleFile (const juce::File& file);
    static void moveLooseSamplesIntoSamplesFolder (const juce::File& presetFolder);
    static void moveLooseSamplesToPresetFolders (const juce::File& presetsFolder);

    // Pack work folders: ProjectStorePackWork.cpp

    /** It stays set after the pack session has ended. */
    const juce::File& getPackWorkFolder() const noexcept { return packWorkFolder; }

    /** The folder itself if it is a pack work folder, else the only one in it, else no file. */
    static juce::File findPackWorkFolder (const juce::File& folder);

    /** These three save and leave the session of another pack first. Only opening enters a session. */
    bool createPackWork (const juce::String& packName, const juce::File& parentFolder);
    bool adoptPackWorkFolder (const juce::File& folder);
    bool openPackWork (const juce::File& folder);

    bool readPackWorkMeta (juce::String& packName, juce::File& cover) const;
    bool savePackWork (const juce::String& packName, const juce::File& cover);
    bool savePackWorkAs (const juce::File& target, const juce::String& packName, const juce::File& cover);

    // The pack session, during which a pack's presets stand in for the instrument's: ProjectStorePackSession.cpp

    bool isPackSessionActive() const noexcept { return packSessionActive; }

    /** Saves the instrument's presets into the project, and backs them up. */
    bool preparePackMode();

    /** Drops the samples and zones, for a pack that has no work folder yet. */
    bool startNewPack();

    bool enterPackSession();

    /** When the save fails, these return false and the session stays open. */
    bool exitPackSession (bool shouldSavePackWork);
    bool finishPackMode (bool shouldSavePackWork);

    /** These three return whether there was something to copy, and it was copied. */
    bool backupInstrumentSession();
    bool restoreInstrumentBackup();
    bool restoreSessionFromProject();

    /** Brings back the instrument's presets, and the one that was current or else the sound that no preset held. */
    void restoreInstrumentSession();

private:
    enum class PresetChoice
    {
        all,
        modified
    };

    struct Sound
    {
        Preset preset;
        SamplePool samples;
    };

    /** How most changes end: the project is dirty, unless it is loading or a pack is open, and listeners hear of it. */
    void noteChange();
    void notifyProjectChanged();

    /** Takes the names, the parameters and the layout of a state, a description or a project. */
    void readSettings (const juce::ValueTree& root, const juce::String& defaultName);
    void takePresetSettings (const Preset& preset);
    void replaceParameters (const juce::ValueTree& source);
    void foldOutputGainIntoMasterVolume();
    void loadDescribedSamples (const juce::File& folder, const juce::ValueTree& description,
                               const juce::ValueTree& samples);
    void loadZonesOfFirstPreset (const juce::File& folder);
    juce::Array<juce::File> getSampleFoldersInSession (const juce::String& safeName) const;
    juce::ValueTree describeSamples (const juce::Array<juce::Uuid>& ids) const;

    static juce::File choosePresetsFolder (const juce::File& file, bool legacyAllowed);

    static int readPresetIndex (const juce::var& value);
    int getPresetIndex() const;
    void setPresetIndex (int index);

    /** An index moves when presets come or go, so the current preset is found again by its file. */
    void makePresetCurrent (const juce::File& presetFile);

    /** Nothing for an unreadable file. A preset without a name takes the file's. */
    std::optional<Preset> readPreset (const juce::File& file);
    bool applyPresetFile (const juce::File& file, const juce::File* instrumentFolder);
    bool selectPresetOrFirstReadable (int index);

    bool saveSoundTo (const juce::File& presetFile, const juce::String& category);
    bool resaveSoundTo (const juce::File& presetFile);
    bool resaveStoredPreset (const juce::File& presetFile);
    bool resavePresets (PresetChoice choice);

    /** In a pack session or with a project file, and over a preset that can be read. */
    bool mayResave (const juce::File& presetFile) const;

    /** A re-save keeps a preset's category, but a pack session's presets belong to the pack. */
    juce::String getResaveCategory() const;

    bool writeProject (const juce::File& file);
    bool writeProjectSamples (const juce::File& folder) const;
    void readProject (const juce::ValueTree& root);
    void markProjectClean();

    bool savePackWorkTo (const juce::File& folder, const juce::String& packName, const juce::File& cover);
    bool setInstrumentAside();
    void bringBack (const Sound& sound);
    void dropSamplesAndZones();
    void startBlankSound();

    /** Leaves an open pack session without saving, which gives the instrument its presets back, then forgets the
        pack work altogether.
    */
    void abandonPackWork();

    juce::String name;
    juce::String manufacturer { Product::manufacturer };
    juce::String pluginVersion { Product::version };
    juce::File projectFile;

    SamplePool samplePool;
    ZoneMap zoneMap;
    DemoMidiLibrary demoMidiLibrary;
    PresetLibrary presetLibrary;
    UiLayout uiLayout;
    juce::ValueTree parameters;

    juce::ListenerList<Listener> listeners;
    JobExecutor jobExecutor;
    bool dirty = false;
    bool loading = false;
    bool notificationsSuppressed = false;

    juce::String presetSaveFailure;

    /** Safe names of the session's presets that changed since the project was saved. */
    juce::StringArray modifiedPresetNames;

    bool packSessionActive = false;
    bool legacyPresetsFolderAllowed = false;
    bool packNeedsCommit = false;
    bool instrumentBackupPresent = false;
    juce::File packWorkFolder;

    /** The instrument's preset, kept while a pack is worked on. */
    int savedPresetIndex = -1;

    /** Likewise the instrument's sound, when there is no preset to bring it back from. */
    std::unique_ptr<Sound> soundSetAside;

    JUCE_DECLARE_NON_COPYABLE (ProjectStore)
};

} // namespace Orvane
