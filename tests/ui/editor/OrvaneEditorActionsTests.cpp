/*
 * Clicks the editor's buttons, works the dialogs and alerts that they open, and checks the outcome
 * in the parameters, the sound, the preset selector and the files on disk. The tests share one
 * order: prepare the bundle, open(), then act through control(), whose index is the widget's place
 * among those added. Presets are told apart by pitch: Bass plays at 200 Hz, Lead at 400 Hz and the
 * preset of an installed pack at 300 Hz.
 */
#include "ui/dialogs/AllPresetsPopupDialog.h"
#include "ui/dialogs/DialogDriver.h"
#include "ui/dialogs/ExpansionsPopupDialog.h"
#include "ui/dialogs/FxPresetsPopupDialog.h"
#include "ui/dialogs/MidiListPopupDialog.h"
#include "ui/editor/EditorFixture.h"

namespace Orvane::Testing
{

using EditorActions = EditorTest;

TEST_F (EditorActions, TheSaveButtonSavesOnlyOnceConfirmedAndSaysWhenItCouldNot)
{
    bundle.addWidget (WidgetType::SaveButton);
    open();

    // Cancel has to come first. The preset still stores 0.5 then, so the reload brings 0.5 back
    // over the 0.9 just set; after Save the reload returns 0.9.
    for (const auto& [answer, volume] : { std::pair ("Cancel", 0.5f), { "Save", 0.9f } })
    {
        instance->set (ParamId::masterVolume, 0.9f);
        click (control (0));
        clickButton (getAlert ("Save preset"), answer);
        instance->processor.reloadCurrentProgram();
        EXPECT_NEAR (instance->get (ParamId::masterVolume), volume, 0.001f) << answer;
        EXPECT_EQ (countWindows(), 0);
    }

    // With a plain file standing where the folder belongs, no preset can be written there.
    const auto folder = instance->processor.getUserPresetsFolder();
    ASSERT_TRUE (folder.deleteRecursively());
    writeTextFile (folder, "in the way");

    click (control (0));
    // Return confirms the alert as its Save button would. The OK button looked for next belongs to
    // the message that reports the failure.
    typeKey (getAlert ("Save preset"), juce::KeyPress::returnKey);
    EXPECT_NE (findOnDesktop<juce::Button> ("OK"), nullptr);
}

TEST_F (EditorActions, TheProcessButtonAppliesTheProfileToTheKnobs)
{
    bundle.addWidget (WidgetType::ProcessButton);
    bundle.addWidget (WidgetType::Knob, "compMix");
    open();

    // The knob is compared with the parameter and not with a number, so the test holds for
    // whatever mix above zero the profile sets.
    click (control (0));
    EXPECT_GT (instance->get (ParamId::compMix), 0.0f);
    EXPECT_NEAR (control<juce::Slider> (1).getValue(), instance->get (ParamId::compMix), 0.001);
}

TEST_F (EditorActions, ARowOfEitherPresetListLoadsItsPreset)
{
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::AllPresetsButton);
    bundle.addWidget (WidgetType::FxPresetsButton);
    open();

    // The editor opens on Bass and row 1 is Lead, so a click that loaded nothing would fail the
    // pitch check.
    click (control (1));
    clickRow (getOnDesktop<AllPresetsPopupDialog>(), 1);
    settle();
    EXPECT_EQ (instance->hear(), 400);
    EXPECT_EQ (control<juce::ComboBox> (0).getText(), "Lead");

    click (control (2));
    clickRow (getOnDesktop<FxPresetsPopupDialog>(), 0);
    settle();
    EXPECT_EQ (instance->hear(), 200);
    EXPECT_EQ (control<juce::ComboBox> (0).getText(), "Bass");

    // One that came since and cannot be read: the selector lists what the dialog did, and names the one that plays.
    writeTextFile (userFile ("Broken"), "no preset");
    // The unreadable file takes row 2, after Bass and Lead.
    click (control (2));
    clickRow (getOnDesktop<FxPresetsPopupDialog>(), 2);
    settle();
    EXPECT_EQ (instance->hear(), 200);
    EXPECT_EQ (control<juce::ComboBox> (0).getNumItems(), 3);
    EXPECT_EQ (control<juce::ComboBox> (0).getText(), "Bass");
}

