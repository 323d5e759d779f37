/*
 * Picks how an image is cut into frames and draws one of them over an area. When the screen needs
 * fewer pixels than the frame has, drawFrame uses a resampled copy that shrink keeps for each
 * frame index.
 */
#include "ui/controls/Filmstrip.h"

#include "model/records/Numbers.h"

#include <cmath>

namespace Orvane
{

Filmstrip::Filmstrip (const juce::Image& source, const FilmstripLayout& sourceLayout)
    : image (source),
      layout (sourceLayout)
{
}

FilmstripLayout Filmstrip::chooseLayout (const juce::Image& image, const Widget& widget, int smallestFrameSize)
{
    const auto isLargeEnough = [=] (const FilmstripLayout& candidate)
    { return juce::jmin (candidate.frameWidth, candidate.frameHeight) >= smallestFrameSize; };

    const auto configured = FilmstripLayout::fromWidget (image, widget);

    // With a smallest size of 8, a configured frame of 64 by 6 fails on its height. Detection then
    // wins only if both its sides reach 8; otherwise the widget's settings stand.
    if (isLargeEnough (configured))
        return configured;

    const auto detected = FilmstripLayout::detect (image, widget);
    return isLargeEnough (detected) ? detected : configured;
}

Filmstrip Filmstrip::forButton (const juce::Image& image, const Widget& widget)
{
    constexpr int smallestButtonFrame = 8;
    return image.isValid() ? Filmstrip (image, chooseLayout (image, widget, smallestButtonFrame)) : Filmstrip();
}

int Filmstrip::getFrameAt (float proportion) const noexcept
{
    const auto last = juce::jmax (0, layout.frames - 1);
    // Five frames make last 4, so a proportion of 0.6 gives 2.4 and frame 2.
    return limitToInt (0, last, std::round (proportion * static_cast<float> (last)));
}

bool Filmstrip::drawFrame (juce::Graphics& g, juce::Rectangle<int> area, int frameIndex) const
{
    const auto frame = getFrameImage (frameIndex);

    if (! frame.isValid())
        return false;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // In physical pixels: 50 by 50 at scale 2 needs 100 by 100, so a 200 by 200 frame is shrunk
    // and an 80 by 80 one is not.
    const auto pixels = (area.withZeroOrigin().toFloat() * scale).toNearestInt();
    const auto isTooLarge = ! pixels.isEmpty() && pixels != frame.getBounds() && frame.getBounds().contains (pixels);

    g.drawImage (isTooLarge ? shrink (frame, frameIndex, pixels) : frame, area.toFloat());
    return true;
}

juce::Image Filmstrip::getFrameImage (int frameIndex) const
{
    if (isValid())
        for (const auto index : { frameIndex, 0 })
            if (const auto bounds = layout.getFrameBounds (index, image.getWidth(), image.getHeight());
                ! bounds.isEmpty())
                return image.getClippedImage (bounds);

    return {};
}

juce::Image Filmstrip::shrink (const juce::Image& frame, int frameIndex, juce::Rectangle<int> pixels) const
{
    auto& shrunk = shrunkFrames[frameIndex];

    // A new index starts with a null image, whose empty bounds never match; a new size replaces
    // the old copy.
    if (shrunk.getBounds() != pixels)
        shrunk = frame.rescaled (pixels.getWidth(), pixels.getHeight());

    return shrunk;
}

} // namespace Orvane
