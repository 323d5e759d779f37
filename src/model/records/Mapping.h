#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Orvane
{

/** One key and velocity zone. The audio thread may make and copy these, so a new one draws no random id. */
struct Mapping
{
    juce::Uuid sampleId = juce::Uuid::null();
    int rootNote = 60; /**< Where the sample plays unshifted. */
    int lowNote = 0;
    int highNote = 127;
    int lowVelocity = 0;
    int highVelocity = 127;
    float tuneCents = 0.0f;
    float volume = 1.0f; /**< Linear gain. */
    float pan = 0.0f;
    bool oneShot = true;
    juce::int64 loopStart = 0; /**< In samples, as is loopEnd. */
    juce::int64 loopEnd = 0;

    static juce::ValueTree toValueTree (const Mapping& zone, const juce::String& treeType = "Mapping");

    /** A missing key gives its default. Nothing is validated, not even the tree's type. */
    static Mapping fromValueTree (const juce::ValueTree& tree);

    bool operator== (const Mapping&) const = default;
};

} // namespace Orvane
