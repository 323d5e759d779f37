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

    /** An item of the box's menu is as wide as the box, or wider up to widestMenuItem for its text, and never wider
        than the screen: a longer text ends in an ellipsis.
    */
    static constexpr auto widestMenuItem = 400;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator, int standardItemHeight,
                                               int& idealWidth, int& idealHeight,
                                               const juce::PopupMenu::Options& options) override;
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
