#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Orvane
{

struct Widget;

/** How a skin image is cut into frames. No value makes any of this fail or overflow. Any thread. */
struct FilmstripLayout
{
    /** Widgets store these numbers. */
    enum class Mode
    {
        horizontal,
        vertical,
        grid /**< Rows of gridColumns frames, left to right, then top to bottom. */
    };

    /** Only a guessed grid can have more. */
    static constexpr int maxFrames = 512;

    Mode mode = Mode::horizontal;
    int frames = 100;
    int frameWidth = 0; /**< In image pixels; 0 is unset. */
    int frameHeight = 0;
    int gridColumns = 1;

    /** Guesses from the hints in the file's name, else from the image's proportions. */
    static FilmstripLayout detect (const juce::Image& image, const juce::String& fileName);

    /** detect, with the name of the file that the widget's imagePath refers to. */
    static FilmstripLayout detect (const juce::Image& image, const Widget& widget);

    /** Divides the image by the widget's mode, frame count and columns. The widget's frame size is not used. */
    static FilmstripLayout fromWidget (const juce::Image& image, const Widget& widget);

    /** The widget's settings completed by detection, or detection alone when they do not fit the image. */
    static FilmstripLayout resolve (const juce::Image& image, const Widget& widget);

    /** Reads a name like knob_64x64_128f.png. What it does not give is 0. */
    static void parseSizeHints (const juce::String& fileName, int& hintedWidth, int& hintedHeight, int& hintedFrames);

    /** A strip in which a frame size or count below 1 is worked out from the image. */
    static FilmstripLayout makeHorizontal (int imageWidth, int imageHeight, int width, int height, int count) noexcept;
    static FilmstripLayout makeVertical (int imageWidth, int imageHeight, int width, int height, int count) noexcept;

    /** The nearest frame's part of the image; empty when it lies outside. */
    juce::Rectangle<int> getFrameBounds (int frameIndex, int imageWidth, int imageHeight) const noexcept;

    /** Allows one pixel too few in a direction in which frames repeat. */
    bool fits (int imageWidth, int imageHeight) const noexcept;

    /** Drops the frames that the image has no room for. */
    void clampFramesToImage (int imageWidth, int imageHeight) noexcept;

    /** Stores this as the widget's filmstrip settings; true for a vertical strip. */
    bool applyToWidget (Widget& widget) const noexcept;

    /** "horizontal, 100F, 64x64" */
    juce::String describe() const;

    bool operator== (const FilmstripLayout&) const = default;
};

} // namespace Orvane
