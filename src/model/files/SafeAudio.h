#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <optional>

/** The one way in for WAV, AIFF and FLAC files.

    JUCE's readers believe the length in a header and make up silence for what is missing. Any thread.
*/
namespace Orvane::SafeAudio
{

inline constexpr unsigned maxChannels = 64;

/** Over all channels: that is 2 GiB of floats. */
inline constexpr juce::int64 maxNumValues = 512 * 1024 * 1024;

/** Room for that many values of 32 bits, and for all else that a file may hold. A longer file is not read. */
inline constexpr juce::int64 maxFileBytes = 4 * maxNumValues + 1024 * 1024 * 1024;

struct DecodedAudio
{
    juce::AudioBuffer<float> buffer;
    double sampleRate = 0.0;
};

/** The whole file, with absurd values as 0. Nothing when it is no regular file, or unreadable, empty, cut short or
    too large.
*/
std::optional<DecodedAudio> read (const juce::AudioFormatManager& formats, const juce::File& file);

bool isUsableSampleRate (double sampleRate) noexcept;

/** Absurd is what is not finite, or so far above full scale (120 dB) that mixing and filtering could make it so. */
inline float zeroIfAbsurd (float value) noexcept
{
    return std::abs (value) <= 1.0e6f ? value : 0.0f;
}

void zeroAbsurdValues (juce::AudioBuffer<float>& buffer) noexcept;

} // namespace Orvane::SafeAudio
