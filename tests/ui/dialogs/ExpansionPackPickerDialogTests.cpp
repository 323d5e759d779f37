/*
 * Tests the dialog that browses folders for expansion packs and hands the chosen file to a
 * callback. The fixture lays out a small tree of files and makes its root the remembered folder,
 * so the picker opens there. Rows are addressed by number: 0 is the parent folder, 1 the folder
 * Bought, then brass and Zither. Entering a folder renumbers them, and installing closes the
 * picker, so references to it must not be used afterwards.
 */
#include "ui/dialogs/ExpansionPackPickerDialog.h"

#include "support/Sandbox.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/PackArtwork.h"

#if ! JUCE_WINDOWS
    #include <sys/stat.h>
#endif

namespace Orvane::Testing
{
namespace
{

struct PackPicker : public DialogFixture
{
    PackPicker()
    {
        // The files contain plain text, since the listing goes by name and kind of file. Deep has
        // its pack two levels down and therefore must not be listed.
        for (const auto* path : { "Zither.orvanepack", "brass.ORVANEPACK", "notes.txt", "Bought/Choir.orvanepack",
                                  "Deep/Down/Drums.orvanepack" })
            writeTextFile (scratch (path), "pack");

        ExpansionPackPickerDialog::rememberFolder (scratch());
    }

    ExpansionPackPickerDialog& open()
    {
        return *ExpansionPackPickerDialog::show (
            parent.get(), [this] (const juce::File& file) { chosen.add (file.getFileName()); }, {});
    }

    juce::StringArray chosen;
};

} // namespace

TEST_F (PackPicker, ListsPacksAndTheFoldersThatHoldThem)
{
    auto& picker = open();
    // Folders come before packs, and case is ignored in both extension and order: brass stands
    // before Zither.
    EXPECT_EQ (listRows (picker).joinIntoString (", "), "Parent Folder, Bought, brass.ORVANEPACK, Zither.orvanepack");

#if ! JUCE_WINDOWS
    picker.navigateTo (juce::File ("/"));
    EXPECT_FALSE (listRows (picker).contains ("Parent Folder"));
#endif
}

#if ! JUCE_WINDOWS
TEST_F (PackPicker, ListsAsPacksOnlyRegularFilesOnceLinksAreFollowed)
{
    // An assertion in a lambda leaves just the lambda, which must return void. The link is created
    // at path and points to target.
    const auto linkTo = [] (const juce::String& path, const juce::String& target)
    { ASSERT_TRUE (scratch (target).createSymbolicLink (scratch (path), false)) << path; };

    linkTo ("Linked.orvanepack", "Zither.orvanepack");
    linkTo ("Gone.orvanepack", "missing.orvanepack");
    // A link to itself never resolves to a file, and neither does the dangling one above.
    linkTo ("Loop.orvanepack", "Loop.orvanepack");
    ASSERT_EQ (mkfifo (scratch ("Pipe.orvanepack").getFullPathName().toRawUTF8(), 0600), 0);
    // The text file is written to create the folder. Its one entry with a pack's extension is a
    // pipe, so the folder Pipes must not be listed either.
    ASSERT_EQ (mkfifo (writeTextFile (scratch ("Pipes/notes.txt"), "")
                           .getSiblingFile ("Only.orvanepack")
                           .getFullPathName()
                           .toRawUTF8(),
                       0600),
               0);

    EXPECT_EQ (listRows (open()).joinIntoString (", "),
               "Parent Folder, Bought, brass.ORVANEPACK, Linked.orvanepack, Zither.orvanepack");
}
#endif

TEST_F (PackPicker, ForgetsTheSelectionButRemembersTheFolder)
{
    auto& picker = open();
    clickRow (picker, 2);
    EXPECT_TRUE (get<juce::Button> (picker, "Install").isEnabled());

    // A single click enters the folder, which drops the selected pack and disables the button
    // again.
    clickRow (picker, 1);
    EXPECT_FALSE (get<juce::Button> (picker, "Install").isEnabled());
    EXPECT_NE (find<juce::Label> (picker, "No file selected"), nullptr);

    clickButton (picker, "Cancel");
    EXPECT_TRUE (chosen.isEmpty());
    // The folder entered is remembered even though the picker was cancelled.
    EXPECT_EQ (listRows (open()).joinIntoString (", "), "Parent Folder, Choir.orvanepack");

    // When the remembered folder no longer exists, the documents folder takes its place.
    scratch ("Bought").deleteRecursively();
    EXPECT_TRUE (ExpansionPackPickerDialog::getLastFolder() == getDocumentsFolder());
}

TEST_F (PackPicker, SaysNoFileSelectedInGoldUntilAFolderIsListed)
{
    // With both the remembered folder and its fallback deleted there is nothing to list, not even
    // a row for the parent.
    scratch().deleteRecursively();
    getDocumentsFolder().deleteRecursively();

    auto& picker = open();
    const auto& label = get<juce::Label> (picker, "No file selected");
    EXPECT_EQ (picker.getNumRows(), 0);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xffe8c547));

    picker.navigateTo (getDocumentsFolder().getParentDirectory());
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colour (0xff909090));
}

