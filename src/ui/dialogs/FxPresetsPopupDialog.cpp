#include "ui/dialogs/FxPresetsPopupDialog.h"

#include "ui/dialogs/Alerts.h"
#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr auto rowHeight = 30;

} // namespace

FxPresetsPopupDialog* FxPresetsPopupDialog::show (juce::Component* parent, const Widget& widget,
                                                  FxPresetsListSnapshot snapshot, Callbacks callbacks, bool nonModal)
{
    auto dialog = std::make_unique<FxPresetsPopupDialog> (
        makeAppearance (widget), std::move (snapshot), DarkPopupButton::widgetColours (widget), std::move (callbacks));
    return FramelessDialogWindow::open (std::move (dialog), parent, nonModal);
}

FxPresetsPopupDialog::Appearance FxPresetsPopupDialog::makeAppearance (const Widget& widget)
{
    return { .title = textOr (widget.infoPopupTitle, "Presets FX"),
             .emptyText =
                 textOr (widget.infoBody, "No FX presets yet.\nClick New preset to save your current settings."),
             .theme = widget.panelPopup };
}

FxPresetsPopupDialog::FxPresetsPopupDialog (const Appearance& appearance, FxPresetsListSnapshot firstSnapshot,
                                            DarkPopupButton::Colours buttonColours, Callbacks ownerCallbacks)
    : PopupDialog ({ .height = 36, .margin = 14 }),
      callbacks (std::move (ownerCallbacks)),
      newButton ("New preset", buttonColours),
      saveButton ("Save", buttonColours),
      deleteButton ("Delete", buttonColours)
{
    addList (list, rowHeight);
    addLabel (emptyLabel, Fonts::plain (14.0f), juce::Justification::centred);
    addButton (newButton, [this] { promptNewPreset(); });
    addButton (saveButton, [this] { confirmSavePreset(); });
    addButton (deleteButton, [this] { confirmDeletePreset(); });

    setAppearance (appearance);
    setSnapshot (std::move (firstSnapshot));
}

void FxPresetsPopupDialog::setAppearance (const Appearance& appearance)
{
    titleLabel.setText (appearance.title, juce::dontSendNotification);
    emptyLabel.setText (appearance.emptyText, juce::dontSendNotification);
    applyTheme (appearance.theme);
}

void FxPresetsPopupDialog::applyTheme (const PanelPopupTheme& newTheme)
{
    theme = newTheme;
    closeButton.setStyle (TitleCloseButton::styleFor (theme));
    applyFonts();
    updateSize();
}

/** The typefaces are the same in every theme, which leaves the colour. */
void FxPresetsPopupDialog::applyFonts()
{
    for (auto* label : { &titleLabel, &emptyLabel })
        label->setColour (juce::Label::textColourId, theme.titleText);
}

void FxPresetsPopupDialog::setSnapshot (FxPresetsListSnapshot newSnapshot)
{
    snapshot = std::move (newSnapshot);
    list.setVisible (getNumRows() > 0);
    emptyLabel.setVisible (getNumRows() == 0);
    updateSize();

    const auto currentRow = std::max (snapshot.programIndices.indexOf (snapshot.currentIndex), 0);
    showRow (list, std::min (currentRow, getNumRows() - 1));
    enableButtonsFor (list.getSelectedRow());
}

void FxPresetsPopupDialog::refresh()
{
    if (callbacks.getSnapshot != nullptr)
        setSnapshot (callbacks.getSnapshot());
}

void FxPresetsPopupDialog::refreshIf (bool succeeded)
{
    if (succeeded)
        refresh();
}

void FxPresetsPopupDialog::refreshOrTellOf (bool saved)
{
    if (saved)
        refresh();
    else
        Alerts::showSaveFailure (*this,
                                 callbacks.getSaveFailure != nullptr ? callbacks.getSaveFailure() : juce::String());
}

void FxPresetsPopupDialog::enableButtonsFor (int row)
{
    saveButton.setEnabled (row >= 0);
    deleteButton.setEnabled (snapshot.isUserPreset[row]);
}

int FxPresetsPopupDialog::getProgramIndexForRow (int row) const
{
    return juce::isPositiveAndBelow (row, snapshot.programIndices.size()) ? snapshot.programIndices[row] : -1;
}

