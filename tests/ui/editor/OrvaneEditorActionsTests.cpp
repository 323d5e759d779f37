#include "ui/dialogs/AllPresetsPopupDialog.h"
#include "ui/dialogs/ExpansionsPopupDialog.h"
#include "ui/dialogs/FxPresetsPopupDialog.h"
#include "ui/dialogs/MidiListPopupDialog.h"
#include "ui/editor/EditorFixture.h"

namespace Orvane::Testing
{

namespace
{

using EditorActions = EditorTest;

void press (const juce::String& buttonText)
{
    click (getOnDesktop<juce::Button> (buttonText));
    deliverPostedMessages();
}

void answerAlert (const juce::String& buttonText)
{
    click (get<juce::Button> (getOnDesktop<juce::AlertWindow>(), buttonText));
    deliverPostedMessages();
}

void clickRow (int row)
{
    auto& list = getOnDesktop<juce::ListBox>();
    click (list, list.getRowPosition (row, true).getCentre().toFloat());
    deliverPostedMessages();
    deliverPostedMessages();
}

} // namespace

TEST_F (EditorActions, TheSaveButtonSavesOnlyOnceConfirmedAndSaysWhenItCouldNot)
{
    bundle.addWidget (WidgetType::SaveButton);
    open();

    for (const auto& [answer, volume] : { std::pair ("Cancel", 0.5f), { "Save", 0.9f } })
    {
        instance->set (ParamId::masterVolume, 0.9f);
        click (control (0));
        answerAlert (answer);
        instance->processor.reloadCurrentProgram();
        EXPECT_NEAR (instance->get (ParamId::masterVolume), volume, 0.001f) << answer;
        EXPECT_EQ (countWindows(), 0);
    }

    const auto folder = instance->processor.getUserPresetsFolder();
    ASSERT_TRUE (folder.deleteRecursively());
    writeTextFile (folder, "in the way");

    click (control (0));
    answerAlert ("Save");
    EXPECT_NE (findOnDesktop<juce::Button> ("OK"), nullptr);
}

TEST_F (EditorActions, TheProcessButtonAppliesTheProfileToTheKnobs)
{
    bundle.addWidget (WidgetType::ProcessButton);
    bundle.addWidget (WidgetType::Knob, "compMix");
    open();

    click (control (0));
    EXPECT_GT (instance->get (ParamId::compMix), 0.0f);
    EXPECT_NEAR (control<juce::Slider> (1).getValue(), instance->get (ParamId::compMix), 0.001);
}

TEST_F (EditorActions, PresetsAreChosenCreatedAndDeletedThroughTheDialogs)
{
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::AllPresetsButton);
    bundle.addWidget (WidgetType::FxPresetsButton);
    open();
    const auto& selector = control<juce::ComboBox> (0);

    click (control (1));
    clickRow (1);
    EXPECT_EQ (instance->hear(), 400);
    EXPECT_EQ (selector.getText(), "Lead");

    click (control (2));
    getOnDesktop<FxPresetsPopupDialog>().promptNewPreset();
    getOnDesktop<juce::TextEditor>().setText ("Mine");
    getOnDesktop<juce::AlertWindow>().exitModalState (1);
    deliverPostedMessages();
    EXPECT_TRUE (userFile ("Mine").existsAsFile());
    EXPECT_EQ (selector.getText(), "Mine");

    getOnDesktop<FxPresetsPopupDialog>().confirmDeletePreset();
    answerAlert ("Delete");
    EXPECT_FALSE (userFile ("Mine").exists());
    EXPECT_EQ (selector.getNumItems(), 2);
}

TEST_F (EditorActions, AnInstalledPacksPresetsJoinTheSelector)
{
    bundle.addWidget (WidgetType::ComboBox, "presetIndex");
    bundle.addWidget (WidgetType::ExpansionsButton);
    open();

    click (control (1));
    const auto pack = PackFixture ("Strings", bundle.name).addPreset ("Cello").writeArchive (scratch ("a.orvanepack"));
    getOnDesktop<ExpansionsPopupDialog>().installFromFile (pack);

    EXPECT_TRUE (runMessageLoopUntil ([&] { return control<juce::ComboBox> (0).getItemText (2) == "Cello"; }));
}

TEST_F (EditorActions, EachMidiListButtonTogglesItsOwnListWhichPlaysAndLoopsDemos)
{
    bundle.addDemoMidi ("Tune");
    bundle.addWidget (WidgetType::MidiListButton);
    bundle.addWidget (WidgetType::MidiListButton);
    open();

    for (const auto& [button, windows] : { std::pair (0, 1), { 0, 0 }, { 0, 1 }, { 1, 1 }, { 1, 0 }, { 1, 1 } })
    {
        click (control (button));
        EXPECT_EQ (countWindows(), windows);
    }

    getOnDesktop<MidiListPopupDialog>().closeDialog();
    click (control (1));
    EXPECT_TRUE (editor->getDemoMidiFile (0).existsAsFile());

    // The demo's one note ends after half a second.
    press ("Loop");
    getOnDesktop<MidiListPopupDialog>().playRow (0);
    instance->render ({}, 44100);
    EXPECT_GT (peak (instance->render()), 0.01);

    press ("Stop");
    EXPECT_LT (peak (secondHalf (instance->render())), 1.0e-4);
}

TEST_F (EditorActions, NothingThatItOpenedOutlivesIt)
{
    addEveryType();
    widgetOf (WidgetType::VisualEq).width = 300;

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

        if (auto* dialog = findOnDesktop<FxPresetsPopupDialog>())
            dialog->promptNewPreset();

        ASSERT_NE (findOnDesktop(), nullptr);
        close();
        EXPECT_EQ (findOnDesktop(), nullptr);

        deliverPostedMessages();
        EXPECT_EQ (countWindows(), 0);
    }
}

} // namespace Orvane::Testing
