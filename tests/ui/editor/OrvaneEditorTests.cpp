/*
 * Checks the editor as a whole: which widgets get a control, what a timer tick updates, how held
 * notes end, when the layout is rebuilt, and how images and extreme numbers are taken. Tests
 * change bundle.layout and then open, since the editor works from the bundle as written. A
 * restored state with another layout replaces the controls of an open editor, but not before the
 * message loop has run.
 */
#include "ui/controls/FilmstripVuMeter.h"
#include "ui/controls/ProcessStatusDisplay.h"
#include "ui/editor/EditorFixture.h"

namespace Orvane::Testing
{

using EditorWindow = EditorTest;

TEST_F (EditorWindow, ShowsOnlyTheWidgetsThatItCanBind)
{
    // A widget that needs a parameter is left out when its id is empty, unknown or of the wrong
    // kind, such as attack for a combo box. Labels, pads and the process button need none.
    const std::tuple<WidgetType, const char*, bool> cases[] {
        { WidgetType::Knob, "outputGain", true },
        { WidgetType::Knob, "", false },
        { WidgetType::Knob, "unknown", false },
        { WidgetType::Slider, "__zoneVolume__", false },
        { WidgetType::ComboBox, "playMode", true },
        { WidgetType::ComboBox, "attack", false },
        { WidgetType::ComboBox, "expansionPresetIndex", false },
        { WidgetType::BypassButton, "", false },
        { WidgetType::Label, "", true },
        { WidgetType::Pad, "", true },
        { WidgetType::ProcessButton, "", true },
        { WidgetType::Button, "attack", false },
        { WidgetType::Logo, "attack", false },
    };

    for (const auto& [type, paramId, isShown] : cases)
        bundle.addWidget (type, paramId);

    bundle.layout.width = 200;
    open();

    // A widget left out keeps its index and yields null there, so indices into the layout and into
    // the cases stay in step.
    for (auto index = 0; const auto& [type, paramId, isShown] : cases)
        EXPECT_EQ (editor->getControl (index++) != nullptr, isShown) << Widget::getWidgetTypeName (type) << paramId;

    // The layout asks for a width of 200, and the editor still opens 300 wide.
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (300, 600));
    // This control starts at x = 402, beyond the right edge of the editor: lying out of view does
    // not keep a widget from being bound.
    EXPECT_EQ (control (4).getBounds(), juce::Rectangle (402, 0, 76, 80));
    // None of these widgets shows a level or a status, so there is nothing for a tick to do.
    EXPECT_FALSE (editor->isTimerRunning());
}

TEST_F (EditorWindow, ATickShowsTheLevelOfEachMetersChannelAndTheStatus)
{
    bundle.addWidget (WidgetType::Knob, "masterPan");
    bundle.addWidget (WidgetType::VuMeter).vuMeterChannel = 1;
    bundle.addWidget (WidgetType::VuMeter).vuMeterChannel = 2;
    bundle.addWidget (WidgetType::Label, "processStatusWidget");
    open();

    // Panned hard right, the note reaches channel 2 and leaves channel 1 silent, which tells the
    // two meters apart.
    instance->set (ParamId::masterPan, 1.0f);
    instance->render();
    instance->playNote();
    // Waiting for the right meter first means that a tick has come, so the low reading of the left
    // one is not just a meter that was not updated yet.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return control<FilmstripVuMeter> (2).getLevel() > 0.05f; }));
    EXPECT_LT (control<FilmstripVuMeter> (1).getLevel(), 0.01f);
    EXPECT_EQ (control<ProcessStatusDisplay> (3).getStatus(), "Press Process to analyse vocal");
}

TEST_F (EditorWindow, ANoteHeldOnScreenEndsWhenTheEditorIsClosedOrHidden)
{
    bundle.addWidget (WidgetType::Pad);
    bundle.addWidget (WidgetType::Keyboard);

    for (const auto widgetIndex : { 0, 1 })
        for (const auto closes : { true, false })
        {
            open();
            showInWindow (*editor);
            // The press is still held when the editor goes, so no release from the mouse can end
            // the note. Closing or hiding has to do it.
            const MousePress press (control (widgetIndex), { 40, 70 });
            EXPECT_GT (peak (secondHalf (instance->render ({}, 4096))), 0.01);

            closes ? closeEditor() : editor->setVisible (false);
            EXPECT_LT (peak (secondHalf (instance->render())), 1.0e-4) << widgetIndex << " " << closes;
        }
}

