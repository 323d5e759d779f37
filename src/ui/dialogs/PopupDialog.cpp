/*
 * Gives popup dialogs a common title row, uniformly set up child components and limits for sizes
 * that come from a theme. A derived dialog calls layOutTitleRow when it lays itself out and places
 * its content in the rectangle that comes back. Closing goes through the enclosing window, so the
 * cross and the window's own close button share one path.
 */
#include "ui/dialogs/PopupDialog.h"

#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/look/Fonts.h"

namespace Orvane
{

PopupDialog::PopupDialog (TitleRow measures) : titleRow (measures)
{
    addLabel (titleLabel, Fonts::bold (titleRow.fontHeight), juce::Justification::centredLeft);
    addButton (closeButton, [this] { closeDialog(); });
}

void PopupDialog::closeDialog()
{
    // Outside a FramelessDialogWindow there is nothing to close, and the call does nothing.
    if (auto* window = findWindow())
        window->closeButtonPressed();
}

FramelessDialogWindow* PopupDialog::findWindow() const
{
    return findParentComponentOfClass<FramelessDialogWindow>();
}

juce::Rectangle<int> PopupDialog::layOutTitleRow()
{
    constexpr auto roomAroundCross = 8;

    auto area = getLocalBounds();
    auto row = area.removeFromTop (titleRow.height);
    // Taken off before the title is placed, so a long title cannot run under the cross. The cell
    // is 8 px wider than the cross, which leaves 4 on either side.
    const auto crossCell = row.removeFromRight (titleRow.crossSize + roomAroundCross);

    closeButton.setBounds (crossCell.withSizeKeepingCentre (titleRow.crossSize, titleRow.crossSize));
    titleLabel.setBounds (row.reduced (titleRow.margin, 0));
    return area.reduced (titleRow.margin, 0);
}

void PopupDialog::addLabel (juce::Label& label, const juce::Font& font, juce::Justification justification)
{
    label.setFont (font);
    label.setJustificationType (justification);
    // Clicks on the text go to the component behind it.
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

void PopupDialog::addList (juce::ListBox& listBox, int rowHeight)
{
    listBox.setRowHeight (rowHeight);
    listBox.setOutlineThickness (0);
    // Transparent, so that what the dialog paints behind the list shows through.
    listBox.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    listBox.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (listBox);
}

void PopupDialog::addButton (juce::Button& button, std::function<void()> action)
{
    button.onClick = std::move (action);
    button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (button);
}

void PopupDialog::showRow (juce::ListBox& listBox, int row)
{
    // Has to come first: the list ignores a selection beyond the number of rows it last counted.
    listBox.updateContent();
    listBox.selectRow (row);
    listBox.scrollToEnsureRowIsOnscreen (row);
    listBox.repaint();
}

int PopupDialog::countVisibleRows (int numRows, int themeRows)
{
    // With 40 rows, a theme asking for 30 gets 16 and one asking for 1 gets 3; a list of 2 rows
    // shows 2, and an empty one 0.
    return std::min (numRows, juce::jlimit (3, 16, themeRows));
}

int PopupDialog::limitWidth (int themeWidth, int narrowest)
{
    constexpr auto widest = 900;
    // The narrowest width must not exceed 900, since jlimit needs its limits in order.
    return juce::jlimit (narrowest, widest, themeWidth);
}

juce::String PopupDialog::textOr (const juce::String& text, const juce::String& fallback)
{
    return text.isNotEmpty() ? text : fallback;
}

} // namespace Orvane
