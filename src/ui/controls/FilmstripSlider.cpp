/*
 * Turns the slider's value into a proportion, the proportion into a frame of the skin, and draws
 * that frame over the whole component. The skin is empty until a subclass sets it, and until then
 * juce::Slider does the painting.
 */
#include "ui/controls/FilmstripSlider.h"

namespace Orvane
{

FilmstripSlider::FilmstripSlider (SliderStyle style)
{
    setSliderStyle (style);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setPaintingIsUnclipped (true);
}

int FilmstripSlider::getFrameIndex() const
{
    return skin.getFrameAt (getProportion());
}

void FilmstripSlider::drawFrame (juce::Graphics& g, const juce::Rectangle<int>& destination, int frameIndex) const
{
    skin.drawFrame (g, destination, frameIndex);
}

void FilmstripSlider::paint (juce::Graphics& g)
{
    if (skin.isValid())
        drawFrame (g, getLocalBounds(), getFrameIndex());
    else
        Slider::paint (g);
}

float FilmstripSlider::getProportion() const
{
    // juce::Slider::valueToProportionOfLength changes nothing, but is not declared const.
    return static_cast<float> (const_cast<FilmstripSlider&> (*this).valueToProportionOfLength (getValue()));
}

} // namespace Orvane
