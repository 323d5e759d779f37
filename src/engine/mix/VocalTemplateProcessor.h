#pragma once

#include "engine/mix/VocalTemplateChain.h"
#include "model/layout/Widget.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvane
{

/** A vocal mix at one press: listens to the voice, writes a mix into the Parameters tree and plays it from there.

    It stands outside the instrument's sound path. It has no lock, and it works on the tree and builds texts even
    in process(), so whoever calls it must have the project to itself.
*/
class VocalTemplateProcessor
{
public:
    using Widgets = juce::Array<Widget>;
    using ToneCurve = VocalTemplateEngine::ToneCurve;
    using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;

    enum class Phase
    {
        idle,
        listening,
        applying
    };

    struct StatusTexts
    {
        juce::String idle, listening, waiting, applying, applied;
    };

    // Listening and playing: VocalTemplateProcessor.cpp

    /** Keeps the addresses of the project's own members, and so follows whatever a preset or a state puts in them. */
    void setProject (juce::ValueTree* parameters, const Widgets* widgets) noexcept;

    /** Both go back to idle. The progress stays as it was, and an analyser that listens goes on listening. */
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset();

    /** The audio passes unchanged while listening, and while "processDspActive" is off. */
    void process (juce::AudioBuffer<float>& buffer);

    /** Listens to the next 2.5 s of blocks, and then applies the mix that suits them. The progress is left as it was
        until the first block.
    */
    void startListening();

    /** Ends any phase at once. Like reset, it leaves the progress and the analyser's listening alone. */
    void applyDefaultSettings();

    /** With fromAnalysis the sends, the compressor and the output gain get fixed values in place of the given ones. */
    void applySettings (const MixSettings& settings, bool fromAnalysis);

    /** Called when settings have been written, and when the applying phase ends. */
    std::function<void()> onSettingsApplied;

    Phase getPhase() const noexcept { return phase; }
    float getProgress() const noexcept { return progress; }
    juce::String getStatusText() const { return statusText; }

    // The tree: VocalTemplateProcessorTree.cpp. Without one, reads give their defaults and writes are dropped.

    VocalTemplateEngine::Settings getCurrentSettings() const;
    ToneCurve readEqBands() const;
    void writeEqBands (const ToneCurve& bands);
    void writeToneCurve (const MixSettings& settings);
    float readFloat (const juce::Identifier& id, float defaultValue) const;
    void writeFloat (const juce::Identifier& id, float value);
    static bool readBool (const juce::ValueTree& tree, const juce::Identifier& id);

    /** The template's share of a Parameters tree. */
    static juce::ValueTree createStateTree (const juce::ValueTree& parameters);
    static void restoreStateTree (juce::ValueTree& target, const juce::ValueTree& state);

    // Projects made for the template: VocalTemplateProcessorMigration.cpp

    static bool isTemplateEnabled (const juce::ValueTree& parameters);
    static bool layoutHasPresenceControls (const Widgets& widgets);
    static bool shouldProcessTemplate (const juce::ValueTree& parameters, const Widgets& widgets);

    /** Gives a project whose layout has the template's controls the parameters that go with them. */
    static void migrateTemplateParameters (juce::ValueTree& parameters, Widgets& widgets);

    static void renameOutputGainParameter (juce::ValueTree& parameters, Widgets& widgets);
    static void enableTemplateFlags (juce::ValueTree& parameters);
    static void resetMacroParameters (juce::ValueTree& parameters);
    static void writeTemplateDefaults (juce::ValueTree& parameters);

    // As host parameters: VocalTemplateProcessorParameters.cpp

    static void createParameters (ParameterList& list);
    static juce::StringArray getParameterIds();

    /** Copies those that the state has, except for the two switches. */
    static void copyParametersToTree (juce::AudioProcessorValueTreeState& state, juce::ValueTree& tree);
    static void copyParameterToTree (juce::AudioProcessorValueTreeState& state, juce::ValueTree& tree,
                                     const juce::String& id);

    // Texts: VocalTemplateProcessorStatus.cpp

    /** The layout's status label may replace any of them. */
    StatusTexts getStatusTexts() const;

    /** Fills in "{dB}", "{outDb}" and "{frames}". */
    static juce::String formatStatusText (const juce::String& text, float decibels, int frames);
    static juce::String formatAppliedText (const StatusTexts& texts, float outDb);
    static juce::String formatListeningText (const StatusTexts& texts, int frames);
    static juce::String textOrDefault (const juce::String& text, const juce::String& fallback);

private:
    /** Starts counting the phase's samples. The progress and the analyser are the caller's to change. */
    void enterPhase (Phase next, const juce::String& text);
    void goIdle();
    bool countDown (int numSamples) noexcept;
    void goOnListening (int numSamples);
    void finishApplying();

    juce::ValueTree getTree() const { return parametersTree != nullptr ? *parametersTree : juce::ValueTree(); }
    static void writeDetails (const juce::ValueTree& tree, const MixSettings& settings);

    static void addFloatParameter (ParameterList& list, const juce::Identifier& id, const juce::String& name,
                                   const juce::NormalisableRange<float>& range, float defaultValue,
                                   const juce::AudioParameterFloatAttributes& attributes);
    static juce::AudioParameterFloatAttributes makeHiddenFloatAttributes();

    VocalTemplateEngine::Analyser analyser;
    VocalTemplateEngine::Chain chain;
    juce::ValueTree* parametersTree = nullptr;
    const Widgets* layoutWidgets = nullptr;

    Phase phase = Phase::idle;
    int samplesInPhase = 1, samplesRemaining = 0;
    float progress = 0.0f;
    juce::String statusText;
    bool dspActive = false;
    double sampleRate = 44100.0;
};

} // namespace Orvane
