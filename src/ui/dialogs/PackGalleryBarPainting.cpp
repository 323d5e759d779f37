/*
 * Paints the gallery in layers: the tiles in view, then fades over both ends if the row is wider
 * than the viewport. The tiles take their places from getTileBounds and their state from
 * selectedIndex and hoverIndex. The two cover functions are static and use the palette instead of
 * the bar's theme, so they can be called without a bar. The chevrons paint themselves from the
 * theme they refer to.
 */
#include "ui/dialogs/PackGalleryBar.h"

#include "ui/dialogs/PackArtwork.h"
#include "ui/look/Fonts.h"
#include "ui/look/Palette.h"

namespace Orvane
{
namespace
{

constexpr auto tileCorner = 8.0f;

} // namespace

using PackGalleryBar = AllPresetsPopupDialog::PackGalleryBar;

void PackGalleryBar::drawFactoryCover (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setColour (Palette::background.withAlpha (0.95f));
    g.fillRoundedRectangle (area, tileCorner);

    g.setColour (juce::Colours::white.withAlpha (0.92f));
    g.setFont (Fonts::bold (11.0f));
    g.drawText ("Bank", area, juce::Justification::centred);
}

void PackGalleryBar::drawFolderCover (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& cover)
{
    g.setColour (Palette::background.withAlpha (0.88f));
    g.fillRoundedRectangle (area, tileCorner);

    if (cover.isValid())
    {
        PackArtwork::drawCover (g, area.reduced (1.0f), cover);
        return;
    }

    g.setColour (Palette::lightGold.withAlpha (0.85f));
    g.setFont (Fonts::bold (22.0f));
    g.drawText ("P", area, juce::Justification::centred);
}

void PackGalleryBar::paint (juce::Graphics& g)
{
    // Cuts tiles off at the viewport's edge, so that a half scrolled one does not show beneath a
    // chevron. False means that nothing in the viewport needs painting.
    if (! g.reduceClipRegion (getViewport()))
        return;

    for (auto index = 0; index < banks.size(); ++index)
        if (g.clipRegionIntersects (getTileBounds (index)))
            paintTile (g, index);

    // After the tiles, since the fades have to lie over them.
    if (getMaxScroll() > 0)
        paintFades (g);
}

void PackGalleryBar::paintTile (juce::Graphics& g, int index) const
{
    const auto& bank = banks.getReference (index);
    const auto isSelected = index == selectedIndex;
    const auto tile = getTileBounds (index).toFloat().reduced (1.0f, 6.0f);

    if (isSelected || index == hoverIndex)
    {
        g.setColour (theme.accent.withAlpha (isSelected ? 0.2f : 0.08f));
        g.fillRoundedRectangle (tile, tileCorner);
    }

    // In a bar 120 px high the tile is 104 and the cover 72% of 100, that is 72. The name starts
    // 77 below the tile's top, 3 px under the cover, and has 27 px for its two lines.
    auto coverArea = tile.reduced (4.0f, 2.0f);
    coverArea.setHeight (coverArea.getHeight() * 0.72f);

    if (bank.key.isEmpty())
        drawFactoryCover (g, coverArea);
    else
        drawFolderCover (g, coverArea, bank.cover);

    const auto nameArea = tile.reduced (2.0f, 0.0f).withTrimmedTop (coverArea.getHeight() + 5.0f);
    g.setColour (isSelected ? theme.accent : theme.presetText.withAlpha (0.92f));
    g.setFont (isSelected ? Fonts::bold (11.0f) : Fonts::plain (10.0f));
    g.drawFittedText (bank.name, nameArea.toNearestInt(), juce::Justification::centred, 2);
}

void PackGalleryBar::paintFades (juce::Graphics& g) const
{
    constexpr auto fadeWidth = 22.0f;

    const auto solid = theme.bg.withAlpha (0.92f);
    // The background colour at zero alpha, not transparent black, so the fade keeps its hue all
    // the way.
    const auto clear = theme.bg.withAlpha (0.0f);
    auto viewport = getViewport().toFloat();

    const auto left = viewport.removeFromLeft (fadeWidth);
    g.setGradientFill (juce::ColourGradient::horizontal (solid, clear, left));
    g.fillRect (left);

    const auto right = viewport.removeFromRight (fadeWidth);
    g.setGradientFill (juce::ColourGradient::horizontal (clear, solid, right));
    g.fillRect (right);
}

void PackGalleryBar::ChevronButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto area = getLocalBounds().toFloat().reduced (1.0f);
    // A disabled chevron, at the end of the row, does not react to the mouse.
    const auto isActive = isEnabled() && (isHighlighted || isDown);

    if (isActive)
    {
        g.setColour (theme.titleBar.withAlpha (isDown ? 0.55f : 0.38f));
        g.fillRoundedRectangle (area, area.getWidth() * 0.3f);
    }

    const auto size = std::min (area.getWidth(), area.getHeight()) * 0.22f;
    juce::Path arrow;
    // Points right, around the origin, in units of size: for a 32 px button size is 6.6 and the
    // arrow 13.2 high. The negative x scale below mirrors it for the left button.
    arrow.addTriangle (0.35f, 0.0f, -0.55f, -1.0f, -0.55f, 1.0f);

    g.setColour (isActive ? theme.accent : theme.titleText.withAlpha (isEnabled() ? 0.88f : 0.22f));
    g.fillPath (arrow, juce::AffineTransform::scale (direction < 0 ? -size : size, size).translated (area.getCentre()));
}

} // namespace Orvane
