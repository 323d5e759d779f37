#pragma once

#include "model/layout/Widget.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** Draws one combo box of a layout, text included, in the colours that the box carries. */
class WidgetComboLookAndFeel : public juce::LookAndFeel_V4
{
public:
    float borderWidth = 1.5f;
    bool centredText = true;
    bool showDropdownArrow = true;

    /** Gives both the widget's look, and the box this look-and-feel, which it must give up before that dies. */
    static void applyComboStyle (juce::ComboBox& box, WidgetComboLookAndFeel& lookAndFeel, const Widget& widget);

    /** The part of the style that the preset selector shares. */
    static void applyColours (juce::ComboBox& box, juce::Colour background, juce::Colour border, juce::Colour text);

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isDown, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override {}
    void drawLabel (juce::Graphics&, juce::Label& label) override { label.setOpaque (false); }

private:
    int getArrowWidth (int height) const noexcept;
    juce::Justification getJustification() const noexcept;
};

} // namespace Orvane
