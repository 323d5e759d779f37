#pragma once

#include "model/records/Sample.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>

/** Reads and writes the sample container: a 59-byte header, then the scrambled audio, channel after channel.

    All is little-endian. The header holds "ORVZ", the mode (1 byte), the sample rate (a double), the channel
    count (2 bytes), the length (8 bytes) and the id's text (36 bytes, zero-filled). Any thread.
*/
namespace Orvane::SampleFileCodec
{

inline constexpr auto fileExtension = ".osmp";
inline constexpr size_t headerSize = 59;

inline constexpr int maxChannels = 64;
inline constexpr juce::int64 maxLength = 691'200'000;
inline constexpr juce::int64 maxPayloadBytes = 256 * 1024 * 1024;

/** Room for a compressed payload of audio that does not compress. A longer file is not read. */
inline constexpr juce::int64 maxFileBytes = static_cast<juce::int64> (headerSize) + 2 * maxPayloadBytes;

enum class Mode : juce::uint8
{
    float32 = 1,
    compressedInt16 = 2 /**< A gzip stream; 32767 is full scale. */
};

/** Gives the record the file's id, name, rate and size, and the buffer its audio, with absurd values as 0.
    A failure changes neither. Only a regular file of at most maxFileBytes is read.
*/
[[nodiscard]] bool readSampleFile (const juce::File& file, Sample& info,
                                   std::unique_ptr<juce::AudioBuffer<float>>& buffer);

/** Fills the record likewise from the header alone. Here the null id is a failure. */
[[nodiscard]] bool readSampleHeader (const juce::File& file, Sample& info);

/** Writes floats, creating the file's folder. The record has to describe the buffer. */
[[nodiscard]] bool writeSampleFile (const Sample& info, const juce::AudioBuffer<float>& buffer, const juce::File& file);

/** Writes a payload that is already encoded. Checks nothing and creates no folder. */
[[nodiscard]] bool writeEncodedSampleFile (const Sample& info, int numChannels, juce::int64 numSamples, Mode mode,
                                           const juce::MemoryBlock& payload, const juce::File& file);

/** Whether the record is within the format's limits and describes audio of this size. */
bool isValidSampleLayout (const Sample& info, int numChannels, juce::int64 numSamples) noexcept;

bool hasSampleFileExtension (const juce::File& file);

/** Takes id, rate and size from the start of a file, if that is a valid header of the expected mode. */
[[nodiscard]] bool parseHeader (const void* data, size_t numBytes, Mode expectedMode, Sample& info);

/** Inflates an unscrambled payload; null unless it holds exactly the audio that the record describes. */
std::unique_ptr<juce::AudioBuffer<float>> decodeCompressedPayload (const juce::MemoryBlock& payload,
                                                                   const Sample& info);

/** Scrambles or unscrambles in place. For a piece of a payload, the offset says where in it the piece starts. */
void scramblePayload (void* data, size_t numBytes, size_t offset = 0) noexcept;

} // namespace Orvane::SampleFileCodec
