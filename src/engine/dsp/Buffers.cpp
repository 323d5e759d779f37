/*
 * Tests buffers for silence, scales stereo width, crossfades, reverberates and mixes down, in
 * plain functions that keep no state of their own.
 */
#include "engine/dsp/Buffers.h"

namespace Orvane
{

bool isSilent (const juce::AudioBuffer<float>& buffer, float floor) noexcept
{
    // An empty buffer has to leave here, because the next line reads the first sample of channel
    // 0.
    if (buffer.hasBeenCleared() || buffer.getNumSamples() == 0 || buffer.getNumChannels() == 0)
        return true;

    return std::abs (buffer.getSample (0, 0)) <= floor && buffer.getMagnitude (0, buffer.getNumSamples()) <= floor;
}

void scaleSideSignal (juce::AudioBuffer<float>& buffer, float gain) noexcept
{
    // This check comes before the write pointers are fetched, since fetching one marks a cleared
    // JUCE buffer as no longer clear.
    if (buffer.getNumChannels() < 2 || buffer.hasBeenCleared())
        return;

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto mid = (left[i] + right[i]) * 0.5f;
        // With left 1.0, right 0.5 and a gain of 2, mid is 0.75 and side 0.5, which gives 1.25 and
        // 0.25. A gain of 0 leaves mid in both channels.
        const auto side = (left[i] - right[i]) * 0.5f * gain;
        left[i] = mid + side;
        right[i] = mid - side;
    }
}

void blend (juce::AudioBuffer<float>& dry, const juce::AudioBuffer<float>& wet, float wetShare) noexcept
{
    for (int channel = 0; channel < std::min (dry.getNumChannels(), wet.getNumChannels()); ++channel)
    {
        dry.applyGain (channel, 0, dry.getNumSamples(), 1.0f - wetShare);
        // The length is that of the dry buffer, so the wet one must hold at least as many samples.
        dry.addFrom (channel, 0, wet, channel, 0, dry.getNumSamples(), wetShare);
    }
}

void reverberate (juce::Reverb& reverb, juce::AudioBuffer<float>& buffer) noexcept
{
    if (buffer.getNumChannels() == 1)
        reverb.processMono (buffer.getWritePointer (0), buffer.getNumSamples());
    else if (buffer.getNumChannels() == 2)
        reverb.processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), buffer.getNumSamples());
}

void mixToMono (const juce::AudioBuffer<float>& buffer, int start, int count, float* destination) noexcept
{
    // The channels are added to what is already there, so the destination must start from zero.
    juce::FloatVectorOperations::clear (destination, count);

    if (buffer.hasBeenCleared())
        return;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        juce::FloatVectorOperations::addWithMultiply (destination, buffer.getReadPointer (channel, start),
                                                      1.0f / static_cast<float> (buffer.getNumChannels()), count);
}

} // namespace Orvane
