#pragma once

#include "model/layout/Widget.h"
#include "ui/controls/MouseHooks.h"
#include "ui/look/Palette.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace Orvane
{

/** An on-screen piano over a range of notes. It plays into a keyboard state and shows what is down in it. */
class InstrumentKeyboardControl : public juce::Component, public MouseHooks
{
public:
    struct Settings
    {
        juce::Colour whiteKeyColour = Palette::text;
        juce::Colour blackKeyColour = Palette::background;
        juce::Colour keyDownColour = Palette::gold.withAlpha (0.45f);
        juce::Colour hoverColour = juce::Colours::white.withAlpha (0.08f);
        juce::Colour labelColour = Palette::secondaryText;
        juce::Colour separatorColour = Palette::border;
        int lowNote = 48;
        int highNote = 84;
        bool showLabels = true;
        bool showScrollButtons = true;
    };

    explicit InstrumentKeyboardControl (juce::MidiKeyboardState& state);

    static Settings makeSettings (const Widget& widget);

    /** The two notes are limited to 0..120 and put in order. */
    void setSettings (const Settings& newSettings);

    void setComputerKeyboardEnabled (bool shouldBeEnabled);
    bool isComputerKeyboardEnabled() const noexcept { return computerKeyboardEnabled; }
    bool keyboardHasFocus() const { return keyboard.hasKeyboardFocus (false); }

    /** True when the event played or released a note. */
    bool forwardKeyPressed (const juce::KeyPress& key);
    bool forwardKeyStateChanged (bool isKeyDown);

    /** Both notes count. Never less than 1. */
    static int countWhiteKeys (int lowNote, int highNote);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override { hookTakesPress (event); }
    void mouseDrag (const juce::MouseEvent& event) override { runDragHook (event); }
    void mouseUp (const juce::MouseEvent& event) override { runUpHook (event); }

private:
    void applySettings();

    bool computerKeyboardEnabled = false;
    juce::MidiKeyboardComponent keyboard;
    Settings settings;
};

} // namespace Orvane
