#pragma once

#include "engine/mix/MixAnalyser.h"
#include "engine/mix/VocalTemplateProcessor.h"
#include "engine/processor/BlockMidi.h"
#include "engine/processor/EngineSync.h"
#include "engine/processor/HostParameters.h"
#include "engine/processor/MessageThreadTask.h"
#include "engine/sampler/DemoMidiPlayer.h"
#include "model/project/ProjectStore.h"
#include "model/records/ProgramEntry.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <optional>

namespace Orvane
{

/** The instrument as the host and the editor see it. Each group of functions names its source file.

    Every public function may be called on any thread but the audio thread, unless it says otherwise. They hand out
    copies and never the project or the engine, so their callers need no lock. Inside there are two:

    - projectLock keeps everyone's use of the project and the program list apart, and is held across file work.
      A block never waits for it.
    - processLock guards the engine and the demo player. A block holds it; others take it briefly, and second.

    While samples are replaced, blocks are silent. The host, the parameter listeners and the editor call back in, so
    they are told of changes only after both locks have been released.
*/
class OrvaneProcessor final : public juce::AudioProcessor, private juce::AudioProcessorValueTreeState::Listener
{
public:
    using ParameterLayout = juce::AudioProcessorValueTreeState::ParameterLayout;

    // Life and blocks: OrvaneProcessor.cpp

    /** The bundle is looked for around the given file or folder, when it is first needed. */
    explicit OrvaneProcessor (const juce::File& moduleToSearchFrom = getPluginModuleFile());
    ~OrvaneProcessor() override;

    const juce::String getName() const override;
    double getTailLengthSeconds() const override { return 2.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** Loads a program before it returns, if none is loaded or one is waiting, so that the first block sounds. */
    void prepareToPlay (double sampleRate, int maxBlockSize) override;
    void releaseResources() override;

    /** Audio thread. Leaves the MIDI buffer as it is. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;

    // The bundle: OrvaneProcessorBundle.cpp

    /** Loads the bundle's description, once, and later only a layout that is lacking. True when a project is loaded. */
    bool ensureProjectLoaded();

    /** Decodes every container file of the bundle, once, and counts those that the pool lacked. */
    int loadBundleSampleFilesOnce();

    /** The folder that holds the bundle's description; no file when there is none. */
    juce::File getProjectRootFolder() const { return findProjectRootFolder (moduleFile); }

    static juce::File getPluginModuleFile();
    static juce::File findProjectRootFolder (const juce::File& pluginModule);
    static juce::File findBundleResourcesFolder (const juce::File& start);
    static bool isProjectRootFolder (const juce::File& folder);

    // The layout of the parameters: OrvaneProcessorLayout.cpp

    static ParameterLayout createParameterLayout();

    // Parameters and mix profiles: OrvaneProcessorParameters.cpp

    juce::AudioProcessorValueTreeState& getParameterState() noexcept { return parameters; }

    /** Brings the project's tree and the engine up to the host's values. Blocks follow those without it. */
    void syncEngineFromParameters();

    /** Writes the project's tree into the host parameters. Without notifyHost, listeners hear of it with the next
        change that is published.
    */
    void pushParametersToHost (bool includePresetIndex, bool notifyHost);

    /** The delay time, in seconds, that a Parameters tree asks for. */
    static float getDelaySyncTime (const juce::ValueTree& tree, float bpm);

    int readProcessProfile() const;

    /** These change only the parameters that the profile sets. */
    void applyProcessProfile();
    void applyMixSettings (const MixSettings& settings);

    // The host's state: OrvaneProcessorState.cpp

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    static bool stateHasProjectContent (const juce::ValueTree& state);

    // The program list: OrvaneProcessorPrograms.cpp

    /** These two never wait, so the audio thread may call them too. */
    int getNumPrograms() override;
    int getCurrentProgram() override;

    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}

    juce::Array<ProgramEntry> getProgramList();
    ProgramEntry getProgramEntry (int index);
    FxPresetsListSnapshot getFxPresetsSnapshot();
    static bool isUserProgram (const ProgramEntry& entry) noexcept { return entry.isUserPreset(); }

    void markProgramListDirty() noexcept { programListDirty = true; }

    /** The current program follows its file to another number. If the file is gone, sound and number stay, but
        nothing is reloaded or saved over in its place.
    */
    void rebuildProgramList();

    /** The program that was loaded or restored last; -1 before any. */
    int getCurrentPresetIndex() const noexcept { return currentPresetIndex; }

    /** The program to mark in a list: the value of "presetIndex", or the loaded program where that lies beyond the
        parameter's range. It may be past the end of the list.
    */
    int getSelectedProgram() const noexcept;

    /** "this preset" when there is none. */
    juce::String getCurrentPresetName();

