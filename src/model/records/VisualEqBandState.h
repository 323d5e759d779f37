#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <algorithm>
#include <array>

namespace Orvane
{

inline constexpr int maxVisualEqBands = 7;

struct VisualEqBandState;

/** The bands of one visual EQ. A count of the slots in use travels beside them. */
using VisualEqBandSlots = std::array<VisualEqBandState, maxVisualEqBands>;

/** One band of a visual EQ; EqBandModel gives it its meaning. */
struct VisualEqBandState
{
    /** The values of filterType. Any other acts as a bell. */
    enum FilterType
    {
        bell,
        lowShelf,
        highShelf,
        lowCut,
        highCut,
        notch
    };

    static constexpr int numFilterTypes = notch + 1;

    float freq = 1000.0f; /**< Hz */
    float gain = 0.0f;    /**< dB */
    float q = 1.0f;
    bool enabled = true;
    int filterType = bell;

    /** A "VisualEqBands" tree of the slots in use. */
    static juce::ValueTree toBandsTree (const VisualEqBandSlots& bands, int count);

    /** Fills as many slots as the tree has bands and leaves the rest alone. False when it has none. */
    static bool fromBandsTree (const juce::ValueTree& tree, VisualEqBandSlots& bands, int& count);

    static constexpr int limitCount (int count) noexcept { return std::clamp (count, 0, maxVisualEqBands); }

    bool operator== (const VisualEqBandState&) const = default;
};

} // namespace Orvane