TEST_F (EditorActions, AUserPresetIsCreatedSavedOverAndDeleted)
{
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::FxPresetsButton);
    open();
    const auto& selector = control<juce::ComboBox> (0);

    // Reads back what the preset has stored. The live volume is set to 0 first, so a reload that
    // did nothing would show as 0.
    const auto storedVolume = [&]
    {
        instance->set (ParamId::masterVolume, 0.0f);
        instance->processor.reloadCurrentProgram();
        return instance->get (ParamId::masterVolume);
    };

    click (control (1));
    auto& dialog = getOnDesktop<FxPresetsPopupDialog>();

    // A new preset takes in the current settings, so the 0.7 must be set before the name is
    // entered.
    instance->set (ParamId::masterVolume, 0.7f);
    enterPresetName (dialog, "Mine");
    EXPECT_TRUE (userFile ("Mine").existsAsFile());
    EXPECT_EQ (selector.getText(), "Mine");
    EXPECT_NEAR (storedVolume(), 0.7f, 0.001f);

    instance->set (ParamId::masterVolume, 0.9f);
    clickButton (dialog, "Save");
    clickButton (getAlert ("Save preset"), "Save");
    EXPECT_NEAR (storedVolume(), 0.9f, 0.001f);

    clickButton (dialog, "Delete");
    clickButton (getAlert ("Delete preset"), "Delete");
    // The file goes, and the selector is back to the two presets of the bundle.
    EXPECT_FALSE (userFile ("Mine").exists());
    EXPECT_EQ (selector.getNumItems(), 2);
}

TEST_F (EditorActions, ANewPresetWhoseNameIsTooLongIsNotSavedAndTheUserIsTold)
{
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::FxPresetsButton);
    open();
    click (control (1));
    auto& dialog = getOnDesktop<FxPresetsPopupDialog>();

    // With the 13 bytes of the extension, 255 letters make a name of 268 bytes and 300 letters one
    // of 313. The shorter name would fit if the extension were left out of the count, so it tests
    // that the extension is counted.
    for (const auto length : { 255, 300 })
    {
        enterPresetName (dialog, juce::String::repeatedString ("n", length));
        auto& alert = getAlert ("Save preset");
        // 255 bytes make a file name, and ".orvanepreset" takes 13 of them.
        EXPECT_TRUE (alert.getDescription().endsWith ("The preset could not be saved. The name is too long to be a "
                                                      "file name: shorten it to 242 characters or fewer."))
            << length;

        // Where the order of windows can be read, the alert is expected ahead of the dialog that
        // raised it.
        if (canReadWindowOrder())
        {
            EXPECT_TRUE (comeToStand ({ "Save preset", "Presets FX" })) << length;
        }

        typeKey (alert, juce::KeyPress::returnKey);
        EXPECT_EQ (countWindows(), 1) << "the dialog stays open";
        EXPECT_EQ (control<juce::ComboBox> (0).getNumItems(), 2);
        // A failed save must not leave a partly written file behind either.
        EXPECT_EQ (listFolder (instance->processor.getUserPresetsFolder()), "");
    }
}

TEST_F (EditorActions, APacksPresetsJoinTheSelectorOnlyOnceItIsInstalled)
{
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::ExpansionsButton);
    open();
    const auto& selector = control<juce::ComboBox> (0);
    const auto expansions = instance->processor.getPluginExpansionsFolder();
    const auto pack = scratch ("downloads/a.orvanepack");

    click (control (1));
    auto& dialog = getOnDesktop<ExpansionsPopupDialog>();

    // A file that is no archive fails outright, and its alert is dismissed before the next
    // attempt.
    installThroughPicker (dialog, writeTextFile (pack, "not an archive"));
    clickButton (getAlert ("Install Failed"), "OK");

    // This pack can be read but is held back: the folder and the selector stay as they were until
    // Install Anyway is clicked.
    installThroughPicker (dialog, PackFixture ("Strings", "Other").addPreset ("Cello").writeArchive (pack));
    EXPECT_EQ (listFolder (expansions), "");
    EXPECT_EQ (selector.getNumItems(), 2);

    // 0.875 is seven eighths, which a float holds exactly, so the comparison below needs no
    // tolerance.
    instance->set (ParamId::masterVolume, 0.875f);
    clickButton (dialog, "Install Anyway");
    EXPECT_EQ (instance->get (ParamId::masterVolume), 0.875f) << "an unsaved setting stays";
    EXPECT_EQ (listFolder (expansions), "Strings");
    // Items count from 0, so the pack's preset comes third, after Bass and Lead.
    EXPECT_EQ (selector.getItemText (2), "Cello");
}

