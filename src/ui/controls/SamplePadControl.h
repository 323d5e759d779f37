#pragma once

#include "model/layout/Widget.h"
#include "ui/controls/Filmstrip.h"
#include "ui/controls/MouseHooks.h"
#include "ui/look/Palette.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace Orvane
{

/** Plays one note while the mouse holds it, and lights up while that note is down, whoever played it. */
class SamplePadControl : public juce::Component,
                         public MouseHooks,
                         public juce::MidiKeyboardState::Listener,
                         private juce::Timer
{
public:
    struct Style
    {
        juce::Colour fill = Palette::gold;
        juce::Colour border = Palette::border;
        juce::Colour pressedColour = Palette::gold.withAlpha (0.65f);
        juce::Colour textColour = Palette::text;
        float borderWidth = 2.0f;
        int rootNote = 60;
        bool showLabel = true;
    };

    explicit SamplePadControl (juce::MidiKeyboardState& state);

    /** Ends the note if the pad is still held. */
    ~SamplePadControl() override;

    static Style makeStyle (const Widget& widget);
    void configure (const juce::Image& image, const Widget& widget);

    void setPressed (bool shouldBePressed);

    bool isLit() const noexcept;
    bool hasFilmstrip() const noexcept { return skin.isValid(); }
    int getFrameIndex() const noexcept { return isLit() ? skin.getLastFrame() : 0; }

    /** "C3" for note 60; empty when the style shows no label. */
    juce::String getLabelText() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Any thread. Posting a message can allocate, so these only raise a flag that a timer looks at. */
    void handleNoteOn (juce::MidiKeyboardState*, int, int note, float) override { noteChanged (note); }
    void handleNoteOff (juce::MidiKeyboardState*, int, int note, float) override { noteChanged (note); }

private:
    void noteChanged (int note) noexcept;
    void timerCallback() override;
    void paintWithoutImage (juce::Graphics&) const;

    juce::MidiKeyboardState& keyboardState;
    Filmstrip skin;
    Style style;
    bool held = false;
    std::atomic<int> watchedNote { style.rootNote };
    std::atomic<bool> rootNoteChanged { false };
};

} // namespace Orvane
