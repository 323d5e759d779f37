/*
 * Covers the list of demos: its playback buttons, and the file that is written when a row is
 * dragged out. Playback is seen through a log filled by the callbacks. For a drag, the dialog asks
 * for the row's source file, and the tests look at the copy that appears in the drag folder under
 * the demo's name. The later tests put obstacles into that folder's path and check that the copy
 * goes elsewhere or is not made.
 */
#include "ui/dialogs/MidiListPopupDialog.h"

#include "support/Sandbox.h"
#include "ui/dialogs/DialogFixture.h"

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace Orvane::Testing
{
namespace
{

struct MidiListDialog : public DialogFixture
{
    MidiListPopupDialog& open (const juce::StringArray& names)
    {
        const MidiListPopupDialog::Callbacks callbacks {
            .onPlay = [this] (int row) { log.add ("play " + juce::String (row)); },
            .onStop = [this] { log.add ("stop"); },
            .getMidiFileForRow = [this] (int row)
            { return demoFile.exists() ? demoFile : writeTextFile (scratch ("demo.mid"), juce::String (row)); },
            .onLoopChanged = [this] (bool isOn) { log.add (isOn ? "loop" : "once"); },
            .isLooping = [] { return true; },
        };

        return *MidiListPopupDialog::show (parent.get(), widget, names, 0, callbacks, true);
    }

    const juce::File dragFolder = getMidiDragFolder();
    juce::File demoFile; // when it exists, in place of one written for the row
    juce::StringArray log;
};

} // namespace

TEST_F (MidiListDialog, PlaysStopsAndLoops)
{
    auto& dialog = open ({ "Intro", "Groove" });
    EXPECT_EQ (dialog.getHeight(), 272);
    // The dialog stands 12 pixels to the right of its parent.
    EXPECT_EQ (dialog.getTopLevelComponent()->getX(), parent->getRight() + 12);

    // A click only selects. Play then uses the selected row 1, whereas a double click plays the
    // row under it, here row 0.
    clickRow (dialog, 1);
    EXPECT_TRUE (log.isEmpty());

    clickButton (dialog, "Play");
    doubleClick (dialog, centreOfRow (dialog, 0));
    // isLooping answers true when the dialog opens, so the first click switches looping off and
    // logs "once".
    clickButton (dialog, "Loop");
    clickButton (dialog, "Loop");
    clickButton (dialog, "Stop");
    EXPECT_EQ (log.joinIntoString (", "), "play 1, play 0, once, loop, stop");
}

TEST_F (MidiListDialog, HasNothingToPlayOrDragWithoutDemos)
{
    auto& dialog = open ({});
    clickButton (dialog, "Play");

    EXPECT_TRUE (log.isEmpty());
    EXPECT_EQ (dialog.getHeight(), 260);
    EXPECT_EQ (find<juce::ListBox> (dialog), nullptr);
    EXPECT_EQ (find<juce::Label> (dialog, "Drag a row into your DAW"), nullptr);
}

TEST_F (MidiListDialog, DragsThePressedRowAfterSixPixels)
{
    auto& dialog = open ({ "Groove", "Intro: Live/Take?" });

    // Five pixels still count as a click and write nothing, while six start the drag. The pair
    // pins the threshold from both sides.
    dragInWindow (dialog, centreOfRow (dialog, 1), { 5.0f, 0.0f });
    EXPECT_EQ (listFolder (dragFolder), "");

    dragInWindow (dialog, centreOfRow (dialog, 1), { 6.0f, 0.0f });
    // The colon, slash and question mark each become a hyphen, so the name is valid as a file name
    // and stays inside the folder.
    EXPECT_EQ (listFolder (dragFolder), "Intro- Live-Take-.mid");
    EXPECT_EQ (dragFolder.getChildFile ("Intro- Live-Take-.mid").loadFileAsString(), "1");
}

TEST_F (MidiListDialog, DragsNoFileByTheScrollBarOrTheTitleBar)
{
    // The list must be longer than the dialog for its scroll bar to have any travel.
    auto& dialog = open (juce::StringArray::fromTokens (juce::String::repeatedString ("Demo ", 40), false));
    auto& scrollBar = get<juce::ListBox> (dialog).getVerticalScrollBar();

    dragInWindow (dialog, dialog.getLocalPoint (&scrollBar, centreOf (scrollBar).withY (20.0f)), { 0.0f, 60.0f });
    // The bar has to have moved, or the empty drag folder below would prove nothing about it.
    EXPECT_GT (scrollBar.getCurrentRangeStart(), 0.0);

    dragInWindow (dialog, { 100.0f, 20.0f }, { 30.0f, 10.0f });
    EXPECT_EQ (listFolder (dragFolder), "");
}

TEST_F (MidiListDialog, NamesTheDraggedFileAfterTheDemo)
{
    // An existing MIDI ending is kept, otherwise .mid is added. A blank name falls back to one
    // made from the product name, and "../up" loses its slash, so it cannot leave the folder.
    const std::pair<const char*, const char*> cases[] {
        { "Groove.MIDI", "Groove.MIDI" }, { " ", "Demo MIDI.mid" }, { "../up", "..-up.mid" }, { "~root", "~root.mid" }
    };

    for (const auto& [name, fileName] : cases)
    {
        const auto file = open ({ name }).makeDragFile (0);
        EXPECT_EQ (file.getFileName(), fileName);
        EXPECT_TRUE (file.existsAsFile() && file.getParentDirectory() == dragFolder) << name;
    }

    // A file now stands where the folder should be, so no copy can be made there. The source file
    // itself is handed out instead.
    dragFolder.deleteRecursively();
    writeTextFile (dragFolder, "in the way");
    EXPECT_TRUE (open ({ "Groove" }).makeDragFile (0) == scratch ("demo.mid"));
}

#if ! JUCE_WINDOWS
TEST_F (MidiListDialog, WritesTheDraggedFileThroughNoLink)
{
    const auto mine = scratch ("Mine");

    // The link is placed at the folder above in the first round and at the drag folder itself in
    // the second.
    for (const auto& level : { dragFolder.getParentDirectory(), dragFolder })
    {
        // Clears what the round before left, its link included, so that the new link can be
        // created at its place.
        dragFolder.getParentDirectory().deleteRecursively();
        // Two files are laid out because the link's level decides which of them a copy written
        // through it would hit.
        writeTextFile (mine.getChildFile ("Groove.mid"), "mine");
        writeTextFile (mine.getChildFile ("MidiDrag/Groove.mid"), "mine");
        ASSERT_TRUE (level.getParentDirectory().createDirectory() && mine.createSymbolicLink (level, true));

        const auto file = open ({ "Groove" }).makeDragFile (0);
        // The drag must still work, with the row's content, from a folder outside both the link
        // and its target.
        EXPECT_EQ (file.loadFileAsString(), "0") << level.getFileName();
        EXPECT_FALSE (file.isAChildOf (mine) || file.isAChildOf (level)) << file.getFullPathName();
        EXPECT_EQ (mine.getChildFile ("Groove.mid").loadFileAsString(), "mine");
        EXPECT_EQ (mine.getChildFile ("MidiDrag/Groove.mid").loadFileAsString(), "mine");
    }
}

TEST_F (MidiListDialog, DragsNoPipe)
{
    demoFile = scratch ("pipe.mid");
    // Opening a pipe without a writer blocks, so copying from it would hang the program. The pipe
    // exists, so the fixture hands it over as the source, and an empty File is expected back.
    ASSERT_EQ (mkfifo (demoFile.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_EQ (open ({ "Groove" }).makeDragFile (0), juce::File());
    EXPECT_EQ (listFolder (dragFolder), "");
}
#endif

} // namespace Orvane::Testing
