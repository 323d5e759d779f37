#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Orvane
{

/** What is known about one sample of the pool, apart from its audio. */
struct Sample
{
    juce::Uuid id; /**< Also names the sample's files. */
    juce::String name;
    juce::String originalPath; /**< The file it was imported from, perhaps on another machine. */
    juce::String embeddedPath;
    double sampleRate = 44100.0;
    int numChannels = 1;
    juce::int64 length = 0; /**< Samples per channel. */
    float defaultTune = 0.0f;
    bool isVocal = false; /**< Plays on the vocal bus. */

    static juce::ValueTree toValueTree (const Sample& sample);

    /** A missing key gives its default, a missing id the null id. Nothing is validated. */
    static Sample fromValueTree (const juce::ValueTree& tree);

    /** The name, unless it is only an id and the imported file has a better one. Never empty. */
    static juce::String getDisplayName (const Sample& sample);

    /** True for exactly 32 hexadecimal digits. */
    static bool isBareIdText (const juce::String& text);
};

} // namespace Orvane
