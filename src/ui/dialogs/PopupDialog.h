#pragma once

#include "ui/dialogs/TitleCloseButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

class FramelessDialogWindow;

/** What all popup dialogs have: a title row with a close cross, and a FramelessDialogWindow that owns them. */
class PopupDialog : public juce::Component
{
public:
    /** Closes the dialog's window. A non-modal dialog is deleted before this returns. */
    void closeDialog();

protected:
    /** The measures of the title row, in pixels. */
    struct TitleRow
    {
        int height = 40;
        int margin = 24;
        int crossSize = 28;
        float fontHeight = 13.0f;
    };

    explicit PopupDialog (TitleRow measures);

    FramelessDialogWindow* findWindow() const;

    /** Places the title and the cross, and returns what lies below them between the side margins. */
    juce::Rectangle<int> layOutTitleRow();

    /** Makes a label that lets clicks through a visible child. */
    void addLabel (juce::Label& label, const juce::Font& font, juce::Justification justification);

    /** Makes a list without a background or an outline a visible child. */
    void addList (juce::ListBox& listBox, int rowHeight);

    /** Makes a button with the pointing-hand cursor a visible child. */
    void addButton (juce::Button& button, std::function<void()> action);

    /** Brings a list up to date with its model, and selects the row and scrolls to it. The list must have its size. */
    static void showRow (juce::ListBox& listBox, int row);

    /** How many of its rows a list shows at a time, given the number that a theme asks for. */
    static int countVisibleRows (int numRows, int themeRows);

    /** The width that a theme asks for, within what the dialog can be laid out in. */
    static int limitWidth (int themeWidth, int narrowest);

    static juce::String textOr (const juce::String& text, const juce::String& fallback);

    const TitleRow titleRow;
    juce::Label titleLabel;
    TitleCloseButton closeButton;
};

} // namespace Orvane
