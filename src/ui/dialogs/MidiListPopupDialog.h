#pragma once

#include "ui/dialogs/DarkPopupButton.h"
#include "ui/dialogs/PopupDialog.h"

namespace Orvane
{

/** Lists the demo MIDI files, plays them, and lets the user drag one into the host. */
class MidiListPopupDialog final : public PopupDialog, public juce::ListBoxModel, public juce::DragAndDropContainer
{
public:
    struct Content
    {
        juce::String title, emptyText;
        PanelPopupTheme theme;
    };

    /** Any of them may be empty. */
    struct Callbacks
    {
        std::function<void (int row)> onPlay;
        std::function<void()> onStop;
        std::function<juce::File (int row)> getMidiFileForRow;
        std::function<void (bool)> onLoopChanged;
        std::function<bool()> isLooping;
    };

    /** Opens the dialog beside the parent, in a window that owns it and is deleted with the parent at the latest. */
    static MidiListPopupDialog* show (juce::Component* parent, const Widget& widget, const juce::StringArray& names,
                                      int initialRow, Callbacks callbacks, bool nonModal);

    static Content makeContent (const Widget& widget);

    /** Files are dragged out of the parent's window; without a parent, out of the dialog's own. */
    MidiListPopupDialog (juce::Component* parent, const Content& content, DarkPopupButton::Colours buttonColours,
                         const juce::StringArray& demoNames, int initialRow, Callbacks ownerCallbacks);

    void setContent (const Content& content);
    void setTheme (const PanelPopupTheme& newTheme);

    void playRow (int row);

    /** A temporary copy of the row's MIDI file, named after the demo; the file itself when it cannot be copied. */
    juce::File makeDragFile (int row) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool isSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;

    bool shouldDropFilesWhenDraggedExternally (const juce::DragAndDropTarget::SourceDetails&, juce::StringArray& files,
                                               bool& canMoveFiles) override;

private:
    void addButtons();
    bool isValidRow (int row) const;
    int computeHeight() const;
    void layOutButtons();

    int getRowAt (const juce::MouseEvent&) const;
    int findRowToDrag (const juce::MouseEvent&) const;
    void handleRowDrag (const juce::MouseEvent&);
    void startFileDrag (const juce::File& file);
    void endFileDrag();

    const juce::StringArray names;
    const Callbacks callbacks;
    PanelPopupTheme theme;

    SafePointer<juce::Component> dragSource;
    int pressedRow = -1;
    bool isDraggingFile = false;
    bool isMovingWindow = false;
    juce::ComponentDragger windowDragger;

    juce::Label emptyLabel, hintLabel;
    juce::ListBox list { {}, this };
    DarkPopupButton playButton, stopButton, loopButton;
    juce::Rectangle<int> listCard, buttonRow;
};

} // namespace Orvane
