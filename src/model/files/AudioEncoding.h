#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

/** The one way to write WAV, AIFF and FLAC files, with what the JUCE at hand offers for it. Any thread. */
namespace Orvane::AudioEncoding
{

/** The whole buffer as a file of the format, in memory, with as many channels as the buffer has. Nothing when the
    format cannot hold audio of that rate, channel count or bit depth. */
std::optional<juce::MemoryBlock> encode (juce::AudioFormat& format, const juce::AudioBuffer<float>& audio,
                                         double sampleRate, int bitsPerSample);

} // namespace Orvane::AudioEncoding
