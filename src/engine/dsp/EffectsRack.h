#pragma once

#include "engine/dsp/FeedbackDelay.h"
#include "engine/dsp/SampleRate.h"
#include "engine/dsp/Setting.h"
#include "engine/dsp/SilenceGate.h"

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** Saturation, chorus, phaser, flanger, delay, reverb and limiter, in this order. Audio thread.

    An effect that is bypassed, or whose amount is 0, costs nothing and keeps its state. Mixes run from 0 to 1.
    The whole rack sleeps through a long silence, and its sweeps start afresh with the next sound.
*/
class EffectsRack
{
public:
    EffectsRack();

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Cuts off every tail. */
    void reset() noexcept;

    void process (juce::AudioBuffer<float>& buffer) noexcept;

    void setSaturation (float amount) noexcept { change (saturationLevel.amount, amount); }
    void setChorusMix (float mix) noexcept;
    void setChorusRate (float hertz) noexcept;
    void setPhaserMix (float mix) noexcept;
    void setPhaserRate (float hertz) noexcept;
    void setFlangerMix (float mix) noexcept;
    void setFlangerRate (float hertz) noexcept;
    void setDelayMix (float mix) noexcept { change (delayLevel.amount, mix); }
    void setDelayTime (float seconds) noexcept { change (delayTime, seconds); }
    void setDelayFeedback (float gain) noexcept { change (delayFeedback, gain); }
    void setReverbMix (float mix) noexcept { change (reverbLevel.amount, mix); }
    void setReverbSize (float size) noexcept;

    /** The limiter runs only above -29.5 dB. */
    void setLimiterThreshold (float decibels) noexcept;

    void setSaturationBypassed (bool bypassed) noexcept { change (saturationLevel.isBypassed, bypassed); }
    void setChorusBypassed (bool bypassed) noexcept { change (chorusLevel.isBypassed, bypassed); }
    void setPhaserBypassed (bool bypassed) noexcept { change (phaserLevel.isBypassed, bypassed); }
    void setFlangerBypassed (bool bypassed) noexcept { change (flangerLevel.isBypassed, bypassed); }
    void setDelayBypassed (bool bypassed) noexcept { change (delayLevel.isBypassed, bypassed); }
    void setReverbBypassed (bool bypassed) noexcept { change (reverbLevel.isBypassed, bypassed); }

    /** Drives the buffer into the saturation curve, by a gain of 1 to 5. */
    void applySaturation (juce::AudioBuffer<float>& buffer) const noexcept;

    /** A cubic that reaches 2/3 at 1, and steps to full scale beyond. */
    static float saturate (float x) noexcept;

private:
    struct Level
    {
        bool isOn() const noexcept { return ! isBypassed && amount > 0.001f; }

        Setting amount { 0.0f, 1.0f, 0.0f };
        bool isBypassed = false;
    };

    bool change (Setting& setting, float value) noexcept;
    void change (bool& flag, bool value) noexcept;
    bool isLimiterOn() const noexcept { return limiterThreshold > -29.5f; }
    void applyReverbSettings() noexcept;
    void resetSweeps() noexcept;

    void applyEffects (juce::AudioBuffer<float>& buffer) noexcept;
    void applyReverb (juce::AudioBuffer<float>& buffer) noexcept;

    template <typename Effect>
    void applyInStereo (Effect& effect, juce::AudioBuffer<float>& buffer) noexcept;

    double sampleRate = SampleRate::standard;
    juce::dsp::Chorus<float> chorus, flanger;
    juce::dsp::Phaser<float> phaser;
    FeedbackDelay delay;
    juce::Reverb reverb;
    juce::dsp::Limiter<float> limiter;
    juce::AudioBuffer<float> scratch;
    SilenceGate gate, reverbGate;

    Level saturationLevel, chorusLevel, phaserLevel, flangerLevel, delayLevel, reverbLevel;
    Setting chorusRate { 0.1f, 10.0f, 1.0f };
    Setting phaserRate { 0.05f, 10.0f, 0.5f };
    Setting flangerRate { 0.05f, 10.0f, 0.3f };
    Setting delayTime { 0.01f, FeedbackDelay::longestSeconds, 0.5f };
    Setting delayFeedback { 0.0f, 0.75f, 0.3f };
    Setting reverbSize { 0.0f, 1.0f, 0.5f };
    Setting limiterThreshold { -100.0f, 100.0f, -30.0f };
};

} // namespace Orvane
