/*
 * Lets the user pick a bank from a row of tiles. The owner hands in banks and a theme, and the bar
 * answers through onBankSelected with an index into that same array. Tile positions are not
 * stored: they follow from the theme's tile size, the bar's width, the number of banks and
 * scrollOffset, so after a change to one of these the offset must be clamped again.
 */
#pragma once

#include "ui/dialogs/AllPresetsPopupDialog.h"

namespace Orvane
{

/** A row of cover tiles, one for each bank, that scrolls sideways. */
class AllPresetsPopupDialog::PackGalleryBar final : public juce::Component
{
public:
    static void drawFactoryCover (juce::Graphics&, juce::Rectangle<float> area);
    static void drawFolderCover (juce::Graphics&, juce::Rectangle<float> area, const juce::Image& cover);

    PackGalleryBar();

    void setBanks (const juce::Array<Bank>& newBanks, int newSelectedIndex);
    void setTheme (const PresetsPopupTheme& newTheme);
    void scrollByTiles (int steps);

    /** -1 where there is no tile. */
    int getTileIndexAt (juce::Point<int> position) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    std::function<void (int bankIndex)> onBankSelected;

private:
    struct ChevronButton final : public juce::Button
    {
        ChevronButton (const PresetsPopupTheme& themeToUse, int pointing)
            : Button ({}),
              theme (themeToUse),
              direction (pointing)
        {
        }

        void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

        // Refers to the bar's own theme member, so a theme assigned there reaches the buttons
        // without a further call.
        const PresetsPopupTheme& theme;
        const int direction; // -1 is left, 1 is right
    };

    int getTileWidth() const;
    int getStep() const;
    int getContentWidth() const;
    int getMaxScroll() const;
    juce::Rectangle<int> getViewport() const;
    juce::Rectangle<int> getTileBounds (int index) const;

    void scrollTo (int offset);
    void ensureSelectedVisible();
    void updateChevrons();

    void paintTile (juce::Graphics&, int index) const;
    void paintFades (juce::Graphics&) const;

    PresetsPopupTheme theme;
    juce::Array<Bank> banks;
    // Stays 0 while there are no banks, so check the count before using it as an index.
    int selectedIndex = 0;
    int hoverIndex = -1;
    int scrollOffset = 0; // pixels to the left
    ChevronButton leftButton { theme, -1 }, rightButton { theme, 1 };
};

} // namespace Orvane
