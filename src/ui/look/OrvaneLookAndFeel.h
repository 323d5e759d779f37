/*
 * Declares a look-and-feel that replaces the drawing of some controls and leaves the rest to
 * LookAndFeel_V4, which still picks up the colours set by the constructor. JUCE does not take
 * ownership of it, so it has to outlive its use by components.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** Colours and draws JUCE's standard controls in the palette's dark grey and gold. */
class OrvaneLookAndFeel : public juce::LookAndFeel_V4
{
public:
    OrvaneLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& colour, bool isHighlighted,
                               bool isDown) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isDown, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;
    // The positions are pixel coordinates along the slider, not proportions.
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                           float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    // The proportion runs from 0 to 1, and the angles are in radians, clockwise from the top.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float proportion, float startAngle,
                           float endAngle, juce::Slider&) override;
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isHighlighted, bool isDown) override;
};

/** The font of tab buttons. */
juce::Font tabButtonFont();

} // namespace Orvane