    juce::Array<juce::File> getBundlePresetFiles() const;
    juce::File getUserPresetsFolder() const;
    juce::File getPluginExpansionsFolder() const;

    /** Where the user's changed copy of a shipped preset is written. */
    juce::File getBundlePresetOverrideFile (int bundleIndex) const;
    juce::File getPackPresetOverrideFile (const ProgramEntry& entry) const;

    /** The changed copy that a load of a bundle preset would use; no file when there is none. */
    juce::File findBundlePresetOverride (int bundleIndex, const juce::String& name) const;

    // Loading programs: OrvaneProcessorLoading.cpp

    /** Loads at once on the message thread, and from any other, the audio thread included, leaves the load to it.
        Of several waiting requests only the newest is loaded.
    */
    void selectProgram (int index);
    void setCurrentProgram (int index) override { selectProgram (index); }

    /** A preset that cannot be read changes nothing. */
    void loadProgram (int index);
    void reloadCurrentProgram();

    /** After a pack was installed or removed. A program is loaded only if none was, or if its pack is gone: any other
        sound keeps its unsaved settings, and a restored one gains the samples that it lacked.
    */
    void followPackChanges();

    /** Loads the project and then the program that is waiting or, before any was loaded, the selected one. */
    void ensureProgramLoaded();

    /** Hands the preset that a program load applies, as a job, to the executor, which has to run it before it returns.
        The load holds both its lock and silence meanwhile. Tests hold a load open with it.
    */
    void setPresetJobExecutor (ProjectStore::JobExecutor executor);

    // Saving presets: OrvaneProcessorPresets.cpp. A save is true only if the next load reads what it wrote.

    bool saveCurrentPreset();
    bool savePresetToProgram (int programIndex);
    bool savePackPresetCopy (const ProgramEntry& entry);

    /** Loads the new preset too. Names of changed copies, such as "preset_3", are refused. */
    bool saveAsNewUserPreset (const juce::String& name);

    /** Why the last saveCurrentPreset, savePresetToProgram or saveAsNewUserPreset failed, in words for the user;
        empty after one that worked.
    */
    juce::String getPresetSaveFailure() const;

    bool deleteUserPreset (int programIndex);

    /** The current sound's settings, as a preset keeps them. */
    juce::ValueTree captureParametersTree() const;

    // Demos: OrvaneProcessorDemos.cpp

    juce::StringArray getDemoMidiNames() const;

    /** The file of a row of getDemoMidiNames; no file when there is none. */
    juce::File getDemoMidiFile (int index) const;

    void loadMidiDemo (int index);
    void stopMidiDemo();
    void setDemoLooping (bool shouldLoop) noexcept { demoPlayer.setLooping (shouldLoop); }
    bool isDemoLooping() const noexcept { return demoPlayer.isLooping(); }

    // What the editor shows and edits: OrvaneProcessorEditing.cpp

    /** Defined beside the editor. Message thread. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    /** A restored state may bring another layout, with other widgets. */
    void copyUiLayout (UiLayout& destination) const;
    std::optional<Widget> getWidget (int index) const;

    juce::File getProjectFile() const;

    /** The name that packs are installed under. */
    juce::String getProjectDisplayName() const;

    /** Gives a visual EQ widget its bands, and the engine those of the layout's first one. Other widgets refuse. */
    void setVisualEqBands (int widgetIndex, const VisualEqBandSlots& bands, int count);

    /** As setVisualEqBands, but for the layout alone: the engine keeps its bands until pushVisualEqBandsToEngine.
        For the steps of a gesture. False when the widget refused.
    */
    bool storeVisualEqBands (int widgetIndex, const VisualEqBandSlots& bands, int count);

    /** Gives the engine the bands of the layout's first visual EQ. */
    void pushVisualEqBandsToEngine();

    /** An index of DelayDivisions. Setting one makes the delay follow the tempo. */
    int getDelayDivision() const;
    void setDelayDivision (int index);

    /** 1 for a root note without a zone, for which the setter is false. */
    float getZoneVolume (int rootNote) const;
    bool setZoneVolume (int rootNote, float volume);

    /** Its listeners are also called on the audio thread. */
    juce::MidiKeyboardState& getKeyboardState() noexcept { return blockMidi.getKeyboardState(); }

    /** For the editor's timer: these take neither lock. The spectrum has SpectrumAnalyser::numBands values. */
    float getOutputLevel (int channel) const noexcept;
    void copySpectrumLevels (float* destination) const noexcept;
    bool isMixAnalysisListening() const noexcept { return mixAnalyser.isListening(); }
    float getMixAnalysisProgress() const noexcept { return mixAnalyser.getProgress(); }
    juce::String getMixAnalysisStatus() const { return mixAnalyser.getStatusText(); }

    // Telling the host and the editor: OrvaneProcessorNotifications.cpp

