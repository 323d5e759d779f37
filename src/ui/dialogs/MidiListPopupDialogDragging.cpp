/*
 * Turns mouse gestures on the MIDI list into moves of the window or drags of a file into another
 * program. mouseDown() picks one of the two, and mouseDrag() carries it on. For a file,
 * handleRowDrag() waits for enough movement, finds the row, prepares a named copy and starts the
 * system's drag in a later call. isDraggingFile is set from that moment until the drag ends or the
 * mouse is pressed again, which keeps one gesture from starting several drags.
 */
#include "ui/dialogs/MidiListPopupDialog.h"

#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SafeReads.h"
#include "model/files/TemporaryFolders.h"
#include "ui/dialogs/FramelessDialogWindow.h"

namespace Orvane
{
namespace
{

constexpr auto shortestDragPixels = 6;

juce::String makeDragFileName (const juce::String& demoName)
{
    // Characters are replaced by position, so both strings need the same length, nine here. "Bass
    // 1/2" becomes "Bass 1-2.mid", while "Intro.MIDI" keeps its own extension.
    auto name = demoName.trim().replaceCharacters ("\\/:*?\"<>|", "---------");

    if (name.isEmpty())
        name = "Demo MIDI";

    return name.endsWithIgnoreCase (".mid") || name.endsWithIgnoreCase (".midi") ? name : name + ".mid";
}

juce::File getDragFolder()
{
    return TemporaryFolders::choose ("OrvaneVST", { "MidiDrag" }).getChildFile ("MidiDrag");
}

} // namespace

juce::File MidiListPopupDialog::makeDragFile (int row) const
{
    // The empty file returned here fails existsAsFile(), which is how the callers learn that there
    // is nothing to drag.
    if (callbacks.getMidiFileForRow == nullptr || ! isValidRow (row))
        return {};

    const auto source = callbacks.getMidiFileForRow (row);

    // A host would wait for ever on a pipe.
    if (! SafeReads::isRegularFile (source))
        return {};

    const auto folder = getDragFolder();
    const auto copy = SafeNames::getChild (folder, makeDragFileName (names[row]));
    // The folder has to exist before the copy is made. If either step fails, the source itself is
    // dragged, under its own name.
    return SafeFolders::create (folder) && SafeFiles::copy (source, copy) ? copy : source;
}

/** The dialog listens to the list, so these three also get the events of its rows and its scroll bar. */
void MidiListPopupDialog::mouseDown (const juce::MouseEvent& event)
{
    auto* window = findWindow();
    // The event may come from a row or another child, so its position is converted before it is
    // compared with the title row.
    const auto position = event.getEventRelativeTo (this).getPosition();
    isMovingWindow = window != nullptr && position.y < titleRow.height && ! closeButton.getBounds().contains (position);

    if (isMovingWindow)
    {
        windowDragger.startDraggingComponent (window, event);
        setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    }
    else
    {
        // A press outside the card stores -1, so a row from an earlier gesture is not dragged by
        // mistake.
        pressedRow = getRowAt (event);
        isDraggingFile = false;
    }
}

void MidiListPopupDialog::mouseDrag (const juce::MouseEvent& event)
{
    if (isMovingWindow)
        windowDragger.dragComponent (findWindow(), event, nullptr);
    else if (event.eventComponent != &list.getVerticalScrollBar())
        handleRowDrag (event);
}

void MidiListPopupDialog::mouseUp (const juce::MouseEvent&)
{
    isMovingWindow = false;
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

int MidiListPopupDialog::getRowAt (const juce::MouseEvent& event) const
{
    const auto position = getLocalPoint (event.eventComponent, event.getPosition());

    if (! listCard.contains (position))
        return -1;

    // The list counts from its own corner and lies 8 pixels inside the card. A point 5 pixels from
    // the card's left edge gets x = -3, which yields no row.
    const auto inList = position - list.getPosition();
    return list.getRowContainingPosition (inList.x, inList.y);
}

int MidiListPopupDialog::findRowToDrag (const juce::MouseEvent& event) const
{
    // The pressed row comes first because the pointer may have crossed into a neighbouring row
    // before the drag is recognised. The selected row is the last resort and may be -1, which
    // makeDragFile() answers with an empty file.
    for (const auto row : { pressedRow, getRowAt (event) })
        if (isValidRow (row))
            return row;

    return list.getSelectedRow();
}

void MidiListPopupDialog::handleRowDrag (const juce::MouseEvent& event)
{
    if (isDraggingFile || event.getDistanceFromDragStart() < shortestDragPixels)
        return;

    const auto row = findRowToDrag (event);
    const auto file = makeDragFile (row);

    if (! file.existsAsFile())
        return;

    // Set before the deferred call, because more drag events can arrive until it runs, and each
    // would prepare and start another drag.
    isDraggingFile = true;
    pressedRow = row;
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    callLater (this, [this, file] { startFileDrag (file); });
}

/** Not to be called from a mouse handler: the system may run the whole drag before it returns. */
void MidiListPopupDialog::startFileDrag (const juce::File& file)
{
    // The dialog may be deleted while the drag is running, so the callback holds a pointer that
    // turns null with it.
    const auto onFinished = [dialog = SafePointer<MidiListPopupDialog> (this)]
    {
        if (dialog != nullptr)
            dialog.getComponent()->endFileDrag();
    };

    auto* source = dragSource != nullptr ? dragSource.getComponent() : getTopLevelComponent();
    // The false allows copying only. The file may be the demo itself when no copy could be made,
    // and a move would take it away.
    performExternalDragDropOfFiles (juce::StringArray (file.getFullPathName()), false, source, onFinished);
}

void MidiListPopupDialog::endFileDrag()
{
    isDraggingFile = false;
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

bool MidiListPopupDialog::shouldDropFilesWhenDraggedExternally (const juce::DragAndDropTarget::SourceDetails& details,
                                                                juce::StringArray& files, bool& canMoveFiles)
{
    // Outside a drag of this dialog no file is offered. The description is read as the row number,
    // which makeDragFile() checks.
    const auto file = isDraggingFile ? makeDragFile (details.description) : juce::File();

    if (! file.existsAsFile())
        return false;

    files.add (file.getFullPathName());
    canMoveFiles = false;
    return true;
}

} // namespace Orvane
