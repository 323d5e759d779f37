/*
 * Shows an instrument's presets bank by bank in a popup and reports the one that is clicked. The
 * constructor first decides which children are visible, then applies the theme, then selects the
 * bank of the current program; later steps read what earlier ones set. The gallery switches banks
 * through selectBank, which updates the label, the size and the marked row. The list's rows come
 * from getCurrentBank, so selectedBank decides what the list methods return. A click closes the
 * dialog before the choice is reported.
 */
#include "ui/dialogs/AllPresetsPopupDialog.h"

#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/PackGalleryBar.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

// Used both for the list itself and in computeHeight, which have to agree for whole rows to fit.
constexpr auto rowHeight = 34;
constexpr auto gapBelowGallery = 10;

int getGalleryHeight (const PresetsPopupTheme& theme)
{
    // Both computeHeight and resized go through this limit, so the space that is reserved matches
    // the space that is used.
    return juce::jlimit (100, 1000, theme.galleryH);
}

} // namespace

AllPresetsPopupDialog* AllPresetsPopupDialog::show (juce::Component* parent, const Widget& widget, const ListData& data,
                                                    int currentProgramIndex, std::function<void (int)> onProgramChosen,
                                                    bool nonModal)
{
    // Ownership goes to open, and the pointer that show returns is only for reference.
    auto dialog = std::make_unique<AllPresetsPopupDialog> (makeAppearance (widget), data, currentProgramIndex,
                                                           std::move (onProgramChosen));
    return FramelessDialogWindow::open (std::move (dialog), parent, nonModal);
}

AllPresetsPopupDialog::Appearance AllPresetsPopupDialog::makeAppearance (const Widget& widget)
{
    return { .title = textOr (widget.infoPopupTitle, "Presets"),
             .emptyText = textOr (widget.infoBody, "No presets are included in this instrument yet."),
             .theme = widget.presetsPopup };
}

AllPresetsPopupDialog::AllPresetsPopupDialog (const Appearance& appearance, ListData listData, int programIndex,
                                              std::function<void (int)> onChosen)
    : PopupDialog ({}),
      data (std::move (listData)),
      onProgramChosen (std::move (onChosen)),
      currentProgramIndex (programIndex),
      gallery (std::make_unique<PackGalleryBar>())
{
    // Must come first: the size and the layout depend on which children are visible.
    addChildren();
    setAppearance (appearance);
    // Returns early when there are no banks. The dialog has its size by then, from setTheme.
    selectBank (findBankOfProgram (data.banks, currentProgramIndex));
}

// Defined here, where PackGalleryBar is a complete type, as deleting the gallery requires.
AllPresetsPopupDialog::~AllPresetsPopupDialog() = default;

void AllPresetsPopupDialog::addChildren()
{
    // Added hidden; whether it shows is decided below, once the banks have been looked at.
    addChildComponent (*gallery);
    addLabel (bankLabel, Fonts::bold (11.0f), juce::Justification::centredLeft);
    addList (list, rowHeight);
    addLabel (emptyLabel, Fonts::plain (14.0f), juce::Justification::centred);

    const auto hasPresets = countItems (data.banks) > 0;
    // Either the gallery, label and list have something to show, or the empty text takes their
    // place. The gallery also needs folder banks.
    gallery->setVisible (hasPresets && hasFolderBanks (data.banks));
    bankLabel.setVisible (hasPresets);
    list.setVisible (hasPresets);
    emptyLabel.setVisible (! hasPresets);

    gallery->onBankSelected = [this] (int bankIndex)
    {
        // Choosing the bank that is already shown does nothing, which spares a new layout and a
        // jump back to the current row.
        if (bankIndex != selectedBank)
            selectBank (bankIndex);
    };
}

void AllPresetsPopupDialog::setAppearance (const Appearance& appearance)
{
    titleLabel.setText (appearance.title, juce::dontSendNotification);
    emptyLabel.setText (appearance.emptyText, juce::dontSendNotification);
    setTheme (appearance.theme);
}

void AllPresetsPopupDialog::setTheme (const PresetsPopupTheme& newTheme)
{
    theme = newTheme;
    applyColours();
    // The gallery takes its theme before updateSize lays it out, and updateSize reads the new
    // width, row count and gallery height from theme.
    gallery->setTheme (theme);
    updateSize();
}

void AllPresetsPopupDialog::applyColours()
{
    titleLabel.setColour (juce::Label::textColourId, theme.titleText);
    bankLabel.setColour (juce::Label::textColourId, theme.titleText.withAlpha (0.75f));
    emptyLabel.setColour (juce::Label::textColourId, theme.titleText);
    closeButton.setStyle ({ .cross = theme.titleText,
                            .activeCross = theme.accent,
                            .highlightedFill = theme.titleBar.brighter (0.06f),
                            .downFill = theme.titleBar.brighter (0.12f) });
}

