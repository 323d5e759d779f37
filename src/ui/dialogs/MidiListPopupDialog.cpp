/*
 * Shows the demo names in a list with buttons to play, stop and loop, and leaves the actual
 * playback to the owner's callbacks. The names and callbacks are fixed at construction, which also
 * decides whether the list, the text for an empty list and the drag hint are visible. Height and
 * layout both depend on that choice, so it is made before the theme sets the size. The Play button
 * and a double click meet in playRow(), and the dialog listens to the list's mouse events so that
 * rows can be dragged out.
 */
#include "ui/dialogs/MidiListPopupDialog.h"

#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/PanelPainting.h"
#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr auto rowHeight = 34;
constexpr auto hintHeight = 18;

} // namespace

MidiListPopupDialog* MidiListPopupDialog::show (juce::Component* parent, const Widget& widget,
                                                const juce::StringArray& names, int initialRow, Callbacks callbacks,
                                                bool nonModal)
{
    // The parent is passed on twice: to the dialog as the source of file drags, and to the window
    // as the component to open beside.
    auto dialog =
        std::make_unique<MidiListPopupDialog> (parent, makeContent (widget), DarkPopupButton::widgetColours (widget),
                                               names, initialRow, std::move (callbacks));
    return FramelessDialogWindow::open (std::move (dialog), parent, nonModal,
                                        FramelessDialogWindow::Placement::besideParent);
}

MidiListPopupDialog::Content MidiListPopupDialog::makeContent (const Widget& widget)
{
    return { .title = textOr (widget.infoPopupTitle, "MIDI demos"),
             .emptyText = textOr (widget.infoBody, "No demo MIDI files yet.\nImport .mid files in Design Properties."),
             .theme = widget.panelPopup };
}

MidiListPopupDialog::MidiListPopupDialog (juce::Component* parent, const Content& content,
                                          DarkPopupButton::Colours buttonColours, const juce::StringArray& demoNames,
                                          int initialRow, Callbacks ownerCallbacks)
    : PopupDialog ({}),
      names (demoNames),
      callbacks (std::move (ownerCallbacks)),
      dragSource (parent),
      playButton ("Play", buttonColours),
      stopButton ("Stop", buttonColours),
      loopButton ("Loop", buttonColours)
{
    addList (list, rowHeight);
    addLabel (emptyLabel, Fonts::plain (14.0f), juce::Justification::centred);
    addLabel (hintLabel, Fonts::plain (11.0f), juce::Justification::centred);
    addButtons();

    // These have to precede setContent(), as computeHeight() and resized() ask whether the hint is
    // visible. The hint appears only when there are rows and a callback that can supply their
    // files.
    list.setVisible (! names.isEmpty());
    emptyLabel.setVisible (names.isEmpty());
    hintLabel.setVisible (! names.isEmpty() && callbacks.getMidiFileForRow != nullptr);
    hintLabel.setText ("Drag a row into your DAW", juce::dontSendNotification);
    setContent (content);

    // An initial row outside the list, such as -1, falls back to the first one. It is shown after
    // setContent(), when the list has its size.
    showRow (list, isValidRow (initialRow) ? initialRow : 0);
    // The true includes nested children, so presses and drags on the rows reach this dialog's own
    // mouse handlers.
    list.addMouseListener (this, true);
}

void MidiListPopupDialog::addButtons()
{
    const auto reportLoop = [this]
    {
        if (callbacks.onLoopChanged != nullptr)
            callbacks.onLoopChanged (loopButton.getToggleState());
    };

    addButton (playButton, [this] { playRow (list.getSelectedRow()); });
    addButton (stopButton, callbacks.onStop);
    addButton (loopButton, reportLoop);

    // JUCE flips the toggle before it reports the click, so reportLoop passes on the new state and
    // not the old one.
    loopButton.setClickingTogglesState (true);
    // Set without a notification, so that taking over the owner's state is not reported back to it
    // as a change.
    loopButton.setToggleState (callbacks.isLooping != nullptr && callbacks.isLooping(), juce::dontSendNotification);
}

