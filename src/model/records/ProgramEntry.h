#pragma once

#include <juce_core/juce_core.h>

namespace Orvane
{

/** One row of the program list. */
struct ProgramEntry
{
    static constexpr int packPresetIndex = -1;
    static constexpr int userPresetIndex = -2;

    juce::File presetFile;
    juce::File sourceFolder;     /**< The bundle's root, the user presets folder or the pack's folder. */
    int index = packPresetIndex; /**< The position among the bundle's presets, or one of the two marks above. */

    juce::String getName() const { return presetFile.getFileNameWithoutExtension(); }

    bool isBundlePreset() const noexcept { return index >= 0; }
    bool isPackPreset() const noexcept { return index == packPresetIndex; }
    bool isUserPreset() const noexcept { return index == userPresetIndex; }
};

/** The program list as the FX presets dialog shows it: the three lists run in step. */
struct FxPresetsListSnapshot
{
    juce::StringArray names;
    juce::Array<int> programIndices;
    juce::Array<bool> isUserPreset;
    int currentIndex = -1;
};

} // namespace Orvane
