/*
 * Draws small pictures straight into a juce::Graphics and keeps no state between calls. The
 * thumbnail is the entry point that chooses: a valid cover goes through drawCover inside a frame,
 * anything else falls back to drawPackIcon. Sizes mostly scale with the area passed in, while
 * corners and line widths are largely fixed in pixels.
 */
#include "ui/dialogs/PackArtwork.h"

#include "ui/look/Palette.h"

namespace Orvane::PackArtwork
{

void drawPackIcon (juce::Graphics& g, juce::Rectangle<float> area, const IconStyle& style, float alpha)
{
    constexpr auto blockCorner = 1.5f;

    g.setColour (Palette::gold.withAlpha (style.discAlpha * alpha));
    g.fillEllipse (area);
    g.setColour (Palette::lightGold.withAlpha (style.ringAlpha * alpha));
    g.drawEllipse (area.reduced (style.ringInset), style.ringThickness);

    // With installedPackIcon in a 40 px wide area, the inset is 11.2 and leaves 17.6; the left
    // block takes 42% of that, 7.4, and removeFromLeft leaves 10.2 for the right one. The blocks
    // touch, so their different opacity is what tells them apart.
    auto blocks = area.reduced (area.getWidth() * style.blockInset);
    g.setColour (Palette::lightGold.withAlpha (alpha));
    g.fillRoundedRectangle (blocks.removeFromLeft (blocks.getWidth() * style.leftBlockShare), blockCorner);
    g.setColour (Palette::lightGold.withAlpha (0.55f * alpha));
    g.fillRoundedRectangle (blocks, blockCorner);
}

void drawCover (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& cover)
{
    const auto pixels =
        area.toType<int>().withSize (static_cast<int> (area.getWidth()), static_cast<int> (area.getHeight()));

    // Images are drawn with the current opacity, so without this the cover would take on the 0.85
    // of the panel colour set in drawPackThumbnail.
    g.setOpacity (1.0f);
    g.drawImage (cover, pixels.toFloat(),
                 juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
}

void drawPackThumbnail (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& cover,
                        const IconStyle& placeholder)
{
    if (! cover.isValid())
    {
        drawPackIcon (g, area, placeholder);
        return;
    }

    const auto corner = area.getWidth() * 0.22f;
    g.setColour (Palette::panel.withAlpha (0.85f));
    g.fillRoundedRectangle (area, corner);
    // Two pixels in, the cover stays clear of the frame line along the straight sides.
    drawCover (g, area.reduced (2.0f), cover);
    g.setColour (Palette::gold.withAlpha (0.55f));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.2f);
}

void drawFolderIcon (juce::Graphics& g, juce::Rectangle<float> area, bool isParent)
{
    g.setColour (Palette::gold.withAlpha (isParent ? 0.14f : 0.2f));
    g.fillRoundedRectangle (area.reduced (1.0f), 4.0f);

    auto body = area;
    const auto tabRow = body.removeFromTop (area.getHeight() * 0.22f).reduced (area.getWidth() * 0.08f, 0.0f);
    g.setColour (Palette::lightGold.withAlpha (0.75f));
    g.fillRoundedRectangle (tabRow.withWidth (tabRow.getWidth() * 0.42f), 2.0f);

    // The outline reaches beyond the body at both ends.
    const auto overlap = 0.22f * body.getHeight();
    g.setColour (Palette::lightGold.withAlpha (0.55f));
    g.drawRoundedRectangle (body.withTrimmedTop (-overlap).withTrimmedBottom (-overlap), 4.0f, 1.2f);
}

} // namespace Orvane::PackArtwork
