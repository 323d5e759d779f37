#pragma once

#include <juce_core/juce_core.h>

/** The scramble of both containers: each payload byte XORed with a repeating 32-byte key, the build setting
    ORVANE_SCRAMBLE_KEY. An offset says where in its payload a piece starts. Any thread.
*/
namespace Orvane::PayloadScramble
{

/** Scrambles or unscrambles in place. */
void apply (void* data, size_t numBytes, size_t offset = 0) noexcept;

[[nodiscard]] bool write (juce::OutputStream& stream, const void* data, size_t numBytes, size_t offset = 0);

/** Takes the rest of a stream, which has to be 1 to maxBytes long, as a payload. A failure leaves the block alone. */
[[nodiscard]] bool readRest (juce::InputStream& stream, juce::int64 maxBytes, juce::MemoryBlock& payload);

} // namespace Orvane::PayloadScramble
