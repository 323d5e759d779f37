/*
 * Wraps a juce::MidiKeyboardComponent and sizes its keys to the control's width. setSettings
 * limits the note range before anything uses it, applySettings passes range and colours to the
 * keyboard, and resized derives the key width from the number of white keys. Key events from
 * outside reach the keyboard only while the computer keyboard is enabled.
 */
#include "ui/controls/InstrumentKeyboardControl.h"

namespace Orvane
{

InstrumentKeyboardControl::InstrumentKeyboardControl (juce::MidiKeyboardState& state)
    : keyboard (state, juce::MidiKeyboardComponent::horizontalKeyboard)
{
    keyboard.setWantsKeyboardFocus (false);
    addAndMakeVisible (keyboard);
    applySettings();
}

InstrumentKeyboardControl::Settings InstrumentKeyboardControl::makeSettings (const Widget& widget)
{
    return { .whiteKeyColour = widget.colour,
             .blackKeyColour = widget.keyboardBlackColour,
             .keyDownColour = widget.keyboardDownColour,
             .hoverColour = widget.keyboardHoverColour,
             .labelColour = widget.comboTextColour,
             .separatorColour = widget.comboBorderColour,
             .lowNote = widget.keyboardLowNote,
             .highNote = widget.keyboardHighNote,
             .showLabels = widget.keyboardShowLabels,
             .showScrollButtons = widget.keyboardScrollButtons };
}

void InstrumentKeyboardControl::setSettings (const Settings& newSettings)
{
    constexpr int highestNote = 120;
    // Sorts the ends as well: 60 and 36 become 36 to 60, and 200 is held at 120.
    const auto notes = juce::Range<int>::between (juce::jlimit (0, highestNote, newSettings.lowNote),
                                                  juce::jlimit (0, highestNote, newSettings.highNote));
    settings = newSettings;
    settings.lowNote = notes.getStart();
    settings.highNote = notes.getEnd();

    applySettings();
    // The bounds have not changed, so JUCE would not call this itself, yet a new range needs a new
    // key width.
    resized();
    repaint();
}

void InstrumentKeyboardControl::applySettings()
{
    using Keys = juce::MidiKeyboardComponent;

    // The range goes first, because the keyboard keeps its lowest visible key within the range it
    // has at that moment.
    keyboard.setAvailableRange (settings.lowNote, settings.highNote);
    keyboard.setLowestVisibleKey (settings.lowNote);
    keyboard.setScrollButtonsVisible (settings.showScrollButtons);
    keyboard.setColour (Keys::whiteNoteColourId, settings.whiteKeyColour);
    keyboard.setColour (Keys::blackNoteColourId, settings.blackKeyColour);
    keyboard.setColour (Keys::keyDownOverlayColourId, settings.keyDownColour);
    keyboard.setColour (Keys::mouseOverKeyOverlayColourId, settings.hoverColour);
    keyboard.setColour (Keys::keySeparatorLineColourId, settings.separatorColour);
    // Labels are hidden by drawing them in a transparent colour.
    keyboard.setColour (Keys::textLabelColourId,
                        settings.showLabels ? settings.labelColour : juce::Colours::transparentBlack);
}

void InstrumentKeyboardControl::setComputerKeyboardEnabled (bool shouldBeEnabled)
{
    computerKeyboardEnabled = shouldBeEnabled;
    keyboard.setWantsKeyboardFocus (shouldBeEnabled);
}

bool InstrumentKeyboardControl::forwardKeyPressed (const juce::KeyPress& key)
{
    // False while disabled, which tells the caller that the key was not used.
    return computerKeyboardEnabled && keyboard.keyPressed (key);
}

bool InstrumentKeyboardControl::forwardKeyStateChanged (bool isKeyDown)
{
    return computerKeyboardEnabled && keyboard.keyStateChanged (isKeyDown);
}

int InstrumentKeyboardControl::countWhiteKeys (int lowNote, int highNote)
{
    auto count = 0;

    for (auto note = lowNote; note <= highNote; ++note)
        if (! juce::MidiMessage::isMidiNoteBlack (note))
            ++count;

    // At least 1, since resized divides by it: a range of note 61 alone has no white key.
    return juce::jmax (1, count);
}

void InstrumentKeyboardControl::paint (juce::Graphics& g)
{
    g.fillAll (settings.blackKeyColour.darker (0.35f));
}

void InstrumentKeyboardControl::resized()
{
    // Notes 36 to 60 hold 15 white keys, so a width of 450 gives 30 each; 900 would give 60 and is
    // held at 40.
    const auto whiteKeys = static_cast<float> (countWhiteKeys (settings.lowNote, settings.highNote));

    // The width comes first: keys that are too wide for the new bounds would make the keyboard scroll.
    keyboard.setKeyWidth (juce::jlimit (4.0f, 40.0f, static_cast<float> (getWidth()) / whiteKeys));
    keyboard.setBounds (getLocalBounds());
}

} // namespace Orvane
