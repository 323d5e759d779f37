#pragma once

#include "support/Images.h"
#include "support/Sandbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvane::Testing
{

/** Square frames side by side. The red of each is its number, and all are fully blue. */
inline juce::Image makeStrip (int numFrames, int frameSize = 16)
{
    juce::Image strip (juce::Image::ARGB, numFrames * frameSize, frameSize, false);

    for (auto frame = 0; frame < numFrames; ++frame)
        strip.clear ({ frame * frameSize, 0, frameSize, frameSize }, juce::Colour ((juce::uint8) frame, 0, 255));

    return strip;
}

inline juce::Image takeSnapshot (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

inline juce::Colour colourAt (juce::Component& component, juce::Point<int> position)
{
    return takeSnapshot (component).getPixelAt (position.x, position.y);
}

/** Which frame of a strip from makeStrip is in the middle of the component; -1 for none. */
inline int shownFrame (juce::Component& component)
{
    const auto colour = colourAt (component, component.getLocalBounds().getCentre());
    return colour.getBlue() == 255 && colour.getGreen() == 0 ? colour.getRed() : -1;
}

inline juce::File writePng (const juce::File& file, const juce::Image& image)
{
    return writeBinaryFile (file, encodeImage (image));
}

} // namespace Orvane::Testing
