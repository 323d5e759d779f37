#include "ui/dialogs/ExpansionPackPickerDialog.h"

#include "ui/dialogs/PackArtwork.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr auto buttonCorner = 6.0f;
constexpr auto rowCorner = 7.0f;

void paintCard (juce::Graphics& g, juce::Rectangle<int> card, float corner)
{
    PanelPainting::paintOutlinedBox (g, card.toFloat(), corner, Palette::background.withAlpha (0.55f),
                                     Palette::border.withAlpha (0.3f));
}

} // namespace

void ExpansionPackPickerDialog::resized()
{
    auto area = layOutTitleRow().withTrimmedTop (12);
    pathCard = area.removeFromTop (38);
    area.removeFromTop (10);
    footer = area.removeFromBottom (56);
    listCard = area.withTrimmedBottom (10);

    layOutPathCard();
    list.setBounds (listCard.reduced (8, 6));
    layOutFooter();
}

void ExpansionPackPickerDialog::layOutPathCard()
{
    constexpr auto gap = 8;

    auto row = pathCard.reduced (8, 6);
    parentButton.setBounds (row.removeFromLeft (34).withSizeKeepingCentre (30, 30));
    row.removeFromLeft (gap);
    browseButton.setBounds (row.removeFromLeft (72).withSizeKeepingCentre (68, 28));
    pathBar.setBounds (row.withTrimmedLeft (gap));
}

void ExpansionPackPickerDialog::layOutFooter()
{
    constexpr auto gap = 10;

    auto row = footer.reduced (18, 10);
    openPackButton.setBounds (row.removeFromLeft (128).reduced (0, 2));
    row.removeFromLeft (gap);

    auto buttons = row.removeFromRight (228);
    cancelButton.setBounds (buttons.removeFromRight (96));
    buttons.removeFromRight (gap);
    installButton.setBounds (buttons.removeFromRight (110));

    captionLabel.setBounds (row.removeFromTop (14));
    fileLabel.setBounds (row.removeFromTop (24));
}

void ExpansionPackPickerDialog::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    PanelPainting::paintOutlinedBox (g, bounds, 12.0f, Palette::panel, Palette::border.withAlpha (0.5f));

    const auto titleBand = bounds.withHeight (static_cast<float> (titleRow.height));
    g.setColour (Palette::background.withAlpha (0.65f));
    g.fillRect (titleBand);
    g.setColour (Palette::border.withAlpha (0.45f));
    g.drawLine ({ titleBand.getBottomLeft(), titleBand.getBottomRight() }, 1.0f);

    paintCard (g, pathCard, 7.0f);
    paintCard (g, listCard, 8.0f);
    PanelPainting::paintFooterLine (g, footer, Palette::border);
}

void ExpansionPackPickerDialog::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    if (! juce::isPositiveAndBelow (row, entries.size()))
        return;

    const auto& entry = entries.getReference (row);
    auto area = juce::Rectangle<int> (width, height).reduced (6, 3);

    if (isSelected)
        entry.paintSelection (g, area.toFloat());

    entry.paintIcon (g, area.removeFromLeft (area.getHeight()).reduced (2).toFloat());
    area.removeFromLeft (12);

    const auto isPack = entry.kind == Entry::Kind::pack;
    g.setColour (isPack ? Palette::text : Palette::secondaryText);
    g.setFont (isPack ? Fonts::bold (13.5f) : Fonts::plain (13.5f));
    g.drawText (getNameForRow (row), area.withHeight (area.proportionOfHeight (0.58f)),
                juce::Justification::centredLeft);

    const auto detailArea = area.withY (area.getCentreY()).withHeight (area.proportionOfHeight (0.46f));
    g.setColour (isSelected ? Palette::secondaryText : Palette::faintText);
    g.setFont (Fonts::plain (11.0f));
    g.drawText (entry.detail, detailArea, juce::Justification::centredLeft);
}

void ExpansionPackPickerDialog::Entry::paintSelection (juce::Graphics& g, juce::Rectangle<float> area) const
{
    if (kind == Kind::pack)
    {
        PanelPainting::paintOutlinedBox (g, area, rowCorner, Palette::gold.withAlpha (0.24f),
                                         Palette::gold.withAlpha (0.55f));
    }
    else if (kind == Kind::folder)
    {
        g.setColour (Palette::control.withAlpha (0.18f));
        g.fillRoundedRectangle (area, rowCorner);
    }
}

void ExpansionPackPickerDialog::Entry::paintIcon (juce::Graphics& g, juce::Rectangle<float> area) const
{
    if (kind == Kind::pack)
        PackArtwork::drawPackThumbnail (g, area, cover, PackArtwork::packFileIcon);
    else
        PackArtwork::drawFolderIcon (g, area, kind == Kind::parentFolder);
}

void ExpansionPackPickerDialog::NavButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto area = getLocalBounds().toFloat().reduced (1.0f);
    const auto fill = isDown || isHighlighted ? Palette::control.withAlpha (isDown ? 0.65f : 0.42f)
                                              : Palette::background.withAlpha (0.55f);
    PanelPainting::paintOutlinedBox (g, area, buttonCorner, fill, Palette::border.withAlpha (0.45f));

    juce::Path arrow;
    arrow.addTriangle (0.0f, -1.0f, -0.85f, 0.55f, 0.85f, 0.55f);
    g.setColour (Palette::lightGold);
    g.fillPath (arrow, juce::AffineTransform::scale (0.16f * area.getWidth()).translated (area.getCentre()));
}

void ExpansionPackPickerDialog::BrowseButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    g.setColour (isDown || isHighlighted ? Palette::gold.withAlpha (isDown ? 0.85f : 0.72f)
                                         : Palette::control.withAlpha (0.55f));
    g.fillRoundedRectangle (getLocalBounds().toFloat().reduced (1.0f), buttonCorner);

    g.setColour (isDown ? Palette::background : Palette::text);
    g.setFont (Fonts::bold (11.5f));
    g.drawFittedText (getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

void ExpansionPackPickerDialog::PathBarButton::paintButton (juce::Graphics& g, bool isHighlighted, bool)
{
    g.setColour (isHighlighted ? Palette::text : Palette::secondaryText);
    g.setFont (Fonts::plain (12.0f));
    g.drawFittedText (getButtonText(), getLocalBounds().reduced (2, 0), juce::Justification::centredLeft, 1);
}

} // namespace Orvane
