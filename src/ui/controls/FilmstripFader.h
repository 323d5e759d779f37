#pragma once

#include "ui/controls/FilmstripSlider.h"

namespace Orvane
{

/** A linear slider drawn from a filmstrip, or from a single image that moves along it as its thumb. */
class FilmstripFader : public FilmstripSlider
{
public:
    FilmstripFader() : FilmstripSlider (LinearVertical) {}

    /** The fader runs in the direction of its strip. */
    void configure (const juce::Image& image, const Widget& widget);

    static FilmstripLayout resolveLayout (const juce::Image& image, const Widget& widget);
    static bool isSingleImage (const FilmstripLayout& layout) noexcept { return layout.frames < 2; }

    /** The thumb keeps its proportions and shrinks to fit the area. A proportion of 0 is left, or at the bottom. */
    static juce::Rectangle<int> getThumbBounds (const juce::Rectangle<int>& area, const FilmstripLayout& layout,
                                                int imageWidth, int imageHeight, float proportion);
    static void drawThumb (juce::Graphics&, const juce::Image& image, const juce::Rectangle<int>& area,
                           const FilmstripLayout& layout, float proportion);

    void paint (juce::Graphics&) override;
    void valueChanged() override { repaint(); }
};

} // namespace Orvane
