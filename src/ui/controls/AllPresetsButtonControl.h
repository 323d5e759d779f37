#pragma once

#include "ui/controls/SkinnedButton.h"

namespace Orvane
{

/** The push button that opens a list: of all presets, expansions, demo MIDI files or FX presets. */
class AllPresetsButtonControl : public SkinnedButton
{
public:
    AllPresetsButtonControl();

    static juce::String getLabelFor (const Widget& widget);

    void configure (const juce::Image& image, const Widget& widget);
};

} // namespace Orvane
