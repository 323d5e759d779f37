/*
 * Turns banks, theme and width into tile positions, and mouse input into scrolling or a chosen
 * index. Changes of content, theme or size end in ensureSelectedVisible, which goes through
 * scrollTo; that clamps the offset, refreshes the chevrons and repaints. Painting and hit testing
 * both rely on getTileBounds, so what is drawn and what can be clicked agree.
 */
#include "ui/dialogs/PackGalleryBar.h"

namespace Orvane
{
namespace
{

constexpr auto narrowestTile = 72;
constexpr auto widestTile = 1000;

} // namespace

using PackGalleryBar = AllPresetsPopupDialog::PackGalleryBar;

PackGalleryBar::PackGalleryBar()
{
    for (auto* chevron : { &leftButton, &rightButton })
    {
        chevron->onClick = [this, chevron] { scrollByTiles (chevron->direction); };
        chevron->setMouseCursor (juce::MouseCursor::PointingHandCursor);
        // Added hidden: updateChevrons shows them once there is more than one bank.
        addChildComponent (chevron);
    }
}

void PackGalleryBar::setBanks (const juce::Array<Bank>& newBanks, int newSelectedIndex)
{
    // With the same number of banks the row stays where the user scrolled it, as far as the
    // selected tile allows.
    if (newBanks.size() != banks.size())
        scrollOffset = 0;

    banks = newBanks;
    // The inner max keeps the upper limit from falling to -1 for an empty array, which jlimit does
    // not accept.
    selectedIndex = juce::jlimit (0, std::max (banks.size() - 1, 0), newSelectedIndex);
    ensureSelectedVisible();
}

void PackGalleryBar::setTheme (const PresetsPopupTheme& newTheme)
{
    theme = newTheme;
    ensureSelectedVisible();
}

int PackGalleryBar::getTileWidth() const
{
    return juce::jlimit (narrowestTile, widestTile, theme.tileSize);
}

int PackGalleryBar::getStep() const
{
    // A tileSize of 96 gives a gap of 16 and a step of 112; one of 30 gives a 72 px tile, the
    // least gap of 8 and a step of 80. The step is thus never zero, and getTileIndexAt can divide
    // by it.
    const auto gap = std::max (std::min (theme.tileSize, widestTile) / 6, 8);
    return getTileWidth() + gap;
}

int PackGalleryBar::getContentWidth() const
{
    // The last tile has no gap after it: five tiles of 96 px take 4 * 112 + 96 = 544.
    return banks.isEmpty() ? 0 : (banks.size() - 1) * getStep() + getTileWidth();
}

int PackGalleryBar::getMaxScroll() const
{
    return std::max (0, getContentWidth() - getViewport().getWidth());
}

juce::Rectangle<int> PackGalleryBar::getViewport() const
{
    // 44 is the chevron's 6 px margin, its 32 px and 6 px of air, as laid out in resized. The
    // condition has to match the one in updateChevrons.
    const auto roomForChevron = banks.size() > 1 ? 44 : 6;
    return getLocalBounds().reduced (roomForChevron, 2);
}

/** A row that fits the viewport is centred in it. */
juce::Rectangle<int> PackGalleryBar::getTileBounds (int index) const
{
    const auto viewport = getViewport();
    const auto rowStart = std::max (0, (viewport.getWidth() - getContentWidth()) / 2) - scrollOffset;
    return viewport.withWidth (getTileWidth()).translated (rowStart + index * getStep(), 0);
}

int PackGalleryBar::getTileIndexAt (juce::Point<int> position) const
{
    const auto index = (position.x - getTileBounds (0).getX()) / getStep();
    // The division rounds towards zero, so a point up to one step left of the row also yields 0,
    // and a point in a gap yields the tile before it. The bounds check rejects both.
    const auto isOnTile = juce::isPositiveAndBelow (index, banks.size()) && getTileBounds (index).contains (position);
    return isOnTile && getViewport().contains (position) ? index : -1;
}

void PackGalleryBar::scrollByTiles (int steps)
{
    scrollTo (scrollOffset + steps * getStep());
}

void PackGalleryBar::scrollTo (int offset)
{
    scrollOffset = juce::jlimit (0, getMaxScroll(), offset);
    updateChevrons();
    repaint();
}

void PackGalleryBar::ensureSelectedVisible()
{
    const auto tileStart = selectedIndex * getStep();
    const auto showingItsEnd = tileStart + getTileWidth() - getViewport().getWidth();
    // Moves no further than needed. In a 400 px viewport, tile 4 at a step of 112 starts at 448
    // and ends at 544, so an offset of 0 becomes 144; an offset already between 144 and 448 is
    // kept.
    scrollTo (tileStart < scrollOffset ? tileStart : std::max (scrollOffset, showingItsEnd));
}

void PackGalleryBar::updateChevrons()
{
    leftButton.setVisible (banks.size() > 1);
    rightButton.setVisible (banks.size() > 1);
    leftButton.setEnabled (scrollOffset > 0);
    rightButton.setEnabled (scrollOffset < getMaxScroll());
}

void PackGalleryBar::resized()
{
    constexpr auto chevronSize = 32;

    auto row = getLocalBounds().reduced (6, 0).withY (getHeight() / 2 - chevronSize / 2).withHeight (chevronSize);
    leftButton.setBounds (row.removeFromLeft (chevronSize));
    rightButton.setBounds (row.removeFromRight (chevronSize));
    ensureSelectedVisible();
}

void PackGalleryBar::mouseMove (const juce::MouseEvent& event)
{
    const auto index = getTileIndexAt (event.getPosition());

    if (std::exchange (hoverIndex, index) != index)
        repaint();

    setMouseCursor (index < 0 ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
}

void PackGalleryBar::mouseUp (const juce::MouseEvent& event)
{
    // Only reports the index; the marked tile changes when setBanks is called with a new
    // selection.
    if (const auto index = getTileIndexAt (event.getPosition()); index >= 0 && onBankSelected != nullptr)
        onBankSelected (index);
}

void PackGalleryBar::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    constexpr auto pixelsPerWheelStep = 72.0f;

    // Sideways movement wins if there is any, so a plain vertical wheel scrolls the row too.
    const auto delta = std::abs (wheel.deltaX) > 0.0f ? wheel.deltaX : wheel.deltaY;
    scrollTo (scrollOffset - static_cast<int> (std::lround (delta * pixelsPerWheelStep)));
}

} // namespace Orvane
