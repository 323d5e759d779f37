/*
 * Runs a buffer through a chain of effects in place, inside a silence gate that calls
 * applyEffects() on the pieces it lets through. Most JUCE processors are prepared for two channels
 * and reached through applyInStereo(), while the reverb works on a copy behind a second gate of
 * its own. Both paths borrow the same scratch buffer, one after the other, so neither may expect
 * its contents to last. prepare() must come before process(), as it sizes that buffer.
 */
#include "engine/dsp/EffectsRack.h"

#include "engine/dsp/Bus.h"

namespace Orvane
{
namespace
{

/** A shorter silence may be the gap between two echoes. */
constexpr auto longestGapSeconds = FeedbackDelay::longestSeconds + 0.1;

/** -86 dB. The reverb never falls silent by itself: its rounding errors go on circling, somewhat below this. */
constexpr auto reverbNoiseFloor = 5.0e-5f;

// The mix starts at 0 to agree with the levels, which also start at 0; the mix setters later
// change both together.
template <typename Effect>
void setUpSweep (Effect& effect, float rate, float depth, float feedback)
{
    effect.setRate (rate);
    effect.setDepth (depth);
    effect.setFeedback (feedback);
    effect.setMix (0.0f);
}

} // namespace

EffectsRack::EffectsRack()
{
    setUpSweep (chorus, chorusRate, 0.5f, 0.0f);
    chorus.setCentreDelay (7.0f);

    setUpSweep (phaser, phaserRate, 0.65f, 0.25f);
    phaser.setCentreFrequency (1300.0f);

    setUpSweep (flanger, flangerRate, 0.85f, 0.65f);
    flanger.setCentreDelay (2.0f);

    applyReverbSettings();
    limiter.setRelease (50.0f);
}

void EffectsRack::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    const juce::dsp::ProcessSpec stereoSpec { sampleRate, spec.maximumBlockSize, maxBusChannels };

    chorus.prepare (stereoSpec);
    phaser.prepare (stereoSpec);
    flanger.prepare (stereoSpec);
    delay.prepare (stereoSpec);
    reverb.setSampleRate (sampleRate);
    limiter.prepare (stereoSpec);
    // Mono partners and reverb copies are written here without a check of length, so a processed
    // buffer must not exceed the prepared block size.
    scratch.setSize (maxBusChannels, static_cast<int> (spec.maximumBlockSize));

    gate.prepare (sampleRate, longestGapSeconds);
    gate.wake();
    reverbGate.prepare (sampleRate, longestGapSeconds, reverbNoiseFloor);
    reverbGate.wake();
}

void EffectsRack::reset() noexcept
{
    // The sweeps have a function of their own because they are also reset when the rack falls
    // asleep, whereas the delay, reverb and limiter are not.
    resetSweeps();
    delay.reset();
    reverb.reset();
    limiter.reset();
}

void EffectsRack::resetSweeps() noexcept
{
    chorus.reset();
    phaser.reset();
    flanger.reset();
}

void EffectsRack::process (juce::AudioBuffer<float>& buffer) noexcept
{
    // If the sweeps only paused, the next note's sound would hang on the instant at which the last tail died away.
    const auto onSleep = [this] { resetSweeps(); };
    const auto processPiece = [this] (auto& piece) { applyEffects (piece); };
    gate.process (buffer, processPiece, onSleep);
}

void EffectsRack::applyEffects (juce::AudioBuffer<float>& buffer) noexcept
{
    if (saturationLevel.isOn())
        applySaturation (buffer);

    if (chorusLevel.isOn())
        applyInStereo (chorus, buffer);

    if (phaserLevel.isOn())
        applyInStereo (phaser, buffer);

    if (flangerLevel.isOn())
        applyInStereo (flanger, buffer);

    // The delay stores none of these settings, so they are passed anew for each piece.
    if (delayLevel.isOn())
        delay.process (buffer, delayTime, delayFeedback, delayLevel.amount);

    if (reverbLevel.isOn())
        applyReverb (buffer);

    if (isLimiterOn())
        applyInStereo (limiter, buffer);
}

// JUCE's processors insist on the channels they were prepared for, so a mono buffer gets a silent partner.
template <typename Effect>
void EffectsRack::applyInStereo (Effect& effect, juce::AudioBuffer<float>& buffer) noexcept
{
    const auto isMono = buffer.getNumChannels() == 1;

    // The partner must be cleared each time, since the previous effect has left its output or a
    // reverb copy in it.
    if (isMono)
        scratch.clear (0, 0, buffer.getNumSamples());

    // For a mono buffer the second pointer leads to scratch, so what the effect writes to the
    // right channel is dropped.
    float* channels[] { buffer.getWritePointer (0), isMono ? scratch.getWritePointer (0) : buffer.getWritePointer (1) };
    juce::dsp::AudioBlock<float> block (channels, maxBusChannels, static_cast<size_t> (buffer.getNumSamples()));
    effect.process (juce::dsp::ProcessContextReplacing<float> (block));
}

void EffectsRack::applyReverb (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numChannels = std::min (buffer.getNumChannels(), maxBusChannels);
    const auto numSamples = buffer.getNumSamples();
    auto wet = getPiece (scratch, numChannels, 0, numSamples);

    // The reverb is set to give its wet signal alone, so it runs on a copy and the buffer keeps
    // the dry signal for blend().
    for (int channel = 0; channel < numChannels; ++channel)
        wet.copyFrom (channel, 0, buffer, channel, 0, numSamples);

    // The remaining noise that circles below the floor is wiped out once the gate sleeps, so the
    // next sound meets an empty reverb.
    const auto onSleep = [this] { reverb.reset(); };
    const auto processPiece = [this] (auto& piece) { reverberate (reverb, piece); };
    reverbGate.process (wet, processPiece, onSleep);
    blend (buffer, wet, reverbLevel.amount);
}

void EffectsRack::applySaturation (juce::AudioBuffer<float>& buffer) const noexcept
{
    // An amount of 0.5 gives a drive of 3, so a sample of 0.2 becomes 0.6 and leaves the curve as
    // 0.6 - 0.072 = 0.528.
    const auto drive = saturationLevel.amount * 4.0f + 1.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (auto& sample : samplesOf (buffer, channel))
            sample = saturate (drive * sample);
}

float EffectsRack::saturate (float x) noexcept
{
    return std::abs (x) > 1.0f ? std::copysign (1.0f, x) : x - x * x * x / 3.0f;
}

} // namespace Orvane