    /** Called after a program load, a restored state or a mix profile. Set and called on the message thread only. */
    std::function<void()> stateChangedCallback;

    /** Calls stateChangedCallback: at once on the message thread, else soon. */
    void notifyStateChanged();

private:
    /** Stops all voices and keeps blocks silent while it lives, so that samples can be replaced. */
    class ScopedSilence
    {
    public:
        explicit ScopedSilence (OrvaneProcessor& processor);
        ~ScopedSilence();

    private:
        OrvaneProcessor& owner;

        JUCE_DECLARE_NON_COPYABLE (ScopedSilence)
    };

    static void addFloatParameter (ParameterLayout& layout, const juce::Identifier& id, const juce::String& name,
                                   float lowest, float highest, float defaultValue);
    static void addBoolParameter (ParameterLayout& layout, const juce::Identifier& id, const juce::String& name);
    static std::unique_ptr<juce::AudioParameterFloat> makeFloatParameter (const juce::Identifier& id,
                                                                          const juce::String& name,
                                                                          juce::NormalisableRange<float> range,
                                                                          float defaultValue);

    // The audio thread may call these.
    void parameterChanged (const juce::String& parameterId, float newValue) override;
    void applyTuneParameter();
    void pushParametersToEngine();
    void loadBundleFromBlock();
    std::optional<float> readHostTempo() const;

    /** The current program, or before any the selected one, in a list that is up to date; -1 if its file is gone. */
    int findCurrentProgram();

    // These need projectLock.
    bool loadBundleIfNeeded();
    bool loadLayoutIfEmpty();
    void applyLayoutBypass();
    void copyParameterToTree (const juce::Identifier& id, float fallback);
    void refreshEngine();
    const juce::Array<ProgramEntry>& getPrograms();
    void makeProgramCurrent (int index);
    void followCurrentPresetFile();
    juce::String getInstrumentFolderName() const;
    bool applyProgram (int index);
    bool applyPendingProgram();
    std::optional<Preset> readProgram (const ProgramEntry& entry);
    void applyPreset (const Preset& preset, const ProgramEntry& entry);
    void applyZoneVolumeKnobs();
    Preset capturePreset (const juce::String& name);
    bool saveBundlePresetCopy (const ProgramEntry& entry);
    bool saveChangedCopy (Preset& preset, int programIndex, const juce::File& file);
    static juce::String describeUnsavableUserPreset (const juce::String& safeName);
    static juce::String describeWriteFailure (const juce::File& folder);
    bool writeUserPreset (const juce::String& safeName);
    juce::ValueTree createStateTree();
    void restoreStateTree (const juce::ValueTree& state);
    void restoreHostParameters (const juce::ValueTree& state);
    void restoreSamples (const juce::ValueTree& state);
    void findRestoredSamples (const juce::ValueTree& state);
    void findSamples (const juce::ValueTree& samples, const juce::ValueTree& state);

    // These need both locks to be free.
    void loadPendingProgram();
    void finishLoad (bool loaded);
    void publishChanges();
    void reportLatency();
    void reportProgram();
    void handleDeferredWork();

    const juce::File moduleFile;

    juce::CriticalSection projectLock;
    ProjectStore project;
    juce::Array<ProgramEntry> programs;
    juce::File currentPresetFile; // no file while the current program is known by its number alone
    juce::String presetSaveFailure;
    MixAnalyser mixAnalyser;
    VocalTemplateProcessor vocalTemplate; // kept prepared, but not in the sound path
    bool bundleSamplesScanned = false;

    /** The sample list of a restored state, for as long as its zones play. It keeps the records of missing files. */
    juce::ValueTree restoredSamples;

    juce::AudioProcessorValueTreeState parameters;
    HostParameters hostParameters { parameters };

    juce::CriticalSection processLock;
    const std::unique_ptr<SoundEngine> engine;
    EngineSync engineSync { hostParameters };
    DemoMidiPlayer demoPlayer;
    BlockMidi blockMidi;
    float hostBpm = 0.0f;
    bool silenced = false;

    std::atomic<bool> projectLoaded { false }, blockMayLoadBundle { true }, programListDirty { true };
    std::atomic<int> numPrograms { 0 }, currentProgram { 0 }, currentPresetIndex { -1 }, pendingProgram { -1 };

    /** How many programs the VST3 wrapper found when it fixed the range of its program parameter. */
    std::atomic<int> numProgramsKnownToHost { 0 };

    std::atomic<int> engineLatency { 0 };
    std::atomic<bool> reportingLatency { false }, programUnreported { false }, editorOutOfDate { false };
    std::atomic<bool> blockAnnouncesParameters { false };

    /** Last, so that it has stopped before anything that it uses goes. */
    MessageThreadTask deferredWork;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneProcessor)
};

} // namespace Orvane
