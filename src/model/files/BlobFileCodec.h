#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Reads and writes the blob container: "ORVB", a version byte, then at least one scrambled byte.
    The writers refuse empty input and create the file's folder. Any thread.
*/
namespace Orvane::BlobFileCodec
{

/** A longer payload is neither written nor read. Only regular files are read. */
inline constexpr juce::int64 maxPayloadBytes = 256 * 1024 * 1024;

[[nodiscard]] bool writeBytes (const void* data, size_t numBytes, const juce::File& file);
[[nodiscard]] bool writeText (const juce::String& text, const juce::File& file);
[[nodiscard]] bool writeXml (const juce::XmlElement& xml, const juce::File& file);

/** A failure leaves the block as it was. */
[[nodiscard]] bool readBytes (const juce::File& file, juce::MemoryBlock& payload);

/** Empty when the file is no valid blob. */
juce::String readText (const juce::File& file);

/** Null when the file is no valid blob or SafeXml refuses its text. */
std::unique_ptr<juce::XmlElement> readXml (const juce::File& file);

/** Looks at the first four bytes only. */
bool isBlobFile (const juce::File& file);

} // namespace Orvane::BlobFileCodec
