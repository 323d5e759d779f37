#pragma once

#include "engine/dsp/SampleRate.h"
#include "engine/dsp/Setting.h"
#include "engine/dsp/SilenceGate.h"

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** A compressor with a make-up gain and a dry/wet mix. Audio thread. */
class CompressorStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    void setThreshold (float decibels) noexcept { change (thresholdDb, decibels); }
    void setRatio (float newRatio) noexcept { change (ratio, newRatio); }
    void setAttack (float milliseconds) noexcept { change (attackMs, milliseconds); }
    void setRelease (float milliseconds) noexcept { change (releaseMs, milliseconds); }

    /** Acts on the compressed signal only. */
    void setMakeup (float decibels) noexcept { makeupDb.set (decibels); }

    /** 0 is dry, 1 is the compressed signal alone. */
    void setMix (float wetShare) noexcept { mix.set (wetShare); }

    /** With neither mix nor make-up the compressor does not run. */
    bool isIdle() const noexcept;

    void process (juce::AudioBuffer<float>& buffer) noexcept;

private:
    void change (Setting& setting, float value) noexcept;
    void applySettings() noexcept;
    void compress (juce::AudioBuffer<float>& buffer) noexcept;

    double sampleRate = SampleRate::standard;
    juce::dsp::Compressor<float> compressor;
    SilenceGate gate;
    Setting thresholdDb { -60.0f, 0.0f, -24.0f };
    Setting ratio { 1.0f, 20.0f, 4.0f };
    Setting attackMs { 0.1f, 200.0f, 10.0f };
    Setting releaseMs { 10.0f, 2000.0f, 120.0f };
    Setting makeupDb { -12.0f, 24.0f, 0.0f };
    Setting mix { 0.0f, 1.0f, 0.0f };
};

} // namespace Orvane
