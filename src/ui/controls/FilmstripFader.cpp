/*
 * Draws a linear slider in one of two ways: a strip of two or more frames is left to the base
 * class, while a single image travels along the control as a thumb. configure settles the layout
 * and takes the slider's direction from it, and paint then turns the current value into a thumb
 * position.
 */
#include "ui/controls/FilmstripFader.h"

#include "model/layout/Widget.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr int smallestFrameSize = 4;

int sizeOr (int size, int fallback) noexcept
{
    return size >= 1 ? size : fallback;
}

/** The largest rectangle of the thumb's proportions that exceeds neither the thumb nor the area. */
juce::Rectangle<int> fitThumb (juce::int64 thumbWidth, juce::int64 thumbHeight, const juce::Rectangle<int>& area)
{
    // A 40 by 80 thumb in a 30 by 50 area first becomes 30 by 60; that is too high, so the height
    // becomes 50 and the width 25. The 64-bit products keep large sizes from overflowing.
    auto width = std::min<juce::int64> (thumbWidth, area.getWidth());
    auto height = width * thumbHeight / thumbWidth;

    if (height > area.getHeight())
    {
        height = area.getHeight();
        width = height * thumbWidth / thumbHeight;
    }

    return { std::max (static_cast<int> (width), smallestFrameSize),
             std::max (static_cast<int> (height), smallestFrameSize) };
}

} // namespace

void FilmstripFader::configure (const juce::Image& image, const Widget& widget)
{
    skin = { image, resolveLayout (image, widget) };
    setSliderStyle (skin.getLayout().mode == FilmstripLayout::Mode::horizontal ? LinearHorizontal : LinearVertical);
    repaint();
}

FilmstripLayout FilmstripFader::resolveLayout (const juce::Image& image, const Widget& widget)
{
    // A slider with fewer than two configured frames skips detection, so its thumb image is not
    // cut up as a strip.
    if (widget.type != WidgetType::Slider || widget.filmstripFrames >= 2)
        return Filmstrip::chooseLayout (image, widget, smallestFrameSize);

    return { .mode = widget.filmstripVertical ? FilmstripLayout::Mode::vertical : FilmstripLayout::Mode::horizontal,
             .frames = 1,
             .frameWidth = sizeOr (widget.filmstripFrameWidth, image.getWidth()),
             .frameHeight = sizeOr (widget.filmstripFrameHeight, image.getHeight()),
             .gridColumns = 0 };
}

juce::Rectangle<int> FilmstripFader::getThumbBounds (const juce::Rectangle<int>& area, const FilmstripLayout& layout,
                                                     int imageWidth, int imageHeight, float proportion)
{
    // With a positive image size, sizeOr yields at least 1, which keeps the divisions in fitThumb
    // from dividing by zero.
    if (area.isEmpty() || imageWidth <= 0 || imageHeight <= 0)
        return {};

    const auto thumb =
        fitThumb (sizeOr (layout.frameWidth, imageWidth), sizeOr (layout.frameHeight, imageHeight), area);
    const auto freeWidth = area.getWidth() - thumb.getWidth();
    const auto freeHeight = area.getHeight() - thumb.getHeight();
    // Room is negative when the thumb's minimum side exceeds the area; it counts as 0, so the
    // thumb starts at the edge.
    const auto travel = [] (int room, float part)
    { return juce::roundToInt (static_cast<float> (std::max (room, 0)) * limit (0.0f, 1.0f, part)); };

    if (layout.mode == FilmstripLayout::Mode::horizontal)
        return thumb + area.getPosition().translated (travel (freeWidth, proportion), freeHeight / 2);

    // y grows downwards, hence the reversed proportion: with 80 free, 0.25 puts the thumb at 60.
    return thumb + area.getPosition().translated (freeWidth / 2, travel (freeHeight, 1.0f - proportion));
}

void FilmstripFader::drawThumb (juce::Graphics& g, const juce::Image& image, const juce::Rectangle<int>& area,
                                const FilmstripLayout& layout, float proportion)
{
    if (const auto thumb = getThumbBounds (area, layout, image.getWidth(), image.getHeight(), proportion);
        ! thumb.isEmpty())
        g.drawImage (image, thumb.toFloat());
}

void FilmstripFader::paint (juce::Graphics& g)
{
    if (skin.isValid() && isSingleImage (skin.getLayout()))
        drawThumb (g, skin.getImage(), getLocalBounds(), skin.getLayout(), getProportion());
    else
        FilmstripSlider::paint (g);
}

} // namespace Orvane
