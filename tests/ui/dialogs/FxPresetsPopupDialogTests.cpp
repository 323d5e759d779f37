/*
 * Plays the host of the preset dialog: each callback writes a line to a log and answers as the
 * test has set it up. The dialog is opened with one snapshot and asks for another through
 * getSnapshot, so a test changes the snapshot between opening and acting to see when the list is
 * read again. Clicks and keys go in, and the log shows which program number came out, or that
 * nothing did.
 */
#include "ui/dialogs/FxPresetsPopupDialog.h"

#include "ui/dialogs/DialogFixture.h"

namespace Orvane::Testing
{
namespace
{

struct FxPresetsDialog : public DialogFixture
{
    bool record (const juce::String& action)
    {
        // The action is logged before it is refused, so a failed save or delete still shows up in
        // the log.
        log.add (action);
        return actionsSucceed;
    }

    FxPresetsPopupDialog& open()
    {
        const FxPresetsPopupDialog::Callbacks callbacks {
            .getSnapshot = [this] { return snapshot; },
            .onSelect = [this] (int program) { record ("select " + juce::String (program)); },
            .onNewPreset = [this] (const juce::String& name) { return record ("new " + name); },
            .onSavePreset = [this] (int program) { return record ("save " + juce::String (program)); },
            .onDeletePreset = [this] (int program) { return record ("delete " + juce::String (program)); },
            .getSaveFailure = [this] { return saveFailure; },
        };

        // The snapshot is passed for the first display, while getSnapshot returns the fixture's
        // field as it stands when called.
        return *FxPresetsPopupDialog::show (parent.get(), widget, snapshot, callbacks, false);
    }

    // Rows and program numbers differ on purpose: row 0 is program 4 and row 1 is program 7. A
    // callback that passed the row would log 0 or 1. Only "Mine" is a user preset, and it is the
    // current one.
    FxPresetsListSnapshot snapshot { { "Hall", "Mine" }, { 4, 7 }, { false, true }, 7 };
    bool actionsSucceed = true;
    juce::String saveFailure;
    juce::StringArray log;
};

} // namespace

TEST_F (FxPresetsDialog, LoadsTheClickedRowAndCloses)
{
    auto& dialog = open();
    EXPECT_EQ (dialog.getHeight(), 210);

    clickRow (dialog, 0);
    EXPECT_EQ (countOpenedWindows(), 0);
    EXPECT_EQ (log.joinIntoString (", "), "select 4");
}

TEST_F (FxPresetsDialog, CreatesAPresetAndShowsTheNewListOnlyOnSuccess)
{
    auto& dialog = open();
    // The host's list already has three presets, yet the dialog must go on showing two until a
    // save succeeds.
    snapshot = { { "Hall", "Mine", "Plate" }, { 4, 7, 8 }, { false, true, true }, 8 };

    // A name of spaces is dropped before the callback, so it leaves no line in the log.
    enterPresetName (dialog, "   ");
    actionsSucceed = false;
    enterPresetName (dialog, "Refused");
    EXPECT_EQ (dialog.getNumRows(), 2);
    typeKey (getAlert ("Save preset"), juce::KeyPress::returnKey);

    actionsSucceed = true;
    // The name is trimmed before it is handed on: " Plate " is logged as "new Plate".
    enterPresetName (dialog, " Plate ");
    EXPECT_EQ (log.joinIntoString (", "), "new Refused, new Plate");
    // The new list is shown with its current program selected: number 8 sits in row 2. The third
    // row makes the dialog 30 pixels taller, from 210 to 240.
    EXPECT_EQ (get<juce::ListBox> (dialog).getSelectedRow(), 2);
    EXPECT_EQ (dialog.getHeight(), 240);
}

TEST_F (FxPresetsDialog, SavesOverTheRowThatTheKeysReachedOnceConfirmed)
{
    auto& dialog = open();
    // Program 7 is current, so row 1 starts selected and one step up reaches "Hall". Moving by key
    // only selects: the log later holds no "select" line.
    pressKey (get<juce::ListBox> (dialog), juce::KeyPress::upKey);

    // Escape must cancel and return must confirm, so two rounds leave a single "save 4".
    for (const auto key : { juce::KeyPress::escapeKey, juce::KeyPress::returnKey })
    {
        clickButton (dialog, "Save");
        auto& alert = getAlert ("Save preset");
        EXPECT_TRUE (alert.getDescription().endsWith ("Are you sure you want to save changes to \"Hall\"?"));
        typeKey (alert, key);
    }

    EXPECT_EQ (log.joinIntoString (", "), "save 4");
    EXPECT_EQ (countOpenedWindows(), 1);
}

TEST_F (FxPresetsDialog, TellsOfASaveThatFailed)
{
    auto& dialog = open();
    actionsSucceed = false;
    saveFailure = "The disk is full.";

    // There are two routes to a failed save: a new name goes straight to the callback, while Save
    // first asks for confirmation in an alert.
    const std::function<void()> saves[] { [&] { enterPresetName (dialog, "Refused"); },
                                          [&]
                                          {
                                              clickButton (dialog, "Save");
                                              clickButton (getAlert ("Save preset"), "Save");
                                          } };

    for (const auto& save : saves)
    {
        save();
        auto& alert = getAlert ("Save preset");
        EXPECT_TRUE (alert.getDescription().endsWith ("The preset could not be saved. The disk is full."));
        // The confirmation and the failure alert share a title, so the absence of a Save button
        // shows that this is the second one.
        EXPECT_EQ (find<juce::Button> (alert, "Save"), nullptr);
        clickButton (alert, "OK");
        EXPECT_EQ (countOpenedWindows(), 1);
    }

    EXPECT_EQ (log.joinIntoString (", "), "new Refused, save 7");
}

TEST_F (FxPresetsDialog, DeletesOnlyUserPresetsAndNotByTheReturnKey)
{
    auto& dialog = open();
    clickButton (dialog, "Delete");
    // Unlike the save confirmation, this alert must not take the return key as a yes, because
    // deleting loses the preset.
    typeKey (getAlert ("Delete preset"), juce::KeyPress::returnKey);
    EXPECT_TRUE (log.isEmpty());

    pressKey (get<juce::ListBox> (dialog), juce::KeyPress::upKey);
    clickButton (dialog, "Delete");
    // "Hall" is not a user preset, so Delete opens no alert for it.
    EXPECT_EQ (countOpenedWindows(), 1);

    pressKey (get<juce::ListBox> (dialog), juce::KeyPress::downKey);
    // Emptied before the deletion, so the dialog rereads an empty list afterwards. With no row
    // left it takes a height of 236 and disables both buttons.
    snapshot = {};
    clickButton (dialog, "Delete");
    clickButton (getAlert ("Delete preset"), "Delete");

    EXPECT_EQ (log.joinIntoString (", "), "delete 7");
    EXPECT_EQ (dialog.getHeight(), 236);
    EXPECT_FALSE (get<juce::Button> (dialog, "Save").isEnabled());
    EXPECT_FALSE (get<juce::Button> (dialog, "Delete").isEnabled());
}

TEST_F (FxPresetsDialog, AsksAboutARowByItsNameEvenWhenThatIsEmpty)
{
    // The empty name belongs to the selected row. It must be quoted as it is, not treated as if no
    // row were selected.
    snapshot = { { "Hall", "" }, { 4, 7 }, { false, true }, 7 };
    auto& dialog = open();

    clickButton (dialog, "Delete");
    EXPECT_TRUE (getAlert ("Delete preset").getDescription().endsWith ("Are you sure you want to delete \"\"?"));
}

} // namespace Orvane::Testing
