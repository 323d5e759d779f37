#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Orvane
{

/** What is known about one demo MIDI file, apart from its events. */
struct DemoMidi
{
    juce::Uuid id; /**< Also names the stored file. */
    juce::String name;
    juce::String originalPath; /**< The file it was imported from, perhaps on another machine. */

    static juce::ValueTree toValueTree (const DemoMidi& demo);

    /** A missing id gives the null id. */
    static DemoMidi fromValueTree (const juce::ValueTree& tree);

    /** The name, else that of the imported file, else "MIDI". */
    static juce::String getDisplayName (const DemoMidi& demo);
};

} // namespace Orvane
