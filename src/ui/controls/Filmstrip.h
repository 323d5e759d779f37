#pragma once

#include "model/layout/FilmstripLayout.h"

#include <map>

namespace Orvane
{

/** A control's skin: an image and the way it is cut into frames. */
class Filmstrip
{
public:
    Filmstrip() = default;
    Filmstrip (const juce::Image& source, const FilmstripLayout& sourceLayout);

    /** Cut by the widget's settings, unless those give frames below a size that detection does reach. */
    static FilmstripLayout chooseLayout (const juce::Image& image, const Widget& widget, int smallestFrameSize);

    /** The skin of a button or a pad. */
    static Filmstrip forButton (const juce::Image& image, const Widget& widget);

    bool isValid() const noexcept { return image.isValid() && layout.frames >= 1; }
    const juce::Image& getImage() const noexcept { return image; }
    const FilmstripLayout& getLayout() const noexcept { return layout; }

    /** 0 without an image. */
    int getLastFrame() const noexcept { return isValid() ? layout.frames - 1 : 0; }

    /** The frame nearest to a proportion of the strip's length. */
    int getFrameAt (float proportion) const noexcept;

    /** Stretches a frame over the area: frame 0 in place of one that lies outside the image.
        False when there was nothing to draw.
    */
    bool drawFrame (juce::Graphics&, juce::Rectangle<int> area, int frameIndex) const;

private:
    juce::Image getFrameImage (int frameIndex) const;
    juce::Image shrink (const juce::Image& frame, int frameIndex, juce::Rectangle<int> pixels) const;

    juce::Image image;
    FilmstripLayout layout;

    /** Large frames as they were last shown, so that a meter does not resample its skin on every tick. */
    mutable std::map<int, juce::Image> shrunkFrames;
};

} // namespace Orvane