TEST_F (PackPicker, InstallsThePackThatItNames)
{
    auto& picker = open();
    clickRow (picker, 2);
    // The key moves from row 2 to row 3, and both the label and the installed file must follow it
    // rather than the earlier click.
    pressKey (get<juce::ListBox> (picker), juce::KeyPress::downKey);
    EXPECT_NE (find<juce::Label> (picker, "Zither.orvanepack"), nullptr);

    clickButton (picker, "Install");
    EXPECT_EQ (chosen.joinIntoString (", "), "Zither.orvanepack");
    EXPECT_EQ (countOpenedWindows(), 0);
}

TEST_F (PackPicker, DoubleClickOnAFolderDoesNotInstallThePackThatComesToLieThere)
{
    auto& picker = open();
    // The first click already opens the folder, so the second lands on Choir, which now occupies
    // row 1. It belongs to the old gesture and must not install.
    doubleClick (picker, centreOfRow (picker, 1));
    EXPECT_EQ (picker.getNameForRow (1), "Choir.orvanepack");
    // Stops the test on failure, because an install would have closed the picker used below.
    ASSERT_TRUE (chosen.isEmpty());

    doubleClick (picker, centreOfRow (picker, 1));
    EXPECT_EQ (chosen.joinIntoString (", "), "Choir.orvanepack");
    EXPECT_EQ (countOpenedWindows(), 0);
}

TEST_F (PackPicker, TakesAPackFromTheChooserAndShowsTheFolderOfAnyOtherFile)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "Only JUCE's own chooser can be driven.";

    auto& picker = open();

    const auto choose = [&] (const juce::String& path)
    {
        clickButton (picker, "Open .orvanepack");
        auto& chooser = getOnDesktop<juce::FileChooserDialogBox>();
        get<juce::FileBrowserComponent> (chooser).setFileName (path);
        settle();
        clickButton (chooser, "Open");
    };

    // A file that is not a pack installs nothing but moves the picker to its folder.
    choose (writeTextFile (scratch ("Bought/receipt.txt"), "paid").getFullPathName());
    EXPECT_EQ (listRows (picker).joinIntoString (", "), "Parent Folder, Choir.orvanepack");

    // The bare name is found because the chooser opens in the picker's current folder, now Bought.
    choose ("Choir.orvanepack");
    EXPECT_EQ (chosen.joinIntoString (", "), "Choir.orvanepack");
    EXPECT_EQ (countOpenedWindows(), 0);
}

TEST (PackFileSize, IsGivenInKilobytesOrMegabytes)
{
    // Below a megabyte the size is divided by 1024 and shown with six significant digits, so
    // 1048575 bytes, or 1023.999, reads 1024 KB. One byte more switches to megabytes with one
    // decimal, and zero gives no text.
    const std::pair<juce::int64, const char*> cases[] {
        { 0, "" }, { 1500, "1.46484 KB" }, { 2048, "2 KB" }, { 1048575, "1024 KB" }, { 1048576, "1.0 MB" }
    };

    for (const auto& [bytes, text] : cases)
        EXPECT_EQ (ExpansionPackPickerDialog::formatFileSize (bytes), text);
}

TEST (FolderIcon, ItsOutlineReachesBelowTheArea)
{
    // The tab takes 22 of 100 pixels, which leaves a body of 78. The outline starts 0.22 x 78 = 17.16 above the
    // body and ends as far below it, at 22 - 17.16 + 78 + 2 x 17.16 = 117.16, drawn 1.2 pixels thick.
    juce::Image image (juce::Image::ARGB, 100, 140, true, juce::SoftwareImageType());
    {
        // The graphics context ends with this block, before the pixels are read.
        juce::Graphics g (image);
        PackArtwork::drawFolderIcon (g, { 100.0f, 100.0f }, false);
    }

    // The line covers 117.16 plus or minus 0.6, from 116.56 to 117.76: it touches pixel row 117
    // but not 118.
    EXPECT_GT (static_cast<int> (image.getPixelAt (50, 117).getAlpha()), 0);
    EXPECT_EQ (static_cast<int> (image.getPixelAt (50, 118).getAlpha()), 0);
}

} // namespace Orvane::Testing
