/*
 * Draws a cross as a button and leaves the clicks to juce::Button. Its colours come from a Style,
 * which styleFor derives from a popup theme and setStyle stores for the next paint.
 */
#include "ui/dialogs/TitleCloseButton.h"

namespace Orvane
{

TitleCloseButton::Style TitleCloseButton::styleFor (const PopupTheme& theme, float corner)
{
    // The values follow the order of Style's members; the fill is denser while the button is held.
    return { theme.titleText, theme.accent, theme.accent.withAlpha (0.35f), theme.accent.withAlpha (0.55f), corner };
}

TitleCloseButton::TitleCloseButton() : Button ({})
{
    // The button's name is empty, so this title is what a screen reader can announce.
    setTitle ("Close");
}

void TitleCloseButton::setStyle (const Style& newStyle)
{
    style = newStyle;
    repaint();
}

void TitleCloseButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto area = getLocalBounds().toFloat().reduced (2.0f);
    const auto isActive = isHighlighted || isDown;

    if (isActive)
    {
        g.setColour (isDown ? style.downFill : style.highlightedFill);
        g.fillRoundedRectangle (area, style.corner);
    }

    constexpr auto thickness = 1.8f;
    // The margin is 28 % of the width but at least 7 pixels: a 28-pixel button leaves an area of
    // 24, where 6.72 becomes 7 and the cross is 10 wide.
    const auto cross = area.reduced (std::max (area.getWidth() * 0.28f, 7.0f));

    g.setColour (isActive ? style.activeCross : style.cross);
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, thickness);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, thickness);
}

} // namespace Orvane
