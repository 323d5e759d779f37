/*
 * Checks that the controls and the engine agree in both directions: a gesture must change the
 * parameter or the sound, and a change from the host, a preset or a saved state must show on the
 * control. Changes made on another thread reach the controls when the test calls
 * deliverPostedMessages(). Sound is judged by its peak or pitch, and EQ edits by their distance in
 * dB from a level measured before the first edit.
 */
#include "ui/controls/DspBypassButtonControl.h"
#include "ui/controls/FilmstripKnob.h"
#include "ui/controls/SamplePadControl.h"
#include "ui/controls/VisualEqControl.h"
#include "ui/editor/EditorFixture.h"

namespace Orvane::Testing
{

// The tests compare two readings of the level, so the loudness of the preset itself drops out.
struct EditorBindings : public EditorTest
{
    /** Of the root note, in dB. */
    double measureLevel() { return decibels (peak (secondHalf (instance->playNote (16384)))); }
};

using Key = juce::KeyPress;

// Both names lead to one parameter: dragging the outputGain knob is read back as masterVolume, and
// setting masterVolume moves that knob.
TEST_F (EditorBindings, KnobsAndFadersFollowTheirParameterBothWays)
{
    writePng (bundle.folder.getChildFile ("Assets/knob.png"), makeStrip (100));
    bundle.layout.defaultKnobSkin = "knob.png";
    bundle.addWidget (WidgetType::Knob, "outputGain");
    bundle.addWidget (WidgetType::Slider, "masterVolume");
    open();

    auto& knob = control<FilmstripKnob> (0);
    drag (knob, { 40, 70 }, { 40, 20 }); // a fifth of the 250 pixels that span the range
    EXPECT_NEAR (instance->get (ParamId::masterVolume), 0.7f, 0.01f);

    // The fader runs sideways here, with its lowest value at the left edge, so a drag to x = 0
    // lands on exactly 0.
    drag (control (1), { 40, 40 }, { 0, 40 });
    EXPECT_EQ (instance->get (ParamId::masterVolume), 0.0f);

    onAnotherThread ([&] { instance->set (ParamId::masterVolume, 1.0f); });
    deliverPostedMessages();
    // The strip's 100 frames count from 0, so the full value of 1.0 shows frame 99.
    EXPECT_EQ (shownFrame (knob), 99);
}

TEST_F (EditorBindings, AZoneVolumeKnobSetsTheLevelOfItsZone)
{
    bundle.addWidget (WidgetType::Knob, Widget::zoneVolumeParamId).zoneRootNote = 60;
    open();
    const auto full = peak (secondHalf (instance->playNote()));

    // 125 pixels downwards are half of the 250 that span the range, so the gain falls from 1 to
    // 0.5 and the peak halves with it.
    drag (control (0), { 40, 10 }, { 40, 135 });
    EXPECT_NEAR (peak (secondHalf (instance->playNote())) / full, 0.5, 0.01);

    // open() builds a new instance, so the 0.5 read from the new knob has to come from the
    // restored state.
    const auto state = instance->save();
    open();
    instance->restore (state);
    EXPECT_NEAR (control<juce::Slider> (0).getValue(), 0.5, 0.001);
}

TEST_F (EditorBindings, ComboBoxesSetAChoiceOrTheDelaysDivision)
{
    bundle.addWidget (WidgetType::ComboBox, "playMode");
    bundle.addWidget (WidgetType::ComboBox, "delaySyncDiv");
    open();

    pressKey (control (0), Key::downKey);
    pressKey (control (1), Key::downKey);
    deliverPostedMessages();

    // One step down picks the second play mode in the first box and 1/8. in the other, which the
    // processor reports as division 5. The delay is expected to be synced along with it.
    EXPECT_EQ (instance->get (ParamId::playMode), 1.0f);
    EXPECT_EQ (textOf (control (1)), "1/8.");
    EXPECT_EQ (instance->processor.getDelayDivision(), 5);
    EXPECT_TRUE (instance->processor.captureParametersTree()[ParamId::delaySync]);

    // Loading a preset replaces both choices, and the boxes must follow although nobody touched
    // them.
    instance->processor.selectProgram (1);
    EXPECT_EQ (textOf (control (0)), "Poly");
    EXPECT_EQ (textOf (control (1)), "1/8");
}

TEST_F (EditorBindings, ABypassButtonSwitchesItsSectionAndFollowsTheHost)
{
    bundle.addWidget (WidgetType::BypassButton, "bypassFilter");
    open();
    instance->set (ParamId::bypassFilter, 0.0f);
    // A high-pass at 10 kHz all but silences the 200 Hz sample. The peak therefore tells whether
    // the filter runs: below 0.01 it does, above 0.05 it is bypassed.
    instance->set (ParamId::highPassFreq, 10000.0f);
    deliverPostedMessages();
    EXPECT_LT (peak (secondHalf (instance->playNote())), 0.01);

    click (control (0));
    EXPECT_EQ (instance->shown (ParamId::bypassFilter), 1.0f);
    EXPECT_GT (peak (secondHalf (instance->playNote())), 0.05);

    // The button must still show the old state right after the host's change, and the new one once
    // the posted message is delivered.
    onAnotherThread ([&] { instance->set (ParamId::bypassFilter, 0.0f); });
    EXPECT_TRUE (control<DspBypassButtonControl> (0).isBypassed());
    deliverPostedMessages();
    EXPECT_FALSE (control<DspBypassButtonControl> (0).isBypassed());
}

TEST_F (EditorBindings, ThePresetSelectorLoadsPresetsAndNamesTheOneThatPlays)
{
    writeTextFile (userFile ("Broken"), "no preset");
    bundle.addWidget (WidgetType::ComboBox, "presetIndex").width = 200;
    open();

    // The selector is 200 pixels wide, with an arrow at either end.
    const juce::Point<float> previous (10, 40), next (190, 40);
    const auto expectPlaying = [&] (const char* name, int hertz)
    {
        EXPECT_EQ (control<juce::ComboBox> (0).getText(), name);
        EXPECT_EQ (instance->hear(), hertz);
    };

    expectPlaying ("Bass", 200);
    click (control (0), next);
    expectPlaying ("Lead", 400);

    // The last of the three cannot be read: the list refuses it, and the arrows pass it.
    pressKey (control<juce::ComboBox> (0), Key::downKey);
    deliverPostedMessages();
    expectPlaying ("Lead", 400);
    // From Lead, next passes the broken preset and wraps round to Bass. From Bass, previous wraps
    // the other way and passes it again, back to Lead.
    click (control (0), next);
    expectPlaying ("Bass", 200);
    click (control (0), previous);
    expectPlaying ("Lead", 400);

    instance->processor.setCurrentProgram (0);
    expectPlaying ("Bass", 200);
}

TEST_F (EditorBindings, APadSoundsItsNoteWhileHeldAndLightsForTheHosts)
{
    bundle.addWidget (WidgetType::Pad).padRootNote = 72;
    open();

    // The press lasts until release(), so the first block is rendered with the pad held down and
    // the second after it was let go.
    MousePress press (control (0), { 40, 40 });
    EXPECT_NEAR (measurePitch (instance->render(), Instance::sampleRate), 400.0, 1.0);
    press.release();
    EXPECT_LT (peak (secondHalf (instance->render())), 1.0e-4);

    instance->render ({ Instance::noteOn (72) });
    EXPECT_TRUE (control<SamplePadControl> (0).isLit());
}

TEST_F (EditorBindings, EveryKindOfEqEditIsHeard)
{
    auto& widget = bundle.addWidget (WidgetType::VisualEq);
    widget.width = 500;
    widget.height = 200;
    open();

    const auto flat = measureLevel();
    auto& graph = control<VisualEqControl> (0);

    // A new band, an octave above the sample's 200 Hz.
    const juce::Point handle (graph.frequencyToX (400.0f), graph.gainToY (12.0f));
    doubleClick (graph, handle);
    // At 200 Hz, an octave below its centre, a 12 dB bell with a Q of 1 still lifts by about 3.9
    // dB. With a Q of 4 the bell is so narrow that about 0.4 dB is left there.
    EXPECT_NEAR (measureLevel() - flat, 3.9, 0.2);

    // A finished gesture reaches the engine on the next turn of the message loop.
    turnWheel (graph, handle, 25.0f); // from a Q of 1 to 4
    deliverPostedMessages();
    EXPECT_NEAR (measureLevel() - flat, 0.4, 0.2);

    // A second double-click on the handle takes the boost away but keeps the band, which is still
    // there as band 4 for the menu below.
    doubleClick (graph, handle);
    deliverPostedMessages();
    EXPECT_NEAR (measureLevel() - flat, 0.0, 0.05);

    click (graph, graph.getBandPosition (4), rightButton);
    // The keys go through a submenu, so the assertion first confirms that they ended on the low
    // cut, before the level is measured.
    typeInMenu ({ Key::downKey, Key::rightKey, Key::downKey, Key::downKey, Key::downKey, Key::returnKey });
    ASSERT_EQ (graph.getBands()[4].filterType, VisualEqBandState::lowCut);
    deliverPostedMessages();
    EXPECT_LT (measureLevel() - flat, -6.0);
}

TEST_F (EditorBindings, AfterRemovingABandGraphSoundAndSavedStateAgree)
{
    bundle.addWidget (WidgetType::VisualEq).width = 500;
    open();

    const auto flat = measureLevel();

    // The first band boosts the sample's 200 Hz and the second cuts it. The engine hears a drag once it is released.
    auto& graph = control<VisualEqControl> (0);
    MousePress boost (graph, graph.getBandPosition (0));
    boost.dragTo ({ graph.frequencyToX (200.0f), graph.gainToY (6.0f) });
    deliverPostedMessages();
    EXPECT_NEAR (measureLevel() - flat, 0.0, 0.05);
    boost.release();
    deliverPostedMessages();
    EXPECT_NEAR (measureLevel() - flat, 6.0, 0.2);

    drag (graph, graph.getBandPosition (1), { graph.frequencyToX (200.0f), graph.gainToY (-15.0f) });
    deliverPostedMessages();
    // At the same frequency the two bands add up in dB: 6 - 15 = -9.
    EXPECT_NEAR (measureLevel() - flat, -9.0, 0.2);

    click (graph, graph.getBandPosition (0), rightButton);
    // Up in a menu with nothing highlighted goes to the last entry, which removes the band. The
    // cut is left alone, at -15 dB.
    typeInMenu ({ Key::upKey, Key::returnKey });
    EXPECT_NEAR (measureLevel() - flat, -15.0, 0.2);

    // This has to be a copy, because open() deletes the graph that the bands are read from.
    const auto bands = graph.getBands();
    const auto state = instance->save();
    open();
    instance->restore (state);

    // The old reference died with the first editor, so the control is looked up again.
    const auto& restored = control<VisualEqControl> (0);
    EXPECT_EQ (restored.getBandCount(), 3);
    EXPECT_TRUE (std::equal (bands.begin(), bands.begin() + 3, restored.getBands().begin()));
    EXPECT_NEAR (measureLevel() - flat, -15.0, 0.2);
}

/** At its strongest under the thread sanitizer. */
TEST_F (EditorBindings, EditsAreSafeWhileBlocksRunAndStatesAreRestored)
{
    bundle.addWidget (WidgetType::VisualEq).width = 500;
    bundle.addWidget (WidgetType::Knob, Widget::zoneVolumeParamId).zoneRootNote = 60;
    bundle.addWidget (WidgetType::ComboBox, "delaySyncDiv");
    bundle.addWidget (WidgetType::BypassButton, "bypassDelay");
    bundle.addWidget (WidgetType::Pad);
    open();

    const auto state = instance->save();
    // Read by the audio thread and written by this one, hence atomic.
    std::atomic<bool> editing { true };

    // Notes are played without a pause while the rounds below edit and restore. The bound of 100
    // is far above a normal peak and catches output that runs away.
    std::thread audio (
        [&]
        {
            while (editing)
                EXPECT_LT (peak (instance->playNote (1024)), 100.0);
        });

    for (auto round = 0; round < 20; ++round)
    {
        // Each round restores on a thread of its own while this thread makes one edit on every
        // kind of control added above.
        std::thread host ([&] { instance->restore (state); });

        doubleClick (control (0), { 300, 20 });
        control<VisualEqControl> (0).removeBand (0);
        drag (control (1), { 40, 10 }, { 40, 20 });
        pressKey (control (2), Key::downKey);
        click (control (3));
        click (control (4));
        editor->timerCallback();
        deliverPostedMessages();

        // Joined within the round, so that two restores do not overlap and the state outlives its
        // readers.
        host.join();
    }

    // The flag has to fall first, or the join would wait for a loop that does not end.
    editing = false;
    audio.join();
}

} // namespace Orvane::Testing
