/*
 * Filters each bus through a high-pass and then a low-pass, in place. The settings are common to
 * both buses, and applySettings() copies them into every filter, but each bus has its own filter
 * memory and silence gate, so the sound of one does not leak into the other. process() picks the
 * bus, decides which filters are needed and lets the gate run them.
 */
#include "engine/dsp/FilterSection.h"

#include "engine/dsp/Biquad.h"
#include "engine/dsp/SampleRate.h"

namespace Orvane
{
namespace
{

/** Two periods of the lowest cutoff: an output that stays quiet for so long is not just crossing zero. */
constexpr auto ringOutSeconds = 0.1;

// The filter remembers its state per channel, so the channels can be interleaved. Channels past
// the second are left as they are.
void runFilter (juce::dsp::StateVariableTPTFilter<float>& filter, juce::AudioBuffer<float>& buffer) noexcept
{
    const auto* channels = buffer.getArrayOfWritePointers();
    const auto numChannels = std::min (buffer.getNumChannels(), maxBusChannels);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        for (int channel = 0; channel < numChannels; ++channel)
            channels[channel][i] = filter.processSample (channel, channels[channel][i]);

    // Tiny leftovers in the state are set to zero after each piece, so that a fading tail does not
    // go on as slow denormal numbers.
    filter.snapToZero();
}

} // namespace

FilterSection::FilterSection()
{
    for (auto& filters : buses)
    {
        filters.highPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
        filters.lowPass.setType (juce::dsp::StateVariableTPTFilterType::lowpass);
    }
}

void FilterSection::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);

    for (auto& filters : buses)
    {
        // The list holds pointers, because a list of the filters themselves would prepare copies.
        for (auto* filter : { &filters.highPass, &filters.lowPass })
            filter->prepare ({ sampleRate, spec.maximumBlockSize, maxBusChannels });

        filters.gate.prepare (sampleRate, ringOutSeconds);
    }

    // The cutoff limit depends on the sample rate, so the filters are tuned again whenever the
    // rate may have changed.
    applySettings();
}

void FilterSection::reset() noexcept
{
    for (auto& filters : buses)
    {
        filters.highPass.reset();
        filters.lowPass.reset();
        filters.gate.reset();
    }
}

void FilterSection::setLowPassFrequency (float hertz) noexcept
{
    if (lowPassFrequency.set (hertz))
        applySettings();
}

void FilterSection::setHighPassFrequency (float hertz) noexcept
{
    if (highPassFrequency.set (hertz))
        applySettings();
}

void FilterSection::setResonance (float amount) noexcept
{
    if (resonance.set (amount))
        applySettings();
}

void FilterSection::applySettings() noexcept
{
    const auto tune = [this] (auto& filter, float cutoff)
    {
        filter.setCutoffFrequency (static_cast<float> (belowNyquist (cutoff, sampleRate)));
        // An amount of 0 gives 0.707, the flat response without a peak, and 1 gives 9.707.
        filter.setResonance (resonance * 9.0f + 0.707f);
    };

    for (auto& filters : buses)
    {
        tune (filters.highPass, highPassFrequency);
        tune (filters.lowPass, lowPassFrequency);
    }
}

void FilterSection::process (juce::AudioBuffer<float>& buffer, Bus bus) noexcept
{
    const auto isHighPassOn = highPassFrequency > 25.0f;
    // Resonance above 0.01 keeps the low-pass running even when it is open, since its peak still
    // colours the sound. The high-pass depends on its cutoff alone, and rests at the default of 20
    // Hz.
    const auto isLowPassOn = lowPassFrequency < static_cast<float> (sampleRate) * 0.49f - 500.0f || resonance > 0.01f;
    auto& filters = buses[bus];

    const auto runFilters = [&] (juce::AudioBuffer<float>& piece)
    {
        if (isHighPassOn)
            runFilter (filters.highPass, piece);

        if (isLowPassOn)
            runFilter (filters.lowPass, piece);
    };

    // With both filters off the gate is not called either, and the filter states stay as they
    // were.
    if (isHighPassOn || isLowPassOn)
        filters.gate.process (buffer, runFilters);
}

} // namespace Orvane
