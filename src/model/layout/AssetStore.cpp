#include "model/layout/AssetStore.h"

#include "model/files/BlobFileCodec.h"
#include "model/files/SafeReads.h"
#include "model/layout/SafeImages.h"

namespace Orvane::AssetStore
{

juce::MemoryBlock readImageBytes (const juce::File& file)
{
    if (juce::MemoryBlock payload; BlobFileCodec::readBytes (file, payload))
        return payload;

    return SafeReads::readBytes (file, maxImageFileBytes).value_or (juce::MemoryBlock());
}

juce::Image decodeImage (const void* data, size_t numBytes)
{
    return SafeImages::decode (data, numBytes);
}

juce::Image decodeImage (const juce::File& file)
{
    const auto bytes = readImageBytes (file);
    return decodeImage (bytes.getData(), bytes.getSize());
}

juce::Image loadImage (const juce::String& reference, const juce::File& projectFile, const juce::File& bundleRoot)
{
    return decodeImage (resolveAssetFile (reference, projectFile, bundleRoot));
}

juce::Image loadImageScaled (const juce::String& reference, const juce::File& projectFile, int width, int height,
                             const juce::File& bundleRoot)
{
    return resampleImage (loadImage (reference, projectFile, bundleRoot), width, height);
}

juce::Image loadBypassButtonImage (const Widget& widget, const juce::File& projectFile, const juce::File& bundleRoot)
{
    return loadImage (getBypassButtonImagePath (widget), projectFile, bundleRoot);
}

juce::String getBypassButtonImagePath (const Widget& widget)
{
    const auto usesDefault = widget.imagePath.isEmpty() || widget.imagePath.endsWithIgnoreCase ("Knobs/Bypass.png");
    return usesDefault ? defaultBypassButtonImage : widget.imagePath;
}

juce::Image resampleImage (const juce::Image& source, int width, int height)
{
    const juce::Rectangle bounds (std::max (width, 1), std::max (height, 1));

    if (! source.isValid() || ! SafeImages::isReasonableSize (bounds.getWidth(), bounds.getHeight()))
        return {};

    if (source.getBounds() == bounds)
        return source.createCopy();

    juce::Image resampled (juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), false);
    juce::Graphics g (resampled);
    g.fillAll (juce::Colours::black);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (source, bounds.toFloat());
    return resampled;
}

} // namespace Orvane::AssetStore
