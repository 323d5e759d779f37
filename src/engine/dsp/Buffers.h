#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace Orvane
{

inline std::span<float> samplesOf (juce::AudioBuffer<float>& buffer, int channel) noexcept
{
    return { buffer.getWritePointer (channel), static_cast<size_t> (buffer.getNumSamples()) };
}

/** A part of a buffer's first channels. It shares the buffer's memory, and allocates none. */
inline juce::AudioBuffer<float> getPiece (juce::AudioBuffer<float>& buffer, int numChannels, int start,
                                          int length) noexcept
{
    return { buffer.getArrayOfWritePointers(), numChannels, start, length };
}

/** True when no sample is further from zero than the floor. Sound is mostly recognised by its first sample. */
bool isSilent (const juce::AudioBuffer<float>& buffer, float floor = 0.0f) noexcept;

/** Multiplies the difference between the first two channels by a gain. A mono buffer is left alone. */
void scaleSideSignal (juce::AudioBuffer<float>& buffer, float gain) noexcept;

/** Crossfades the dry buffer towards the wet one, in the channels that both have. A share of 1 is fully wet. */
void blend (juce::AudioBuffer<float>& dry, const juce::AudioBuffer<float>& wet, float wetShare) noexcept;

/** Runs a mono or a stereo buffer through the reverb, and leaves any other alone. */
void reverberate (juce::Reverb& reverb, juce::AudioBuffer<float>& buffer) noexcept;

/** Writes the average of all channels. */
void mixToMono (const juce::AudioBuffer<float>& buffer, int start, int count, float* destination) noexcept;

} // namespace Orvane
