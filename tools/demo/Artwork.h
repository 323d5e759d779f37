#pragma once

#include <juce_graphics/juce_graphics.h>

/** The demo's images, all drawn from shapes so that they come out the same on every machine. */
namespace Orvane::Demo
{

namespace Colour
{
inline const juce::Colour chassis { 0xff101216 }, panel { 0xff1c1f26 }, well { 0xff0c0e11 }, edge { 0xff30353f },
    control { 0xff2a2e37 }, text { 0xffe9e6df }, caption { 0xff989eaa }, amber { 0xffe9b44c }, alarm { 0xffe8604c };
}

/** A filmstrip: the frames of a control, from its lowest value at the top to its highest at the bottom. */
struct Skin
{
    const char* name;
    int width, height; /**< Of the control. The image has twice the pixels each way, for dense screens. */
    int numFrames;
    void (*paintFrame) (juce::Graphics&, juce::Rectangle<float> area, float value);

    juce::Image draw() const;
};

namespace Skins
{
extern const Skin knob, centredKnob, fader, meter, power, pad;
}

inline constexpr int headerHeight = 64;
inline constexpr int panelTitleHeight = 28;

juce::Image drawBackground (juce::Rectangle<int> canvas, const std::vector<juce::Rectangle<int>>& panels);
juce::Image drawPackCover();

} // namespace Orvane::Demo
