/*
 * Paints the surfaces of the popup dialogs from theme values, without keeping state. Corner and
 * border width are read through getCorner and getBorderWidth, which limit what a theme may ask for
 * before it reaches the drawing calls. Panels and cards share paintBorder; paintOutlinedBox stands
 * apart and takes its measures directly from the caller.
 */
#include "ui/dialogs/PanelPainting.h"

#include "model/records/Numbers.h"
#include "ui/look/Fonts.h"

namespace Orvane::PanelPainting
{
namespace
{

/** More than any dialog has room for, and far less than the rasteriser can count. */
constexpr auto largestMeasure = 1000.0f;

float getBorderWidth (const PopupTheme& theme)
{
    return limit (0.0f, largestMeasure, theme.borderW);
}

void paintBorder (juce::Graphics& g, juce::Rectangle<float> box, float corner, juce::Colour colour, float width)
{
    if (width <= 0.0f)
        return;

    g.setColour (colour);
    // A stroke is centred on its path, so half the width is taken off first: a 3 px border moves
    // in by 1.5 and stays inside the box.
    g.drawRoundedRectangle (box.reduced (width / 2.0f), corner, width);
}

void paintTitleBar (juce::Graphics& g, juce::Rectangle<float> bar, const PopupTheme& theme)
{
    g.setColour (theme.titleBar);

    if (const auto corner = getCorner (theme); corner > 1.0f)
    {
        juce::Path shape;
        shape.addRoundedRectangle (bar.getX(), bar.getY(), bar.getWidth(), bar.getHeight() + corner, corner, corner,
                                   false, false, true, true);
        g.fillPath (shape);
    }
    else
    {
        g.fillRect (bar);
    }

    const auto borderWidth = getBorderWidth (theme);
    g.setColour (theme.border.withAlpha (0.85f));
    // A theme without a border still gets a 1 px line between the title bar and the content.
    g.drawLine ({ bar.getBottomLeft(), bar.getBottomRight() }, borderWidth > 0.0f ? borderWidth : 1.0f);
}

} // namespace

float getCorner (const PopupTheme& theme)
{
    return limit (0.0f, largestMeasure, theme.corner);
}

void paintPanel (juce::Graphics& g, juce::Rectangle<int> bounds, int titleBarHeight, const PopupTheme& theme)
{
    // The background goes first, as it would otherwise cover the border and the bar.
    g.setColour (theme.bg);
    g.fillRoundedRectangle (bounds.toFloat(), getCorner (theme));
    paintBorder (g, bounds.toFloat(), getCorner (theme), theme.border, getBorderWidth (theme));
    paintTitleBar (g, bounds.withHeight (titleBarHeight).toFloat(), theme);
}

void paintCard (juce::Graphics& g, juce::Rectangle<int> card, const PopupTheme& theme)
{
    if (card.isEmpty())
        return;

    // Slightly tighter than the panel around it: a theme corner of 10 gives 8. A theme with square
    // corners still gets 2.
    const auto corner = std::max (getCorner (theme) * 0.8f, 2.0f);
    g.setColour (theme.listCard);
    g.fillRoundedRectangle (card.toFloat(), corner);
    paintBorder (g, card.toFloat(), corner, theme.border.withAlpha (0.55f), getBorderWidth (theme));
}

void paintFooterLine (juce::Graphics& g, juce::Rectangle<int> footer, juce::Colour border)
{
    if (footer.isEmpty())
        return;

    g.setColour (border.withAlpha (0.35f));
    // The line is centred on the footer's top edge, so half of its pixel lies above the footer.
    g.drawLine ({ footer.getTopLeft().toFloat(), footer.getTopRight().toFloat() }, 1.0f);
}

void paintNameRow (juce::Graphics& g, juce::Rectangle<int> row, const juce::String& name, bool isSelected,
                   const PanelPopupTheme& theme)
{
    if (isSelected)
    {
        g.setColour (theme.highlight);
        // The inset of 1 px above and below leaves a gap of 2 px between the highlights of
        // neighbouring rows.
        g.fillRoundedRectangle (row.reduced (2, 1).toFloat(), 5.0f);
    }

    g.setColour (isSelected ? theme.accent : theme.itemText);
    g.setFont (isSelected ? Fonts::bold (14.0f) : Fonts::plain (14.0f));
    // The text area does not depend on the selection, so a name keeps its left edge when it turns
    // bold.
    g.drawText (name, row.reduced (12, 1), juce::Justification::centredLeft);
}

void paintOutlinedBox (juce::Graphics& g, juce::Rectangle<float> box, float corner, juce::Colour fill,
                       juce::Colour outline, float thickness)
{
    if (box.isEmpty())
        return;

    g.setColour (fill);
    g.fillRoundedRectangle (box, corner);
    g.setColour (outline);
    // The inset is fixed, so an outline of up to 1 px stays within the box; the 1.4 px one of the
    // installed card reaches 0.2 px outside. Corner and thickness are used as given, without the
    // limits applied to theme values.
    g.drawRoundedRectangle (box.reduced (0.5f), corner, thickness);
}

} // namespace Orvane::PanelPainting
