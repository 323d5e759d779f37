#include "ui/controls/SamplePadControl.h"

#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

constexpr int midiChannel = 1;
constexpr int allChannels = 0xffff;
constexpr float velocity = 110.0f / 127.0f;
constexpr int octaveOfMiddleC = 3;
constexpr int refreshRateHz = 60;

} // namespace

SamplePadControl::SamplePadControl (juce::MidiKeyboardState& state) : keyboardState (state)
{
    keyboardState.addListener (this);
    startTimerHz (refreshRateHz);
}

SamplePadControl::~SamplePadControl()
{
    keyboardState.removeListener (this);
    setPressed (false);
}

SamplePadControl::Style SamplePadControl::makeStyle (const Widget& widget)
{
    return { .fill = widget.colour,
             .border = widget.comboBorderColour,
             .pressedColour = widget.padPressedColour,
             .textColour = widget.comboTextColour,
             .borderWidth = widget.comboBorderWidth,
             .rootNote = juce::jlimit (0, 127, widget.padRootNote),
             .showLabel = widget.padShowLabel };
}

void SamplePadControl::configure (const juce::Image& image, const Widget& widget)
{
    setPressed (false);
    skin = Filmstrip::forButton (image, widget);
    style = makeStyle (widget);
    watchedNote = style.rootNote;
    setPaintingIsUnclipped (hasFilmstrip());
    repaint();
}

void SamplePadControl::setPressed (bool shouldBePressed)
{
    if (std::exchange (held, shouldBePressed) == shouldBePressed)
        return;

    if (held)
        keyboardState.noteOn (midiChannel, style.rootNote, velocity);
    else
        keyboardState.noteOff (midiChannel, style.rootNote, velocity);

    repaint();
}

bool SamplePadControl::isLit() const noexcept
{
    return held || keyboardState.isNoteOnForChannels (allChannels, style.rootNote);
}

juce::String SamplePadControl::getLabelText() const
{
    return style.showLabel ? juce::MidiMessage::getMidiNoteName (style.rootNote, true, true, octaveOfMiddleC)
                           : juce::String();
}

void SamplePadControl::mouseDown (const juce::MouseEvent& event)
{
    if (! hookTakesPress (event))
        setPressed (true);
}

void SamplePadControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! runDragHook (event) && ! event.mods.isAnyMouseButtonDown())
        setPressed (false);
}

void SamplePadControl::mouseUp (const juce::MouseEvent& event)
{
    runUpHook (event);
    setPressed (false);
}

void SamplePadControl::noteChanged (int note) noexcept
{
    if (note == watchedNote)
        rootNoteChanged = true;
}

void SamplePadControl::timerCallback()
{
    if (rootNoteChanged.exchange (false))
        repaint();
}

void SamplePadControl::paint (juce::Graphics& g)
{
    if (hasFilmstrip())
        skin.drawFrame (g, getLocalBounds(), getFrameIndex());
    else
        paintWithoutImage (g);
}

void SamplePadControl::paintWithoutImage (juce::Graphics& g) const
{
    const auto body = getLocalBounds().toFloat().reduced (0.5f);

    g.setColour (isLit() ? style.pressedColour : style.fill);
    g.fillRect (body);

    g.setColour (style.textColour);
    g.setFont (Fonts::bold (juce::jmin (14.0f, 0.28f * body.getHeight())));
    g.drawFittedText (getLabelText(), body.toNearestInt(), juce::Justification::centred, 2);
}

} // namespace Orvane
