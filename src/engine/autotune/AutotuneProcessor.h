#pragma once

#include "engine/autotune/AutotuneScales.h"
#include "engine/autotune/PitchDetector.h"
#include "engine/autotune/PitchShifter.h"
#include "engine/dsp/SampleDelay.h"
#include "engine/dsp/SilenceGate.h"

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

    /** Forgets the sound that it holds and the pitch that it follows, so that the next note starts from silence. */
    void reset() noexcept;

    void setParameters (const AutotuneParameters& newParameters) noexcept;

    /** Changes the switch alone, so that it can follow the section's between two calls of setParameters.
        Switched on again, or from one mode's shifter to the other's, it starts from silence.
    */
    void setBypassed (bool shouldBypass) noexcept;

    /** Takes a block of the vocal bus in which a voice sounded. While bypassed the bus passes unchanged and without
        the latency; with an amount of 0.01 or less it is only delayed by the latency.
    */
    void process (juce::AudioBuffer<float>& bus) noexcept;

    /** Takes a block of the vocal bus in which no voice sounded. What the autotune still holds of the last one plays
        out, delayed as it would have been; then the autotune pauses, keeping the pitch, until the next voice.
    */
    void playOut (juce::AudioBuffer<float>& bus) noexcept;

    int getLatencySamples() const noexcept { return shifter.getGrainSize() / 2; }

    /** True while what it was given last could still be heard: switched off now, it would be cut. */
    bool holdsSound() const noexcept { return ! parameters.bypassed && playOutGate.isAwake(); }

    /** The note that a sung note is pulled to. In the random octave mode each call counts as a block. */
    float getTargetNote (float note) noexcept;

private:
    static bool isCorrecting (const AutotuneParameters& settings) noexcept;
    bool takes (const juce::AudioBuffer<float>& bus) const noexcept;

    /** What it held when it was switched off, or what the shifter that it turns to held, is of sound long gone. */
    void forgetStaleSound (const AutotuneParameters& before) noexcept;
    void forgetPitch() noexcept;
    void correct (juce::AudioBuffer<float>& bus) noexcept;
    void trackPitch (const juce::AudioBuffer<float>& bus) noexcept;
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

    juce::AudioBuffer<float> monoBuffer, wetBuffer;
    SampleDelay dryDelay;
    SilenceGate playOutGate;

    juce::Random random;
    int randomCountdown = 0, randomOffset = 0;
};

} // namespace Orvane