void AllPresetsPopupDialog::selectBank (int bankIndex)
{
    if (data.banks.isEmpty())
        return;

    // An index out of range goes to the nearest bank: with three banks, -1 selects the first and 7
    // the last.
    selectedBank = juce::jlimit (0, data.banks.size() - 1, bankIndex);
    const auto& bank = getCurrentBank();
    gallery->setBanks (data.banks, selectedBank);
    bankLabel.setText (bank.name, juce::dontSendNotification);

    // If the program is not in this bank, the bank's first preset is marked instead. This only
    // moves the mark; onProgramChosen is not called.
    if (findRowOfProgram (currentProgramIndex) < 0 && ! bank.items.isEmpty())
        currentProgramIndex = bank.items.getFirst().programIndex;

    // The list needs its new bounds before a row is brought into view. In an empty bank the row is
    // negative.
    updateSize();
    showRow (list, findRowOfProgram (currentProgramIndex));
}

const AllPresetsPopupDialog::Bank& AllPresetsPopupDialog::getCurrentBank() const
{
    // Static, so that a reference can be returned when there are no banks. Having no items, it
    // gives the list no rows.
    static const Bank noBank;
    return data.banks.isEmpty() ? noBank : data.banks.getReference (selectedBank);
}

int AllPresetsPopupDialog::findRowOfProgram (int programIndex) const
{
    return getCurrentBank().findRow (programIndex);
}

int AllPresetsPopupDialog::computeHeight() const
{
    constexpr auto emptyHeight = 208;
    constexpr auto frameHeight = 150;

    // isVisible is the child's own flag, so this works before the dialog is on screen.
    if (! list.isVisible())
        return emptyHeight;

    const auto listHeight = countVisibleRows (getCurrentBank().items.size(), theme.rows) * rowHeight;
    // Five visible rows give 150 + 5 * 34 = 320; a gallery of 120 adds 130 with its gap, making
    // 450.
    return frameHeight + listHeight + (gallery->isVisible() ? getGalleryHeight (theme) + gapBelowGallery : 0);
}

void AllPresetsPopupDialog::updateSize()
{
    setSize (limitWidth (theme.width, 280), computeHeight());
    // setSize calls this only when the size changes, but a new theme or bank may need another
    // layout at the same size.
    resized();
    repaint();
}

void AllPresetsPopupDialog::paint (juce::Graphics& g)
{
    PanelPainting::paintPanel (g, getLocalBounds(), titleRow.height, theme);
    PanelPainting::paintCard (g, listCard, theme);
}

void AllPresetsPopupDialog::resized()
{
    auto area = layOutTitleRow().withTrimmedTop (24);
    // Covers the same area as the list, which is possible because only one of the two is ever
    // visible.
    emptyLabel.setBounds (area.reduced (14, 0));

    if (gallery->isVisible())
    {
        gallery->setBounds (area.removeFromTop (getGalleryHeight (theme)).reduced (4));
        area.removeFromTop (gapBelowGallery);
    }

    // Empty without presets, which leaves the hidden label and list without any size as well.
    // paint draws the card from this rectangle.
    listCard = list.isVisible() ? area.withTrimmedBottom (18).reduced (14, 8) : juce::Rectangle<int>();

    auto inside = listCard.reduced (8);
    bankLabel.setBounds (inside.removeFromTop (22));
    list.setBounds (inside.withTrimmedTop (6));
}

int AllPresetsPopupDialog::getNumRows()
{
    return getCurrentBank().items.size();
}

juce::String AllPresetsPopupDialog::getNameForRow (int row)
{
    // Array's operator[] gives a default item for a row out of range, so no check is needed here,
    // unlike with getReference in paintListBoxItem.
    return getCurrentBank().items[row].name;
}

void AllPresetsPopupDialog::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    // JUCE may ask for rows past the end of the list.
    if (! juce::isPositiveAndBelow (row, getNumRows()))
        return;

    const auto& item = getCurrentBank().items.getReference (row);
    const auto area = juce::Rectangle<int> (width, height).reduced (6, 3);
    const auto isHighlighted = isSelected || item.programIndex == currentProgramIndex;

    if (isHighlighted)
    {
        // The selected row gets the full highlight and bold text. The current program, when
        // another row is selected, gets half the highlight and plain text.
        g.setColour (theme.highlight.withAlpha (isSelected ? 1.0f : 0.5f));
        g.fillRoundedRectangle (area.toFloat(), std::max (PanelPainting::getCorner (theme) * 0.5f, 2.0f));
    }

    g.setColour (isHighlighted ? theme.accent : theme.presetText);
    g.setFont (isSelected ? Fonts::bold (14.0f) : Fonts::plain (14.0f));
    g.drawText (item.name, area.reduced (10, 0), juce::Justification::centredLeft);
}

void AllPresetsPopupDialog::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    if (! juce::isPositiveAndBelow (row, getNumRows()))
        return;

    // Closing may delete the dialog, so all that is needed afterwards is taken first.
    const auto programIndex = getCurrentBank().items[row].programIndex;
    // A copy, not a reference, as the member goes away with the dialog.
    const auto report = onProgramChosen;
    const auto* window = findWindow();
    auto* parent = window != nullptr ? window->getOwner() : nullptr;
    closeDialog();

    // The deferred call holds only copies and never touches the dialog. Without a callback, the
    // click just closes it.
    if (report != nullptr)
        callLater (parent, [report, programIndex] { report (programIndex); });
}

} // namespace Orvane
