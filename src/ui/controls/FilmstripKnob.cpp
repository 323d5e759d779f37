/*
 * Sets up a rotary sweep of 270 degrees, and repaints on a value change only when that selects
 * another frame.
 */
#include "ui/controls/FilmstripKnob.h"

namespace Orvane
{

FilmstripKnob::FilmstripKnob() : FilmstripSlider (RotaryHorizontalVerticalDrag)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    setRotaryParameters (1.25f * pi, 2.75f * pi, true);
}

void FilmstripKnob::configure (const juce::Image& image, const Widget& widget)
{
    skin = { image, FilmstripLayout::fromWidget (image, widget) };
    // Matches no frame, so the next value change repaints.
    lastFrame = -1;
    repaint();
}

void FilmstripKnob::valueChanged()
{
    if (const auto frame = getFrameIndex(); std::exchange (lastFrame, frame) != frame)
        repaint();
}

} // namespace Orvane