void MidiListPopupDialog::setContent (const Content& content)
{
    titleLabel.setText (content.title, juce::dontSendNotification);
    emptyLabel.setText (content.emptyText, juce::dontSendNotification);
    setTheme (content.theme);
}

void MidiListPopupDialog::setTheme (const PanelPopupTheme& newTheme)
{
    theme = newTheme;
    closeButton.setStyle (TitleCloseButton::styleFor (theme));
    titleLabel.setColour (juce::Label::textColourId, theme.titleText);
    emptyLabel.setColour (juce::Label::textColourId, theme.titleText);
    hintLabel.setColour (juce::Label::textColourId, theme.titleText.withAlpha (0.55f));

    // On a change of size this calls resized(). The height is computed after the new theme is
    // stored, because it depends on the theme's number of rows.
    setSize (limitWidth (theme.width, 280), computeHeight());
    repaint();
}

void MidiListPopupDialog::playRow (int row)
{
    // With nothing selected the Play button passes -1, which is turned away here.
    if (! isValidRow (row) || callbacks.onPlay == nullptr)
        return;

    // Selected before the callback, so that the highlighted row is already the one being played.
    list.selectRow (row);
    callbacks.onPlay (row);
}

bool MidiListPopupDialog::isValidRow (int row) const
{
    return juce::isPositiveAndBelow (row, names.size());
}

int MidiListPopupDialog::computeHeight() const
{
    constexpr auto emptyHeight = 260;
    constexpr auto frameHeight = 186;

    if (names.isEmpty())
        return emptyHeight;

    // Five visible rows with the hint make 186 + 5 * 34 + 18 = 374, and without it 356.
    // isVisible() reads the hint's own flag, so this works before the dialog is on the screen.
    return frameHeight + countVisibleRows (names.size(), theme.rows) * rowHeight
         + (hintLabel.isVisible() ? hintHeight : 0);
}

void MidiListPopupDialog::paint (juce::Graphics& g)
{
    PanelPainting::paintPanel (g, getLocalBounds(), titleRow.height, theme);
    PanelPainting::paintCard (g, listCard, theme);
    PanelPainting::paintFooterLine (g, buttonRow, theme.border);
}

void MidiListPopupDialog::resized()
{
    // The footer is taken from the bottom first and the hint sits just above it. A hidden hint
    // takes no strip, which leaves its 18 pixels to the list.
    auto area = layOutTitleRow().withTrimmedTop (24);
    buttonRow = area.removeFromBottom (52);
    layOutButtons();

    if (hintLabel.isVisible())
        hintLabel.setBounds (area.removeFromBottom (hintHeight));

    area.reduce (14, 0);
    emptyLabel.setBounds (area);
    // Without names the card is empty, so getRowAt() finds no position inside it.
    listCard = names.isEmpty() ? juce::Rectangle<int>() : area;
    list.setBounds (listCard.reduced (8, 12));
}

void MidiListPopupDialog::layOutButtons()
{
    constexpr auto slotWidth = 88;

    auto row = buttonRow.reduced (0, 10);
    // Stop is cut off first and so stands at the far right, with Play to its left. Each slot of 88
    // holds a button of 80, which puts 8 pixels between the two.
    stopButton.setBounds (row.removeFromRight (slotWidth).reduced (4, 0));
    playButton.setBounds (row.removeFromRight (slotWidth).reduced (4, 0));
    loopButton.setBounds (row.removeFromLeft (slotWidth).reduced (4, 0));
}

int MidiListPopupDialog::getNumRows()
{
    return names.size();
}

juce::String MidiListPopupDialog::getNameForRow (int row)
{
    // A StringArray answers an index out of range with an empty string, so no check is needed
    // here.
    return names[row];
}

void MidiListPopupDialog::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    // The list box may ask for a row past the last one, which is left unpainted.
    if (isValidRow (row))
        PanelPainting::paintNameRow (g, { width, height }, names[row], isSelected, theme);
}

void MidiListPopupDialog::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    // Remembered for findRowToDrag(), which prefers this row to the one under the pointer.
    pressedRow = row;
}

void MidiListPopupDialog::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    playRow (row);
}

} // namespace Orvane
