#pragma once

#include "model/layout/Widget.h"
#include "ui/controls/Filmstrip.h"
#include "ui/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane
{

/** A level meter: a frame of its skin, or without one a bar. */
class FilmstripVuMeter : public juce::Component
{
public:
    FilmstripVuMeter();

    void configure (const juce::Image& image, const Widget& widget);

    /** From 0 to 1. Repaints only for a change that can be seen. */
    void setLevel (float newLevel);
    float getLevel() const noexcept { return level; }

    void paint (juce::Graphics&) override;

private:
    void paintWithoutImage (juce::Graphics&) const;

    Filmstrip skin;
    bool vertical = true;
    juce::Colour barColour = Palette::gold;
    juce::Colour backgroundColour = Palette::background;
    float level = 0.0f;
    int lastFrame = -1;
};

} // namespace Orvane
