/*
 * Compresses a buffer in place and mixes the result with the untouched signal. The setters for
 * threshold, ratio and times pass through change(), which hands new values to the JUCE compressor,
 * while make-up and mix are read directly as each piece is processed. process() sends the buffer
 * through a silence gate, which calls compress() on the pieces.
 */
#include "engine/dsp/CompressorStage.h"

#include "engine/dsp/Bus.h"

namespace Orvane
{

void CompressorStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    // By then even the slowest release has let the envelope fall by 160 dB.
    constexpr auto fullReleaseSeconds = 6.0;

    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    compressor.prepare ({ sampleRate, spec.maximumBlockSize, maxBusChannels });
    gate.prepare (sampleRate, fullReleaseSeconds);
    // The attack and release times become coefficients at the sample rate, so they are applied
    // again after it is set.
    applySettings();
}

void CompressorStage::reset() noexcept
{
    compressor.reset();
    gate.reset();
}

bool CompressorStage::isIdle() const noexcept
{
    return mix <= 0.001f && std::abs (makeupDb) <= 0.001f;
}

void CompressorStage::process (juce::AudioBuffer<float>& buffer) noexcept
{
    if (! isIdle())
        gate.process (buffer, [this] (auto& piece) { compress (piece); });
}

void CompressorStage::compress (juce::AudioBuffer<float>& buffer) noexcept
{
    // Make-up sits on the wet path alone: a mix of 0.5 with 6 dB gives a wet gain of about 1.0
    // beside a dry gain of 0.5.
    const auto wetGain = juce::Decibels::decibelsToGain<float> (makeupDb) * mix;
    const auto dryGain = 1.0f - mix;

    // Each channel has its own envelope, so a loud left channel does not turn down the right one.
    for (int channel = 0; channel < std::min (buffer.getNumChannels(), maxBusChannels); ++channel)
        for (auto& sample : samplesOf (buffer, channel))
            sample = compressor.processSample (channel, sample) * wetGain + sample * dryGain;
}

void CompressorStage::change (Setting& setting, float value) noexcept
{
    if (setting.set (value))
        applySettings();
}

void CompressorStage::applySettings() noexcept
{
    compressor.setThreshold (thresholdDb);
    compressor.setRatio (ratio);
    compressor.setAttack (attackMs);
    compressor.setRelease (releaseMs);
}

} // namespace Orvane
