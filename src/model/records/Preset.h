#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Orvane
{

/** One stored sound. Any of its trees may be invalid. Copies of a preset share them; the converters copy them deeply.
 */
struct Preset
{
    juce::String name;
    juce::String author;
    juce::String category;
    juce::ValueTree parameters;
    juce::ValueTree mappings;
    juce::ValueTree samples;
    juce::ValueTree visualEqBands;
    juce::Time created;

    static juce::ValueTree toValueTree (const Preset& preset);

    /** Older presets are known by position: without "Parameters" the first child stands in for it, and without
        "Mappings" the second, whatever their types.
    */
    static Preset fromValueTree (const juce::ValueTree& tree);
};

} // namespace Orvane
