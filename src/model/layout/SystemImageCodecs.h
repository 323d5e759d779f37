#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string_view>

#if JUCE_LINUX

/** Decodes with the system's libpng and libjpeg. Both report an error through a callback that must not return;
    JUCE's callbacks do return to these libraries, so that a damaged file would take the host down.
*/
namespace Orvane::SystemImageCodecs
{

/** Null when the data is damaged or the image has another size. */
juce::Image decodePng (std::string_view bytes, int width, int height);
juce::Image decodeJpeg (std::string_view bytes, int width, int height);

} // namespace Orvane::SystemImageCodecs

#endif
