/*
 * Drives the controls that play notes or show live state: a sample pad, a keyboard, a level meter
 * and a progress display. The pad and the keyboard share a MidiKeyboardState with the test, which
 * drains it through takeNotes to see what they played. The other two are given values directly and
 * judged by the pixels they draw.
 */
#include "support/Snapshots.h"
#include "support/UiDriver.h"
#include "ui/controls/FilmstripVuMeter.h"
#include "ui/controls/InstrumentKeyboardControl.h"
#include "ui/controls/ProcessStatusDisplay.h"
#include "ui/controls/SamplePadControl.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

/** The notes played into the state since the last call, as "+note/velocity" and "-note". */
juce::String takeNotes (juce::MidiKeyboardState& state)
{
    juce::MidiBuffer midi;
    // Passing true moves the notes that controls have queued in the state into the buffer and
    // empties the queue, so the next call starts afresh.
    state.processNextMidiBuffer (midi, 0, 64, true);
    juce::String notes;

    for (const auto event : midi)
        if (const auto message = event.getMessage(); message.isNoteOn())
            notes << "+" << message.getNoteNumber() << "/" << static_cast<int> (message.getVelocity());
        else
            notes << "-" << message.getNoteNumber();

    return notes;
}

} // namespace

TEST (SamplePadControl, PlaysOneNoteForAPressAndLightsForAnyonesNote)
{
    Widget widget;
    // A root note of 200 is beyond MIDI's range and is held to 127, which is G8 when note 60 is
    // called C3.
    widget.padRootNote = 200;

    juce::MidiKeyboardState state;
    SamplePadControl pad (state);
    pad.configure (makeStrip (2), widget);
    pad.setSize (16, 16);
    EXPECT_EQ (pad.getLabelText(), "G8");

    MousePress press (pad, { 8, 8 });
    // Neither a second pressed state nor a drag off the pad may start another note or end the
    // first one.
    pad.setPressed (true);
    press.dragTo ({ 100, 100 });
    EXPECT_EQ (takeNotes (state), "+127/110");
    press.release();
    EXPECT_EQ (takeNotes (state), "-127");
    EXPECT_EQ (shownFrame (pad), 0);

    // A note fed straight into the state lights the pad without being queued for output, so
    // takeNotes must stay empty: the pad shows the note but does not echo it.
    state.processNextMidiEvent (juce::MidiMessage::noteOn (9, 127, 1.0f));
    EXPECT_EQ (shownFrame (pad), 1);
    EXPECT_EQ (takeNotes (state), "");
}

TEST (InstrumentKeyboardControl, SpreadsItsRangeOverItsWidthAndPlaysFromTheMouseOnly)
{
    juce::MidiKeyboardState state;
    InstrumentKeyboardControl keyboard (state);
    keyboard.setSettings ({ .lowNote = 127, .highNote = 108 });
    keyboard.setSize (160, 80);
    showInWindow (keyboard);

    // The reversed settings end up as the octave from 108 to 120. Its eight white keys are 160 / 8
    // = 20 pixels wide, so x 30 hits the second, 110, and x 150 the eighth, 120.
    const std::pair<float, const char*> cases[] { { 10.0f, "-108" }, { 30.0f, "-110" }, { 150.0f, "-120" } };

    for (const auto& [x, noteOff] : cases)
    {
        click (keyboard, { x, 70.0f });
        // Comparing just the note-off at the end leaves the velocity of the note-on open.
        EXPECT_EQ (takeNotes (state).getLastCharacters (4), noteOff);
    }

    EXPECT_FALSE (keyboard.forwardKeyPressed (juce::KeyPress ('a')));
    keyboard.setComputerKeyboardEnabled (true);
    EXPECT_TRUE (keyboard.forwardKeyPressed (juce::KeyPress ('a')));
}

TEST (FilmstripVuMeter, ShowsItsLevelAsAFrameOrAsABar)
{
    Widget widget;
    widget.filmstripFrames = 64;

    FilmstripVuMeter meter;
    meter.configure (makeStrip (64), widget);
    meter.setSize (16, 16);

    // Scaled by the last index, 0.4995 x 63 = 31.47 would round to 31, yet it must share frame 32
    // with 0.5. Levels above 1 stay on the last frame, and a NaN shows the first.
    const std::pair<float, int> cases[] { { 0.5f, 32 }, { 0.4995f, 32 }, { 1.5f, 63 }, { std::nanf (""), 0 } };

    for (const auto& [level, frame] : cases)
    {
        meter.setLevel (level);
        EXPECT_EQ (shownFrame (meter), frame) << level;
    }

    // Without an image the meter draws a bar. At a quarter level its upper edge lies between y 76,
    // still unfilled, and y 80.
    meter.configure ({}, widget);
    meter.setSize (20, 106);
    meter.setLevel (0.25f);
    EXPECT_EQ (colourAt (meter, { 10, 76 }), widget.comboBorderColour);
    EXPECT_EQ (colourAt (meter, { 10, 80 }), widget.colour);
}

TEST (ProcessStatusDisplay, HasABarOnlyWhileThereIsProgress)
{
    ProcessStatusDisplay display;
    display.setSize (104, 40);

    // Half of the 104 pixels ends at x 52, between the two points tested. A negative progress
    // means no bar at all.
    display.setProgress (0.5f);
    EXPECT_EQ (colourAt (display, { 48, 36 }), Palette::gold);
    EXPECT_NE (colourAt (display, { 56, 36 }), Palette::gold);

    display.setProgress (-0.5f);
    EXPECT_TRUE (colourAt (display, { 48, 36 }).isTransparent());
}

} // namespace Orvane::Testing