TEST_F (EditorActions, RemovingThePackThatPlaysLoadsAPresetThatIsLeft)
{
    // Installed before open(), so that the new instance finds the pack's preset as program 2,
    // behind the two of the bundle.
    const auto pack = installPack();
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::ExpansionsButton);
    open();
    instance->processor.selectProgram (2);
    EXPECT_EQ (instance->hear(), 300);

    click (control (1));
    auto& dialog = getOnDesktop<ExpansionsPopupDialog>();
    clickRow (dialog, 0);
    clickButton (dialog, "Remove");
    clickButton (getAlert ("Remove Expansion Pack"), "Remove");

    // Program 2 is gone with its pack. Lead, the last of the two that are left, has to be both
    // named and heard in its place.
    EXPECT_FALSE (pack.exists());
    EXPECT_EQ (control<juce::ComboBox> (0).getNumItems(), 2);
    EXPECT_EQ (control<juce::ComboBox> (0).getText(), "Lead");
    EXPECT_EQ (instance->hear(), 400);
}

TEST_F (EditorActions, EachMidiListButtonTogglesItsOwnList)
{
    bundle.addWidget (WidgetType::MidiListButton);
    bundle.addWidget (WidgetType::MidiListButton);
    open();

    // Each pair is a button and the number of windows after its click. The first three clicks
    // open, close and reopen the first list. Button 1 then swaps it for its own, so the count
    // stays at 1; its next click closes that list and the last one opens it again.
    for (const auto& [button, windows] : { std::pair (0, 1), { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 }, { 1, 1 } })
    {
        click (control (button));
        EXPECT_EQ (countWindows(), windows);
    }

    // A list closed by Escape must count as closed for its button too, or the next click would
    // open nothing and leave 0 windows.
    typeKey (getOnDesktop(), juce::KeyPress::escapeKey);
    click (control (1));
    EXPECT_EQ (countWindows(), 1);
}

TEST_F (EditorActions, TheMidiListPlaysLoopsAndHandsOutTheDemoOfARow)
{
    bundle.addDemoMidi ("Intro", 60);
    bundle.addDemoMidi ("Tune", 72);
    bundle.addWidget (WidgetType::MidiListButton);
    open();

    click (control (0));
    auto& dialog = getOnDesktop<MidiListPopupDialog>();
    // Row 1 is Tune. Its note 72 is an octave above the 60 of Intro, so the pitch also shows which
    // demo plays.
    clickRow (dialog, 1);

    // The demo's one note ends after half a second.
    for (const auto loops : { false, true })
    {
        if (loops)
            clickButton (dialog, "Loop");

        clickButton (dialog, "Play");
        EXPECT_NEAR (measurePitch (instance->render(), Instance::sampleRate), 400.0, 1.0);
        // These 44100 samples carry the demo past the end of its note. The block after them is
        // silent unless the demo has started over.
        instance->render ({}, 44100);
        EXPECT_EQ (peak (instance->render()) > 0.01, loops);
    }

    clickButton (dialog, "Stop");
    EXPECT_LT (peak (secondHalf (instance->render())), 1.0e-4);

    // Dragging a row out of the window puts a copy of its demo into the drag folder, under the
    // demo's name.
    dragInWindow (dialog, centreOfRow (dialog, 1), { 20.0f, 0.0f });
    EXPECT_EQ (listFolder (getMidiDragFolder()), "Tune.mid");
    EXPECT_TRUE (getMidiDragFolder().getChildFile ("Tune.mid").hasIdenticalContentTo (editor->getDemoMidiFile (1)));
}

TEST_F (EditorActions, NothingThatItOpenedOutlivesIt)
{
    addEveryType();
    widgetOf (WidgetType::VisualEq).width = 300;

    // Each type gets a new editor, so a window left over from one round cannot hide a failure in
    // the next.
    for (const auto type :
         { WidgetType::SaveButton, WidgetType::InfoButton, WidgetType::AllPresetsButton, WidgetType::ExpansionsButton,
           WidgetType::MidiListButton, WidgetType::FxPresetsButton, WidgetType::VisualEq, WidgetType::ComboBox })
    {
        SCOPED_TRACE (Widget::getWidgetTypeName (type));
        open();

        if (type == WidgetType::ComboBox)
            get<juce::ComboBox> (controlOf (type)).showPopup();
        else
            click (controlOf (type), { 60, 10 }, type == WidgetType::VisualEq ? rightButton : leftButton);

        // The dialog can open a prompt of its own, which puts a window two steps away from the
        // editor that has to take it down.
        if (auto* dialog = findOnDesktop<FxPresetsPopupDialog>())
            dialog->promptNewPreset();

        // Without this check, a click that opened nothing would pass the test.
        ASSERT_NE (findOnDesktop(), nullptr);
        close();
        EXPECT_EQ (findOnDesktop(), nullptr);

        // Callbacks that were posted before the close run now. They have to cope with the editor
        // being gone and must not bring a window back.
        deliverPostedMessages();
        EXPECT_EQ (countWindows(), 0);
    }
}

} // namespace Orvane::Testing
