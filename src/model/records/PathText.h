#pragma once

#include <juce_core/juce_core.h>

/** Takes apart a stored path. Unlike with juce::File it may be relative, or come from a system with the other slash. */
namespace Orvane::PathText
{

inline juce::String getFileName (const juce::String& path)
{
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

inline juce::String getFileNameWithoutExtension (const juce::String& path)
{
    const auto name = getFileName (path);
    const auto dot = name.lastIndexOfChar ('.');
    return dot > 0 ? name.substring (0, dot) : name;
}

} // namespace Orvane::PathText
