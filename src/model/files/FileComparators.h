#pragma once

#include <juce_core/juce_core.h>

namespace Orvane
{

/** For juce::Array::sort: by file name, ignoring case. */
struct FileNameComparator
{
    static int compareElements (const juce::File& a, const juce::File& b)
    {
        return a.getFileName().compareIgnoreCase (b.getFileName());
    }
};

/** For juce::Array::sort: by file name without extension, ignoring case. */
struct FileBaseNameComparator
{
    static int compareElements (const juce::File& a, const juce::File& b)
    {
        return a.getFileNameWithoutExtension().compareIgnoreCase (b.getFileNameWithoutExtension());
    }
};

} // namespace Orvane
