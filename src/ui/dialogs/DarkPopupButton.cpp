/*
 * Draws a flat rounded button whose fill follows the mouse and the toggle state. JUCE calls
 * paintButton, which takes one pair of colours from getColoursFor and paints the fill, then the
 * text over it.
 */
#include "ui/dialogs/DarkPopupButton.h"

#include "ui/look/Fonts.h"

namespace Orvane
{

DarkPopupButton::Colours DarkPopupButton::widgetColours (const Widget& widget)
{
    return { widget.colour, widget.comboTextColour };
}

DarkPopupButton::Colours DarkPopupButton::primaryButtonColours()
{
    return { Palette::gold.withAlpha (0.95f), Palette::background };
}

DarkPopupButton::Colours DarkPopupButton::secondaryButtonColours()
{
    return { Palette::control.withAlpha (0.95f), Palette::text };
}

DarkPopupButton::DarkPopupButton (const juce::String& buttonText, Colours buttonColours)
    : Button (buttonText),
      colours (buttonColours)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

DarkPopupButton::Colours DarkPopupButton::getColoursFor (bool isHighlighted, bool isDown) const
{
    // A toggle that is on takes the primary colours whatever it was built with, and so shows
    // neither hover nor press.
    if (getClickingTogglesState() && getToggleState())
        return primaryButtonColours();

    // A pressed button is often highlighted as well, so the press decides the step: 0.12 rather
    // than 0.06.
    if (isDown || isHighlighted)
        return { colours.fill.brighter (isDown ? 0.12f : 0.06f), colours.text };

    return colours;
}

void DarkPopupButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto shown = getColoursFor (isHighlighted, isDown);

    g.setColour (shown.fill);
    g.fillRoundedRectangle (getLocalBounds().toFloat().reduced (0.5f), 4.0f);

    g.setColour (shown.text);
    g.setFont (Fonts::bold (13.0f));
    g.drawFittedText (getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

} // namespace Orvane