TEST_F (EditorWindow, IsBuiltAnewWhenARestoredStateBringsAnotherLayout)
{
    bundle.addWidget (WidgetType::Knob, "reverbMix");
    // The width of 420 marks the small layout, to be recognised once it is back.
    bundle.layout.width = 420;
    open();
    instance->set (ParamId::reverbMix, 0.75f);
    const auto smallState = instance->save();

    bundle.layout.reset();
    addEveryType();
    open();

    // A preset alone keeps the controls.
    const juce::Component::SafePointer<juce::Component> pad (&controlOf (WidgetType::Pad));
    instance->processor.selectProgram (1);
    deliverPostedMessages();
    ASSERT_NE (pad, nullptr);

    showInWindow (*editor);
    click (controlOf (WidgetType::MidiListButton));
    const MousePress heldKey (controlOf (WidgetType::Keyboard), { 40, 70 });
    EXPECT_GT (peak (instance->render()), 0.01);
    // The restore comes from another thread, so the editor cannot swap its controls there and
    // then. It does so when the message loop runs below.
    onAnotherThread ([&] { instance->restore (smallState); });

    // The old controls are still there, and may be used.
    editor->timerCallback();
    doubleClick (controlOf (WidgetType::VisualEq), { 60, 20 });

    // The pointer turns null when the pad is deleted, which shows that the old controls are gone.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return pad == nullptr; }));
    EXPECT_EQ (editor->getWidth(), 420);
    EXPECT_NEAR (control<juce::Slider> (0).getValue(), 0.75, 0.001);
    EXPECT_EQ (editor->getControl (1), nullptr);
    EXPECT_FALSE (editor->isTimerRunning());
    // The one window is the editor's own; the MIDI list opened from the old button has closed with
    // it.
    EXPECT_EQ (countWindows(), 1);

    // The key held on the old keyboard must not leave its note on.
    for (auto note = 0; note < 128; ++note)
        EXPECT_FALSE (instance->processor.getKeyboardState().isNoteOn (1, note));
}

TEST_F (EditorWindow, DecodesItsBackgroundAgainOnlyWhenTheFileOrTheSizeChanges)
{
    const auto file = writePng (bundle.folder.getChildFile ("Assets/back.png"), makeStrip (1));
    LayoutImages images ({}, bundle.folder);

    const auto first = images.getBackground ("back.png", 40, 30);
    EXPECT_EQ (first.getBounds(), juce::Rectangle (40, 30));
    // Comparing two images with == asks whether they share the same pixels in memory, so this
    // holds if the file was not decoded a second time.
    EXPECT_TRUE (images.getBackground ("back.png", 40, 30) == first);
    EXPECT_EQ (images.getBackground ("back.png", 50, 30).getWidth(), 50);

    bundle.addWidget (WidgetType::Label);
    bundle.layout.backgroundImage = "back.png";
    open();
    EXPECT_EQ (shownFrame (*editor), 0);

    // The editor is not reopened: painting alone has to notice the new file, and further down the
    // missing one, where the plain background colour takes over.
    writePng (file, makeStrip (3, 64));
    EXPECT_EQ (shownFrame (*editor), 1);

    ASSERT_TRUE (file.deleteFile());
    EXPECT_EQ (colourAt (*editor, { 400, 300 }), bundle.layout.background);
}

TEST_F (EditorWindow, SurvivesAbsurdSizes)
{
    writePng (bundle.folder.getChildFile ("Assets/skin.png"), makeStrip (4));
    bundle.layout.backgroundImage = "skin.png";
    addEveryType();

    // JUCE casts a NaN to an int while writing it, so another number stands in until the file is written.
    constexpr auto notANumber = 1234.5f;
    constexpr auto most = std::numeric_limits<int>::max();
    // The largest and smallest int, zero and one each go with a float: huge, hugely negative, not
    // a number and 1.
    const std::pair<float, int> cases[] { { 1.0e30f, most }, { -1.0e30f, -most - 1 }, { notANumber, 0 }, { 1.0f, 1 } };

    // Each case runs with an image and without one, as a control may be painted differently for
    // want of a skin.
    for (const auto& [number, count] : cases)
        for (const auto* skin : { "skin.png", "" })
        {
            bundle.layout.width = bundle.layout.height = count;

            for (auto& widget : bundle.layout.widgets)
            {
                widget.imagePath = skin;
                // Only the label is sent far away. The others keep their corner at 0, 0 and so lie
                // on top of each other.
                widget.x = widget.y = widget.type == WidgetType::Label ? number : 0.0f;
                widget.width = widget.height = widget.comboBorderWidth = widget.labelFontSize = number;
                widget.visualEqSpectrumLineWidth = widget.visualEqSpectrumPeakScale = number;
                widget.visualEqBands.fill ({ number, number, number });
                widget.filmstripFrames = widget.filmstripLayout = widget.filmstripGridColumns = count;
                widget.filmstripFrameWidth = widget.filmstripFrameHeight = widget.keyboardHighNote = count;
            }

            const auto description = bundle.write().getChildFile (ProjectStore::bundleXmlFileName);
            writeTextFile (description, description.loadFileAsString().replace (juce::String (notANumber), "nan"));

            // open() would write the bundle once more and put the number back in place of the nan.
            openAsWritten();
            editor->timerCallback();
            EXPECT_LE (editor->getWidth(), OrvaneEditor::largestSize);

            // One by one, since the controls cover each other.
            auto corner = makePlainImage (300, 220);
            juce::Graphics g (corner);
            editor->paint (g);

            // The snapshot is limited to 300 by 220 pixels, so a control of enormous size does not
            // ask for an image as large.
            for (auto* child : editor->getChildren())
                child->createComponentSnapshot (corner.getBounds());
        }
}

} // namespace Orvane::Testing
