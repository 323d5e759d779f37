#pragma once

#include "ui/controls/FilmstripSlider.h"

namespace Orvane
{

/** A rotary slider drawn from a filmstrip. */
class FilmstripKnob : public FilmstripSlider
{
public:
    FilmstripKnob();

    void configure (const juce::Image& image, const Widget& widget);

    void valueChanged() override;

private:
    int lastFrame = -1;
};

} // namespace Orvane