void FxPresetsPopupDialog::promptNewPreset()
{
    const auto create = [this] (const juce::String& name)
    {
        if (callbacks.onNewPreset != nullptr)
            refreshOrTellOf (callbacks.onNewPreset (name));
    };

    Alerts::askForName (*this,
                        { .title = "New FX preset", .message = "Enter a name for this preset:", .confirmText = "Save" },
                        "Preset name:", create);
}

void FxPresetsPopupDialog::confirmSavePreset()
{
    const auto row = list.getSelectedRow();
    const auto programIndex = getProgramIndexForRow (row);

    if (programIndex >= 0 && callbacks.onSavePreset != nullptr && juce::isPositiveAndBelow (row, snapshot.names.size()))
        Alerts::confirmSavePreset (*this, snapshot.names[row],
                                   [this, programIndex] { refreshOrTellOf (callbacks.onSavePreset (programIndex)); });
}

void FxPresetsPopupDialog::confirmDeletePreset()
{
    const auto row = list.getSelectedRow();
    const auto programIndex = getProgramIndexForRow (row);

    if (programIndex < 0 || callbacks.onDeletePreset == nullptr || ! snapshot.isUserPreset[row])
        return;

    const auto name =
        juce::isPositiveAndBelow (row, snapshot.names.size()) ? snapshot.names[row] : juce::String ("this preset");
    const Alerts::Question question { .icon = juce::MessageBoxIconType::WarningIcon,
                                      .title = "Delete preset",
                                      .message = "Are you sure you want to delete \"" + Alerts::fitName (name) + "\"?",
                                      .confirmText = "Delete",
                                      .returnKeyConfirms = false };
    Alerts::confirm (*this, question, [this, programIndex] { refreshIf (callbacks.onDeletePreset (programIndex)); });
}

int FxPresetsPopupDialog::computeHeight() const
{
    constexpr auto emptyHeight = 236;
    constexpr auto frameHeight = 150;

    const auto numRows = countVisibleRows (snapshot.names.size(), theme.rows);
    return numRows == 0 ? emptyHeight : frameHeight + numRows * rowHeight;
}

void FxPresetsPopupDialog::updateSize()
{
    setSize (limitWidth (theme.width, 300), computeHeight());
    resized();
    repaint();
}

void FxPresetsPopupDialog::paint (juce::Graphics& g)
{
    PanelPainting::paintPanel (g, getLocalBounds(), titleRow.height, theme);
    PanelPainting::paintCard (g, listCard, theme);
    PanelPainting::paintFooterLine (g, footer, theme.border);
}

void FxPresetsPopupDialog::resized()
{
    auto area = layOutTitleRow().withTrimmedTop (14);
    footer = area.removeFromBottom (52);
    layOutButtons();

    area.reduce (4, 0);
    emptyLabel.setBounds (area);
    listCard = list.isVisible() ? area : juce::Rectangle<int>();
    list.setBounds (listCard.reduced (6, 8));
}

void FxPresetsPopupDialog::layOutButtons()
{
    auto row = footer.reduced (0, 10);
    deleteButton.setBounds (row.removeFromRight (88).reduced (4, 0));
    saveButton.setBounds (row.removeFromRight (72).reduced (4, 0));
    newButton.setBounds (row.removeFromLeft (112).reduced (4, 0));
}

int FxPresetsPopupDialog::getNumRows()
{
    return snapshot.names.size();
}

juce::String FxPresetsPopupDialog::getNameForRow (int row)
{
    return snapshot.names[row];
}

void FxPresetsPopupDialog::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    if (row < getNumRows())
        PanelPainting::paintNameRow (g, { width, height }, snapshot.names[row], isSelected, theme);
}

void FxPresetsPopupDialog::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    enableButtonsFor (row);
    chooseRow (row);
}

void FxPresetsPopupDialog::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    chooseRow (row);
}

void FxPresetsPopupDialog::chooseRow (int row)
{
    const auto programIndex = getProgramIndexForRow (row);

    if (row < getNumRows() && programIndex >= 0 && callbacks.onSelect != nullptr)
    {
        snapshot.currentIndex = programIndex;
        callbacks.onSelect (programIndex);
    }

    closeDialog();
}

} // namespace Orvane
