#pragma once

#include <juce_graphics/juce_graphics.h>

/** The one way in for images from outside: skins, backgrounds and pack covers.

    JUCE's loaders believe the size that a header claims, and some crash on damaged data. So the size is checked
    first, its GIF loader is never used, and where the system has the codec libraries they do the decoding. Any thread.
*/
namespace Orvane::SafeImages
{

/** Whether an image of this size may be made: it has pixels, at most 256 MiB of them, and JUCE can draw it. */
bool isReasonableSize (juce::int64 width, juce::int64 height) noexcept;

/** Null unless the bytes are a PNG or JPEG of a reasonable size. */
juce::Image decode (const void* data, size_t numBytes);

} // namespace Orvane::SafeImages
