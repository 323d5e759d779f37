#pragma once

#include "model/layout/Widget.h"

#include <map>

namespace Orvane
{

/** Loads the images that a layout names, none of them more often than it has to. */
class LayoutImages
{
public:
    LayoutImages() = default;
    LayoutImages (const juce::File& project, const juce::File& bundleRootFolder);

    /** Controls with the same skin share one image. Null when it cannot be found or decoded. */
    const juce::Image& getSkin (const juce::String& reference);
    juce::Image getBypassSkin (const Widget& widget) const;

    /** Looks for the file on every call, but decodes only when that file or the size has changed. */
    const juce::Image& getBackground (const juce::String& reference, int width, int height);

private:
    struct BackgroundSource
    {
        juce::File file;
        juce::Time modified;
        juce::int64 numBytes = 0;
        int width = 0, height = 0;

        bool operator== (const BackgroundSource&) const = default;
    };

    juce::File projectFile, bundleRoot;
    std::map<juce::String, juce::Image> skins;
    BackgroundSource backgroundSource;
    juce::Image background;
};

} // namespace Orvane
