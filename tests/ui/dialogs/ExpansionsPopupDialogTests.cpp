/*
 * Opens the expansions dialog over a parent window, installs and removes packs by clicks and keys,
 * and checks the result from outside. A test reads three things: the folders on disk, the windows
 * still open, and numChanges, which the dialog's callback raises. A pack goes from a fixture
 * archive through the picker into the expansions folder, or stops at an overlay or an alert on the
 * way. Those refused or cancelled paths must leave both the folder and the count as they were.
 */
#include "ui/dialogs/ExpansionsPopupDialog.h"

#include "packs/ExpansionPackArchive.h"
#include "support/PackFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/ExpansionPackPickerDialog.h"

namespace Orvane::Testing
{
namespace
{

struct ExpansionsDialog : public DialogFixture
{
    using State = ExpansionsPopupDialog::OverlayState;

    ExpansionsPopupDialog& open()
    {
        // The final false makes the dialog modal. The callback captures this, so the fixture has
        // to outlive each dialog that it opens.
        return *ExpansionsPopupDialog::show (
            parent.get(), widget, "Demo", [this] { ++numChanges; }, false);
    }

    const juce::File expansions = ExpansionPackArchive::getExpansionsFolder ("Demo");
    // The archive lies outside the expansions folder, so a listing of that folder shows only what
    // an install put there.
    const juce::File packFile = scratch ("downloads/strings.orvanepack");
    int numChanges = 0;
};

} // namespace

TEST_F (ExpansionsDialog, InstallsAPackAndThenClosesByItself)
{
    auto& dialog = open();
    installThroughPicker (dialog, PackFixture ("Strings", "Demo").addPreset ("Cello").writeArchive (packFile));

    EXPECT_EQ (listFolder (expansions), "Strings");
    EXPECT_EQ (numChanges, 1);
    // The dialog closes itself later from the message loop, so the loop has to run before the
    // check. countWindows() includes the parent, hence 1 and not 0.
    EXPECT_TRUE (runMessageLoopUntil ([] { return countWindows() == 1; }));
}

TEST_F (ExpansionsDialog, InstallsAPackOfAnotherInstrumentOnlyWhenToldTo)
{
    PackFixture ("Strings", "Other").addPreset ("Cello").writeArchive (packFile);
    auto& dialog = open();

    installThroughPicker (dialog, packFile);
    EXPECT_EQ (dialog.getOverlayState(), State::Mismatch);
    // The dialog shrinks to 400 x 236 while it asks about the mismatch. Cancel must bring back the
    // full 460 x 336, or the list would stay cramped.
    EXPECT_EQ (dialog.getLocalBounds().toString(), "0 0 400 236");

    clickButton (dialog, "Cancel");
    EXPECT_EQ (dialog.getLocalBounds().toString(), "0 0 460 336");
    EXPECT_EQ (listFolder (expansions), "");
    EXPECT_EQ (numChanges, 0);

    // The same file is offered again after Cancel, which shows that the refusal left no state
    // behind that hinders a second install.
    installThroughPicker (dialog, packFile);
    click (get<juce::Button> (dialog, "Install Anyway"));
    EXPECT_EQ (dialog.getOverlayState(), State::Installed);
    EXPECT_EQ (listFolder (expansions), "Strings");
    EXPECT_EQ (numChanges, 1);
}

TEST_F (ExpansionsDialog, TellsOfAFailedInstallAndStaysOpen)
{
    auto& dialog = open();
    installThroughPicker (dialog, writeTextFile (packFile, "not an archive"));

    auto& alert = getAlert ("Install Failed");
    EXPECT_TRUE (alert.getDescription().endsWith ("Invalid expansion pack format."));
    // The return key dismisses the alert only. The one window counted next is the dialog itself,
    // back without an overlay and ready for another file.
    typeKey (alert, juce::KeyPress::returnKey);

    EXPECT_EQ (countOpenedWindows(), 1);
    EXPECT_EQ (dialog.getOverlayState(), State::None);
    EXPECT_EQ (numChanges, 0);
}

TEST_F (ExpansionsDialog, TellsOfAFailedInstallInFrontOfItselfWithTheFocus)
{
    if (! canReadWindowOrder())
        GTEST_SKIP() << "The order of windows is read from an X server.";

    parent->setName ("Editor");
    writeTextFile (packFile, "not an archive");

    // Both ways of choosing a file are run, since each ends the picker by a different input event
    // and the alert must come out in front and take the focus after either.
    for (const auto byDoubleClick : { false, true })
    {
        auto& dialog = open();

        if (byDoubleClick)
        {
            // The picker starts in the remembered folder, so this has to precede the click that
            // opens it. Row 0 is then "Parent Folder" and row 1 the archive.
            ExpansionPackPickerDialog::rememberFolder (packFile);
            clickButton (dialog, "Install Pack...");
            auto& picker = getOnDesktop<ExpansionPackPickerDialog>();
            doubleClick (picker, centreOfRow (picker, 1));
            settle();
        }
        else
        {
            installThroughPicker (dialog, packFile);
        }

        // The titles run from the front window to the back one. The flag is printed on failure to
        // tell which of the two rounds broke.
        EXPECT_TRUE (comeToStand ({ "Install Failed", "Expansion Packs", "Editor" })) << byDoubleClick;
        saveScreenshot ("install-failed-in-front");

        typeKey (getAlert ("Install Failed"), juce::KeyPress::returnKey);
        EXPECT_TRUE (comeToStand ({ "Expansion Packs", "Editor" })) << byDoubleClick;
        dialog.closeDialog();
        // Lets the closing finish, so that the next round finds one dialog and not two.
        settle();
    }
}

TEST_F (ExpansionsDialog, ThePickerAndItsChoosersStandInFrontOfWhatOpenedThem)
{
    // A native chooser is no JUCE component, so getOnDesktop could not find it and the clicks
    // below would have no target.
    if (! canReadWindowOrder() || juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "The order of windows is read from an X server, with JUCE's own chooser.";

    parent->setName ("Editor");
    const auto folder = writeTextFile (scratch ("downloads/notes.txt"), "no pack").getParentDirectory();
    ExpansionPackPickerDialog::rememberFolder (folder);

    auto& dialog = open();
    clickButton (dialog, "Install Pack...");
    auto& picker = getOnDesktop<ExpansionPackPickerDialog>();
    const juce::StringArray pickerInFront { "Install Expansion Pack", "Expansion Packs", "Editor" };
    ASSERT_TRUE (comeToStand (pickerInFront));

    // A click on a window that a modal one blocks makes JUCE bring the modal ones to the front again.
    const std::tuple<const char*, const char*, bool> cases[] {
        { "Browse", "Select a folder to browse", false },
        { "Open .orvanepack", "Select expansion pack", true },
    };

    for (const auto& [button, chooserTitle, choosesAFile] : cases)
    {
        SCOPED_TRACE (chooserTitle);
        clickButton (picker, button);
        auto& chooser = getOnDesktop<juce::FileChooserDialogBox>();
        EXPECT_TRUE (comeToStand ({ chooserTitle, "Install Expansion Pack", "Expansion Packs", "Editor" }));

        // Both windows under the chooser are clicked in turn, the further one first. Neither click
        // may change the order, so the same four titles are expected again.
        clickInWindow (dialog, centreOf (dialog));
        clickInWindow (picker, centreOf (picker));
        EXPECT_TRUE (comeToStand ({ chooserTitle, "Install Expansion Pack", "Expansion Packs", "Editor" }));
        saveScreenshot ("chooser-in-front-of-picker");

        if (choosesAFile)
        {
            // The full path is typed because the file is no pack, and the test does not rely on
            // the chooser listing it.
            get<juce::FileBrowserComponent> (chooser).setFileName (folder.getChildFile ("notes.txt").getFullPathName());
            settle();
            clickButton (chooser, "Open");
        }
        else
        {
            clickButton (chooser, "Cancel");
        }

        // However the chooser ends, by Cancel or by a chosen file, the picker must return to the
        // front, and the next round needs it there.
        EXPECT_TRUE (comeToStand (pickerInFront));
    }

    saveScreenshot ("picker-in-front-after-chooser");
    // notes.txt is in the folder but gets no row, and choosing it by hand has not added one
    // either.
    EXPECT_EQ (listRows (picker).joinIntoString (", "), "Parent Folder");
}

TEST_F (ExpansionsDialog, RemovesTheSelectedPackOnceConfirmed)
{
    PackFixture ("Bright Brass").addPreset ("Horn").writeFolder (expansions.getChildFile ("a"));
    PackFixture ("Warm Strings").addPreset ("Cello").writeFolder (expansions.getChildFile ("b"));
    auto& dialog = open();

    // No row is selected yet, so the button must open no alert and the count stays at the dialog
    // alone.
    clickButton (dialog, "Remove");
    EXPECT_EQ (countOpenedWindows(), 1);

    clickRow (dialog, 1);

    // Cancel comes first, so the folder check at the start of the second round proves that it
    // removed nothing. The second answer then removes folder "b", which numChanges counts once.
    for (const auto* answer : { "Cancel", "Remove" })
    {
        EXPECT_EQ (listFolder (expansions), "a, b");
        clickButton (dialog, "Remove");
        auto& alert = getAlert ("Remove Expansion Pack");
        EXPECT_TRUE (alert.getDescription().endsWith ("Remove \"Warm Strings\" from this instrument?"));
        clickButton (alert, answer);
    }

    EXPECT_EQ (listFolder (expansions), "a");
    // The list shows the name stored in the pack and not its folder: "a" on disk is "Bright Brass"
    // here.
    EXPECT_EQ (listRows (dialog).joinIntoString (", "), "Bright Brass");
    EXPECT_EQ (numChanges, 1);
}

TEST (PresetCount, FollowsTheFormat)
{
    // An empty format falls back to the built-in words, which tell one preset from several. In a
    // given format only the exact lower-case {count} is replaced, so "{Count} sounds" comes back
    // unchanged.
    const std::tuple<const char*, int, const char*> cases[] { { "", 1, "1 preset" },
                                                              { "", 12, "12 presets" },
                                                              { "{count} sounds", 12, "12 sounds" },
                                                              { "{Count} sounds", 12, "{Count} sounds" } };

    for (const auto& [format, count, text] : cases)
        EXPECT_EQ (ExpansionsPopupDialog::formatPresetCount (format, count), text);
}

} // namespace Orvane::Testing
