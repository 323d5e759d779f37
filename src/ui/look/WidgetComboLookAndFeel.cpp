/*
 * Draws a combo box in the style that a layout widget asks for. applyComboStyle copies the border
 * width, the alignment and the arrow setting into the look-and-feel, attaches it to the box and
 * then sets the box's colours. Those three settings belong to the look-and-feel and not to the
 * box, so boxes with different styles need an instance each. drawComboBox paints the body, arrow
 * and text in one go, while the label that JUCE requires only holds the text.
 */
#include "ui/look/WidgetComboLookAndFeel.h"

#include "ui/look/ComboBoxDrawing.h"
#include "ui/look/Fonts.h"
#include "ui/look/Palette.h"

namespace Orvane
{
namespace
{

/** Holds a combo box's text without showing it: the look-and-feel draws that with the box. */
class SilentComboLabel final : public juce::Label
{
public:
    void paint (juce::Graphics&) override {}
};

} // namespace

void WidgetComboLookAndFeel::applyComboStyle (juce::ComboBox& box, WidgetComboLookAndFeel& lookAndFeel,
                                              const Widget& widget)
{
    // The settings come before setLookAndFeel, because that call makes the box create its label
    // and place it, which already reads the alignment and the arrow setting.
    lookAndFeel.borderWidth = widget.comboBorderWidth;
    lookAndFeel.centredText = widget.comboCentredText;
    lookAndFeel.showDropdownArrow = widget.comboShowDropdownArrow;

    box.setLookAndFeel (&lookAndFeel);
    // applyColours does not touch the arrow, so it is given the text's colour here.
    box.setColour (juce::ComboBox::arrowColourId, widget.comboTextColour);
    applyColours (box, widget.colour, widget.comboBorderColour, widget.comboTextColour);
}

void WidgetComboLookAndFeel::applyColours (juce::ComboBox& box, juce::Colour background, juce::Colour border,
                                           juce::Colour text)
{
    box.setColour (juce::ComboBox::backgroundColourId, background);
    box.setColour (juce::ComboBox::outlineColourId, border);
    box.setColour (juce::ComboBox::textColourId, text);
    box.setColour (juce::PopupMenu::backgroundColourId, Palette::background);
    box.setColour (juce::PopupMenu::textColourId, text);
    box.setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::gold.withAlpha (0.35f));
    // JUCE then skips clipping for this box, so what is drawn for it has to stay within its
    // bounds.
    box.setPaintingIsUnclipped (true);
}

void WidgetComboLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (Palette::panel);
}

// Takes the standard size and limits only its width, so a long name cannot make the menu too wide.
// The height is left alone.
void WidgetComboLookAndFeel::getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator,
                                                                   int standardItemHeight, int& idealWidth,
                                                                   int& idealHeight,
                                                                   const juce::PopupMenu::Options& options)
{
    constexpr auto roomAtTheScreensEdges = 32;

    LookAndFeel_V4::getIdealPopupMenuItemSizeWithOptions (text, isSeparator, standardItemHeight, idealWidth,
                                                          idealHeight, options);
    const auto* box = options.getTargetComponent();
    // A box wider than widestMenuItem may have a menu as wide as itself. Without a target
    // component, widestMenuItem alone is the limit.
    auto widest = std::max (box != nullptr ? box->getWidth() : 0, widestMenuItem);

    if (box != nullptr)
        if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (box->getScreenBounds()))
            widest = std::min (widest, display->userArea.getWidth() - roomAtTheScreensEdges);

    // Only ever narrows, so short items keep their natural width.
    idealWidth = std::min (idealWidth, widest);
}

void WidgetComboLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                           int buttonWidth, int buttonHeight, juce::ComboBox& box)
{
    ComboBoxDrawing::drawBody (g, box, { width, height }, borderWidth);

    if (showDropdownArrow)
        ComboBoxDrawing::drawArrow (g, box, { buttonX, buttonY, buttonWidth, buttonHeight });

    const auto text = box.getText().isEmpty() ? box.getTextWhenNothingSelected() : box.getText();
    // Stops short of the arrow. A box of 120 by 24 with an arrow leaves 96 pixels, less 1 at the
    // left, so the text gets 95 by 22.
    const auto textArea = juce::Rectangle (width - getArrowWidth (height), height).reduced (0, 1).withTrimmedLeft (1);

    g.setColour (box.findColour (juce::ComboBox::textColourId));
    g.setFont (getComboBoxFont (box));
    g.drawFittedText (text, textArea, getJustification(), 1);
}

juce::Font WidgetComboLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return Fonts::bold (13.0f);
}

juce::Label* WidgetComboLookAndFeel::createComboBoxTextBox (juce::ComboBox& box)
{
    // The combo box takes ownership of the label that is returned, hence the release at the end.
    auto label = std::make_unique<SilentComboLabel>();
    // Clicks have to reach the box itself, which opens the menu.
    label->setInterceptsMouseClicks (false, false);
    label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label->setColour (juce::Label::textColourId, box.findColour (juce::ComboBox::textColourId));
    return label.release();
}

void WidgetComboLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    auto area = box.getLocalBounds().reduced (1);
    // Uses the height after the inset: a box of 120 by 24 gives 118 by 22, and 22 for the arrow
    // leaves the label 96 wide.
    area.removeFromRight (getArrowWidth (area.getHeight()));

    label.setBounds (area);
    label.setJustificationType (getJustification());
}

// The room kept free for the arrow is square but at least 18 pixels wide: a height of 24 gives 24
// and one of 12 gives 18. Without an arrow it is 0, and the text may use the whole width.
int WidgetComboLookAndFeel::getArrowWidth (int height) const noexcept
{
    return showDropdownArrow ? juce::jmax (18, height) : 0;
}

juce::Justification WidgetComboLookAndFeel::getJustification() const noexcept
{
    return centredText ? juce::Justification::centred : juce::Justification::centredLeft;
}

} // namespace Orvane
