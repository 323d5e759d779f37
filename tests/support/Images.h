/*
 * Makes test images in a single colour and encodes images to file bytes in memory, as PNG unless
 * another format is named.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Orvane::Testing
{

inline juce::Image makePlainImage (int width, int height, juce::Colour colour = juce::Colours::red)
{
    // The pixels start uninitialised, which is fine because clear() then fills the whole area.
    juce::Image image (juce::Image::ARGB, width, height, false, juce::SoftwareImageType());
    image.clear (image.getBounds(), colour);
    return image;
}

/** The bytes of an image file. */
template <typename Format = juce::PNGImageFormat>
juce::MemoryBlock encodeImage (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    Format().writeImageToStream (image, stream);
    return stream.getMemoryBlock();
}

} // namespace Orvane::Testing
