#include "ui/dialogs/ExpansionsPopupDialog.h"

#include "packs/ExpansionPackArchive.h"
#include "ui/dialogs/ExpansionPackPickerDialog.h"
#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/PackArtwork.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr auto rowHeight = 52;

} // namespace

ExpansionsPopupDialog* ExpansionsPopupDialog::show (juce::Component* parent, const Widget& widget,
                                                    const juce::String& instrumentName,
                                                    std::function<void()> onPacksChanged, bool nonModal)
{
    auto dialog = std::make_unique<ExpansionsPopupDialog> (instrumentName, std::move (onPacksChanged));
    dialog->applyWidget (widget);
    return FramelessDialogWindow::open (std::move (dialog), parent, nonModal);
}

juce::String ExpansionsPopupDialog::formatPresetCount (const juce::String& format, int count)
{
    if (format.isEmpty())
        return juce::String (count) + (count == 1 ? " preset" : " presets");

    return format.replace ("{count}", juce::String (count));
}

ExpansionsPopupDialog::ExpansionsPopupDialog (const juce::String& instrument, std::function<void()> onChanged)
    : PopupDialog ({ .height = 36, .margin = 22, .crossSize = 30, .fontHeight = 16.0f }),
      instrumentName (instrument),
      onPacksChanged (std::move (onChanged))
{
    addLabel (emptyLabel, Fonts::plain (13.0f), juce::Justification::centred);
    addList (list, rowHeight);
    addButton (installButton, [this] { openPackPicker(); });
    addButton (removeButton, [this] { removeSelectedPack(); });
    addOverlayLayer();

    refresh();
    applyWidget ({});
}

/** A widget has no fields for this dialog's texts, so those of the About dialog carry them. */
void ExpansionsPopupDialog::applyWidget (const Widget& widget)
{
    constexpr auto emptyText = "No expansion packs yet.\nClick Install Pack to add a .orvanepack file.";

    titleLabel.setText (textOr (widget.infoPopupTitle, "Expansion Packs"), juce::dontSendNotification);
    emptyLabel.setText (textOr (widget.infoBody, emptyText), juce::dontSendNotification);
    installButton.setButtonText (textOr (widget.infoWebsiteLabel, "Install Pack..."));
    removeButton.setButtonText (textOr (widget.infoEmail, "Remove"));
    pickerTitle = textOr (widget.infoCompany, ExpansionPackPickerDialog::defaultTitle);
    countFormat = widget.infoWebsiteUrl;
    applyTheme (widget.panelPopup);
}

void ExpansionsPopupDialog::applyTheme (const PanelPopupTheme& newTheme)
{
    theme = newTheme;
    closeButton.setStyle (TitleCloseButton::styleFor (theme, 5.0f));
    applyThemeColours();
    updateSize();
    repaint();
}

void ExpansionsPopupDialog::applyThemeColours()
{
    titleLabel.setColour (juce::Label::textColourId, theme.accent);
    emptyLabel.setColour (juce::Label::textColourId, theme.titleText);
}

void ExpansionsPopupDialog::refresh()
{
    packs.clear();

    for (const auto& folder : ExpansionPackArchive::listInstalledPacks (instrumentName))
        packs.push_back ({ .folder = folder,
                           .name = ExpansionPackArchive::readInstalledManifest (folder).name,
                           .numPresets = ExpansionPackArchive::getPackPresetFiles (folder).size(),
                           .cover = ExpansionPackArchive::loadCoverImage (folder) });

    list.updateContent();
    updateVisibility();
    repaint();
}

const ExpansionsPopupDialog::InstalledPack* ExpansionsPopupDialog::findPack (int row) const
{
    return juce::isPositiveAndBelow (row, packs.size()) ? &packs[static_cast<size_t> (row)] : nullptr;
}

int ExpansionsPopupDialog::getPreferredHeight() const
{
    constexpr auto frameHeight = 180;
    constexpr auto rowsWhenEmpty = 3;

    const auto numRows = packs.empty() ? rowsWhenEmpty : countVisibleRows (static_cast<int> (packs.size()), theme.rows);
    return frameHeight + numRows * rowHeight;
}

void ExpansionsPopupDialog::updateSize()
{
    setSize (limitWidth (theme.width, 320), getPreferredHeight());
}

void ExpansionsPopupDialog::paint (juce::Graphics& g)
{
    if (overlayState != OverlayState::None)
        return;

    PanelPainting::paintPanel (g, getLocalBounds(), titleRow.height, theme);
    PanelPainting::paintFooterLine (g, footer, theme.border);

    if (packs.empty())
    {
        const auto iconArea = listCard.toFloat().withSizeKeepingCentre (52.0f, 52.0f).translated (0.0f, -28.0f);
        PackArtwork::drawPackIcon (g, iconArea, PackArtwork::installedPackIcon, 0.35f);
    }
    else
    {
        PanelPainting::paintCard (g, listCard, theme);
    }
}

void ExpansionsPopupDialog::resized()
{
    auto area = layOutTitleRow();
    footer = area.removeFromBottom (56).expanded (titleRow.margin, 0);
    layOutButtons();

    listCard = area.withTrimmedTop (14).withTrimmedBottom (12);
    list.setBounds (listCard.reduced (8, 6));
    emptyLabel.setBounds (listCard.reduced (16, 0).translated (0, 24));
    layoutOverlay();
}

void ExpansionsPopupDialog::layOutButtons()
{
    constexpr auto installWidth = 150, gap = 10, removeWidth = 96;

    auto row = footer.reduced (0, 12);
    row = row.withSizeKeepingCentre (installWidth + gap + removeWidth, row.getHeight());
    installButton.setBounds (row.removeFromLeft (installWidth));
    removeButton.setBounds (row.removeFromRight (removeWidth));
}

int ExpansionsPopupDialog::getNumRows()
{
    return static_cast<int> (packs.size());
}

juce::String ExpansionsPopupDialog::getNameForRow (int row)
{
    const auto* pack = findPack (row);
    return pack != nullptr ? pack->name : juce::String();
}

void ExpansionsPopupDialog::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    const auto* pack = findPack (row);

    if (pack == nullptr)
        return;

    auto area = juce::Rectangle<int> (width, height).reduced (6, 4).toFloat();

    if (isSelected)
        PanelPainting::paintOutlinedBox (g, area, 7.0f, theme.highlight, theme.border.withAlpha (0.55f));

    const auto thumbnail = area.removeFromLeft (area.getHeight()).reduced (2.0f);
    PackArtwork::drawPackThumbnail (g, thumbnail, pack->cover, PackArtwork::installedPackIcon);
    area.removeFromLeft (12.0f);

    const auto nameArea = area.withHeight (area.getHeight() * 0.52f).translated (0.0f, 2.0f);
    g.setColour (isSelected ? theme.accent : theme.itemText);
    g.setFont (Fonts::bold (14.0f));
    g.drawText (pack->name, nameArea, juce::Justification::centredLeft);

    const auto countArea = area.withY (area.getCentreY()).withHeight (area.getHeight() * 0.48f);
    g.setColour (isSelected ? theme.titleText : theme.itemText.withAlpha (0.65f));
    g.setFont (Fonts::plain (11.5f));
    g.drawText (formatPresetCount (countFormat, pack->numPresets), countArea, juce::Justification::centredLeft);
}

} // namespace Orvane
