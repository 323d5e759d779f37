#pragma once

#include "ui/controls/Filmstrip.h"
#include "ui/controls/MouseHooks.h"

namespace Orvane
{

/** A slider that shows the frame of its skin that matches its value. Without a skin it is an ordinary slider. */
class FilmstripSlider : public WithMouseHooks<juce::Slider>
{
public:
    int getFrameIndex() const;
    void drawFrame (juce::Graphics&, const juce::Rectangle<int>& destination, int frameIndex) const;

    void paint (juce::Graphics&) override;

protected:
    explicit FilmstripSlider (SliderStyle style);

    /** Where the value lies along the slider, from 0 to 1. */
    float getProportion() const;

    Filmstrip skin;
};

} // namespace Orvane
