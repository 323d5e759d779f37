/*
 * Paints two cards as a pure function of progress: nothing is remembered between calls, so the
 * caller drives the animation by repainting with a growing value. Easing functions turn progress
 * into a scale about the centre and an opacity, and content is laid out in the scaled card, so it
 * moves along with it. Opacities pass through faded, which clamps them, because easing may go past
 * 1.
 */
#include "ui/dialogs/PackInstallCards.h"

#include "model/records/Numbers.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/look/Fonts.h"
#include "ui/look/Palette.h"

namespace Orvane::PackInstallCards
{
namespace
{

constexpr auto cardCorner = 14.0f;

float limitToUnit (float value)
{
    return limit (0.0f, 1.0f, value);
}

juce::Colour faded (juce::Colour colour, float alpha)
{
    return colour.withAlpha (limitToUnit (alpha));
}

float easeOutCubic (float progress)
{
    // Fast at first, then slowing: halfway through, the result is already 1 - 0.125 = 0.875.
    const auto remaining = 1.0f - limitToUnit (progress);
    return 1.0f - remaining * remaining * remaining;
}

/** Overshoots 1 a little before it settles. */
float easeOutBack (float progress)
{
    constexpr auto overshoot = 1.70158f;

    // Runs from 0 to a peak of about 1.1 at a progress of 0.58, then back to exactly 1.
    const auto x = limitToUnit (progress) - 1.0f;
    return 1.0f + (overshoot + 1.0f) * x * x * x + overshoot * x * x;
}

juce::Rectangle<float> scaleAboutCentre (juce::Rectangle<int> bounds, float scale)
{
    const auto area = bounds.toFloat();
    return area.withSizeKeepingCentre (area.getWidth() * scale, area.getHeight() * scale);
}

void drawCheckIcon (juce::Graphics& g, juce::Rectangle<float> area, float progress)
{
    const auto ringAlpha = limitToUnit (1.4f * progress);
    g.setColour (faded (Palette::success, 0.18f * ringAlpha));
    g.fillEllipse (area);
    g.setColour (faded (Palette::success, 0.95f * ringAlpha));
    g.drawEllipse (area.reduced (0.5f), 2.0f);

    juce::Path tick;
    tick.startNewSubPath (-1.4f, 0.1f);
    tick.lineTo (-0.2f, 1.2f);
    tick.lineTo (1.6f, -1.0f);
    tick.applyTransform (juce::AffineTransform::scale (0.22f * area.getWidth()).translated (area.getCentre()));

    // The tick follows the ring: it starts to show at 0.25 and is full at 0.875, while the ring is
    // full at about 0.71.
    g.setColour (faded (Palette::success, 0.95f * limitToUnit (1.6f * (progress - 0.25f))));
    g.strokePath (tick, juce::PathStrokeType (2.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

} // namespace

void paintMismatchCard (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& message, float progress)
{
    constexpr auto buttonRowHeight = 56.0f;

    const auto eased = easeOutCubic (progress);
    // The outline is centred on its path, so the 1.5 px inset keeps it within the bounds.
    const auto card = scaleAboutCentre (bounds, 0.96f + 0.04f * eased).reduced (1.5f);
    g.setColour (faded (Palette::panel, eased));
    g.fillRoundedRectangle (card, cardCorner);
    g.setColour (faded (Palette::gold, 0.88f * eased));
    g.drawRoundedRectangle (card, cardCorner, 1.5f);

    // Leaves the bottom strip free for the buttons, which are not painted here.
    auto text = card.reduced (sideMargin, topMargin).withTrimmedBottom (buttonRowHeight).withTrimmedTop (4.0f);
    g.setColour (faded (Palette::text, eased));
    g.setFont (Fonts::bold (15.0f));
    g.drawText ("Different project name", text.removeFromTop (26.0f), juce::Justification::centredLeft);

    g.setColour (faded (Palette::secondaryText, eased));
    g.setFont (Fonts::plain (12.5f));
    g.drawFittedText (message, text.toNearestInt(), juce::Justification::topLeft, 5);
}

void paintInstalledCard (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& packName, float progress)
{
    constexpr auto iconSize = 58.0f;

    // The factor ends the pop-in at a progress of about 0.45. At its peak the card is 1.2% larger
    // than the bounds, and the shadow below reaches 4 px further.
    const auto eased = easeOutBack (2.2f * progress);
    auto card = scaleAboutCentre (bounds, 0.88f + 0.12f * eased);
    g.setColour (faded (juce::Colours::black, 0.35f * eased));
    g.fillRoundedRectangle (card.expanded (4.0f), cardCorner);
    PanelPainting::paintOutlinedBox (g, card, cardCorner, faded (Palette::background, 0.98f * eased),
                                     faded (Palette::gold, 0.85f * eased), 1.4f);

    const auto iconArea = card.removeFromTop (card.getHeight() * 0.52f);
    drawCheckIcon (g, iconArea.withSizeKeepingCentre (iconSize, iconSize), limitToUnit (1.8f * progress));

    const auto text = card.reduced (18.0f, 0.0f);
    g.setColour (faded (Palette::text, eased));
    g.setFont (Fonts::bold (15.0f));
    // The title is centred in the top 38% of the text area and the name in the whole of it, which
    // keeps them apart: in 96 px their centres are at 18 and 48.
    g.drawText ("Expansion pack installed", text.withHeight (text.getHeight() * 0.38f), juce::Justification::centred);

    g.setColour (faded (Palette::lightGold, 0.95f * eased));
    g.setFont (Fonts::plain (13.0f));
    g.drawText (packName, text, juce::Justification::centred);
}

} // namespace Orvane::PackInstallCards
