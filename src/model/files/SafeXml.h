#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The one way in for XML from outside: bundles, presets, manifests, projects and host state.

    JUCE's parser recurses once per element and per entity and believes the size that a binary attribute
    claims. So a text is refused before the parser sees it when it nests deeper than maxDepth, has a
    document type or a binary attribute, or is too malformed to tell. Any thread.
*/
namespace Orvane::SafeXml
{

inline constexpr int maxDepth = 64;

/** Only a regular file of at most this size is read. */
inline constexpr juce::int64 maxFileBytes = 256 * 1024 * 1024;

/** Null when the text is refused or is no XML. */
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);
std::unique_ptr<juce::XmlElement> parse (const juce::File& file);

/** The file's XML as a tree; an invalid tree when it cannot be read. */
juce::ValueTree readTree (const juce::File& file);

} // namespace Orvane::SafeXml
