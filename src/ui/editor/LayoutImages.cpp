/*
 * Keeps the images of one layout: skins in a map for as long as the object lives, and a single
 * background together with the file state and size it was made for.
 */
#include "ui/editor/LayoutImages.h"

#include "model/layout/AssetStore.h"

#include <utility>

namespace Orvane
{

LayoutImages::LayoutImages (const juce::File& project, const juce::File& bundleRootFolder)
    : projectFile (project),
      bundleRoot (bundleRootFolder)
{
}

const juce::Image& LayoutImages::getSkin (const juce::String& reference)
{
    // The null image goes into the map before loading, so a skin that failed to load is not tried
    // again.
    const auto [skin, isNew] = skins.try_emplace (reference);

    if (isNew && reference.isNotEmpty())
        skin->second = AssetStore::loadImage (reference, projectFile, bundleRoot);

    return skin->second;
}

juce::Image LayoutImages::getBypassSkin (const Widget& widget) const
{
    return AssetStore::loadBypassButtonImage (widget, projectFile, bundleRoot);
}

const juce::Image& LayoutImages::getBackground (const juce::String& reference, int width, int height)
{
    const auto file = AssetStore::resolveAssetFile (reference, projectFile, bundleRoot);
    const BackgroundSource source { file, file.getLastModificationTime(), file.getSize(), width, height };

    // The new source is stored even if loading fails, so the next attempt waits until the file's
    // path, time or length, or the requested size, differs.
    if (std::exchange (backgroundSource, source) != source)
        background = AssetStore::loadImageScaled (reference, projectFile, width, height, bundleRoot);

    return background;
}

} // namespace Orvane
