#pragma once

#include "model/records/DefaultColours.h"

#include <juce_graphics/juce_graphics.h>

namespace Orvane
{

/** What the looks of all popups have in common. Sizes are in pixels, as a layout gave them: unchecked. */
struct PopupTheme
{
    juce::Colour bg { DefaultColours::panel };
    juce::Colour border = DefaultColours::withAlpha (DefaultColours::border, 0.5f);
    juce::Colour titleBar = DefaultColours::withAlpha (DefaultColours::background, 0.65f);
    juce::Colour titleText { DefaultColours::dimText };
    juce::Colour listCard = DefaultColours::withAlpha (DefaultColours::background, 0.55f);
    juce::Colour highlight = DefaultColours::withAlpha (DefaultColours::gold, 0.35f);
    juce::Colour accent { DefaultColours::text };
    int width = 460;
    float corner = 0.0f;
    float borderW = 0.0f;
    int rows = 8;

    bool operator== (const PopupTheme&) const = default;
};

/** The look of the all-presets popup. */
struct PresetsPopupTheme : PopupTheme
{
    juce::Colour presetText { DefaultColours::dimText };
    int galleryH = 118;
    int tileSize = 90;

    bool operator== (const PresetsPopupTheme&) const = default;
};

/** The look of the other popups. */
struct PanelPopupTheme : PopupTheme
{
    juce::Colour itemText { DefaultColours::dimText };

    bool operator== (const PanelPopupTheme&) const = default;
};

} // namespace Orvane
