#pragma once

#include "engine/autotune/AutotuneScales.h"
#include "engine/autotune/PitchDetector.h"
#include "engine/autotune/PitchShifter.h"

namespace Orvane
{

struct AutotuneParameters
{
    int key = 0;
    int scale = AutotuneScales::major;
    float amount = 1.0f;          // the share of the shifted voice, 0 to 1
    float correctionTime = 10.0f; // milliseconds
    int mode = AutotuneMode::hard;
    bool bypassed = false;
};

/** Pulls a voice to the nearest note of a scale, or adds a harmony a third above it. Audio thread. */
class AutotuneProcessor
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    void setParameters (const AutotuneParameters& newParameters) noexcept;

    /** Changes the switch alone, so that it can follow the section's between two calls of setParameters. */
    void setBypassed (bool shouldBypass) noexcept { parameters.bypassed = shouldBypass; }

    /** While bypassed, or with an amount of 0.01 or less, the bus passes unchanged and without the latency. */
    void process (juce::AudioBuffer<float>& bus) noexcept;

    int getLatencySamples() const noexcept { return shifter.getGrainSize() / 2; }

    /** The note that a sung note is pulled to. In the random octave mode each call counts as a block. */
    float getTargetNote (float note) noexcept;

private:
    void trackPitch (const juce::AudioBuffer<float>& bus) noexcept;
    void delayByLatency (juce::AudioBuffer<float>& bus) noexcept;
    void correctVoice() noexcept;
    void makeHarmony() noexcept;
    float snap (float note) const noexcept;
    int nextRandomOffset() noexcept;

    AutotuneParameters parameters;
    double sampleRate = 44100.0;

    PitchDetector detector;
    float currentNote = PitchDetector::initialNote;
    bool hasPitch = false;

    PitchShifter shifter, harmonyShifter;
    float harmonyShift = 0.0f;

    juce::AudioBuffer<float> monoBuffer, wetBuffer, delayLines;
    int delayPosition = 0;

    juce::Random random;
    int randomCountdown = 0, randomOffset = 0;
};

} // namespace Orvane
