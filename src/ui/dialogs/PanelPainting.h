#pragma once

#include "model/layout/PopupThemes.h"

#include <juce_graphics/juce_graphics.h>

/** The surfaces that the popup dialogs are painted from. An empty area paints nothing. */
namespace Orvane::PanelPainting
{

/** The theme's corner radius, made safe to draw with. */
float getCorner (const PopupTheme& theme);

/** The background, the border, the title bar and the line below it. */
void paintPanel (juce::Graphics&, juce::Rectangle<int> bounds, int titleBarHeight, const PopupTheme& theme);

/** What a list or a text lies on. */
void paintCard (juce::Graphics&, juce::Rectangle<int> card, const PopupTheme& theme);

/** The line along the top of a row of buttons. */
void paintFooterLine (juce::Graphics&, juce::Rectangle<int> footer, juce::Colour border);

/** A list row that shows a name and nothing else. */
void paintNameRow (juce::Graphics&, juce::Rectangle<int> row, const juce::String& name, bool isSelected,
                   const PanelPopupTheme& theme);

/** A filled rounded rectangle with an outline half a pixel inside its edge. */
void paintOutlinedBox (juce::Graphics&, juce::Rectangle<float> box, float corner, juce::Colour fill,
                       juce::Colour outline, float thickness = 1.0f);

} // namespace Orvane::PanelPainting
