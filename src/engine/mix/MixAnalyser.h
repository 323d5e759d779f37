#pragma once

#include "engine/mix/VocalAnalyser.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvane
{

class UiLayout;

/** Finds a mix, from a profile or by listening for three seconds, and turns it into parameter values. */
class MixAnalyser
{
public:
    // Profiles. A profile is the number of a ProcessProfile.

    static juce::StringArray getProfileNames();
    static int clampProfileIndex (int index) noexcept;

    static MixSettings getDefaultSettings() noexcept { return {}; }

    /** A number that is no profile changes nothing. */
    static MixSettings adjustSettingsForProfile (MixSettings settings, int profile) noexcept;

    /** Adjusts the settings for the profile and writes those parameters that the layout has a control for. */
    static void applySettingsToParameters (juce::ValueTree& parameters, const UiLayout& layout,
                                           const MixSettings& settings, int profile);

    /** The same, straight into the host parameters. Notifies the host. */
    static void applySettingsToHostParameters (juce::AudioProcessorValueTreeState& state, const UiLayout& layout,
                                               const MixSettings& settings, int profile);

    /** Writes the delay's parameters, if the layout has a control for any of them. */
    static void applyDelaySettings (juce::ValueTree& parameters, const UiLayout& layout, const MixSettings& settings);

    /** Whether a knob, a slider or a combo box is bound to the parameter. */
    static bool layoutHasControlFor (const UiLayout& layout, const juce::Identifier& parameterId);

    /** The note division that comes closest to a delay time; the first of equals. */
    static int nearestDelayDivision (float milliseconds, float bpm) noexcept;

    // Listening. One thread at a time.

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** The amount, from 0 to 1, becomes the result's compressor amount. */
    void startListening (float amount);
    void cancelListening() noexcept;
    void processListening (const juce::AudioBuffer<float>& buffer);

    /** Hands out the result of a finished pass, once. */
    bool takeResult (MixSettings& settings) noexcept;

    // Status. Any thread.

    bool isListening() const noexcept;
    float getProgress() const noexcept { return progress; }
    juce::String getStatusText() const;

private:
    enum class Status
    {
        idle,
        started,
        listening,
        complete
    };

    VocalAnalyser analyser;
    double sampleRate = 44100.0;
    int samplesTotal = 0;
    int samplesRemaining = 0;
    float compressorAmount = 0.0f;
    std::optional<MixSettings> result;

    std::atomic<Status> status { Status::idle };
    std::atomic<float> progress { 0.0f };
    std::atomic<int> framesHeard { 0 };
};

} // namespace Orvane
