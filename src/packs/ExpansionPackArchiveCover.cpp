/*
 * Loads a pack's cover, whether the pack is a folder or still an archive. Both ways read the
 * manifest and then share one search, which stops at the first name that gives a valid image; they
 * differ only in the loader handed to it. A folder's cover keeps its size, while one from an
 * archive is unpacked within a byte budget and shrunk to a thumbnail.
 */
#include "packs/ExpansionPackArchive.h"

#include "model/files/SafeNames.h"
#include "model/layout/AssetStore.h"

namespace Orvane::ExpansionPackArchive
{
namespace
{

constexpr int thumbnailSize = 64;

/** How much one search for a cover may unpack, over all the entries that it tries. */
constexpr juce::int64 maxCoverBytes = 64 * 1024 * 1024;

/** The first image that loads, of the one that the manifest names and those with the usual names. */
juce::Image findCover (const PackManifest& manifest, const std::function<juce::Image (const juce::String&)>& load)
{
    for (const auto& name : juce::StringArray (manifest.cover, "cover.png", "cover.jpg", "cover.jpeg", "cover.webp"))
        if (auto image = load (name); image.isValid())
            return image;

    return {};
}

} // namespace

juce::Image loadCoverImage (const juce::File& packFolder)
{
    if (! packFolder.isDirectory())
        return {};

    return findCover (readInstalledManifest (packFolder),
                      [&] (const auto& name) { return loadImageFile (SafeNames::resolveInside (packFolder, name)); });
}

juce::Image loadCoverImageFromPath (const juce::File& path)
{
    if (! isPackFile (path))
        return loadCoverImage (path);

    ZipEntries::Archive archive (path);
    return findCover (readManifestFromArchive (archive),
                      [&] (const auto& name) { return loadCoverFromArchive (archive, name); });
}

juce::Image loadCoverFromArchive (ZipEntries::Archive& archive, const juce::String& entryName)
{
    const auto wanted = entryName.replaceCharacter ('\\', '/');
    auto bytesLeft = maxCoverBytes;

    // An empty name must not enter the loop, since every entry name ends with it and any image
    // would do as the cover.
    for (int i = 0; i < archive.getNumEntries() && wanted.isNotEmpty(); ++i)
    {
        const auto& entry = archive.getEntries()[static_cast<size_t> (i)];

        // The stated size is checked before unpacking, so an entry that is too large is passed
        // over and a later, smaller match can still serve.
        if (entry.unpackedSize > bytesLeft || ! entry.name.endsWithIgnoreCase (wanted))
            continue;

        const auto bytes = archive.read (i, bytesLeft);

        if (const auto image = AssetStore::decodeImage (bytes.getData(), bytes.getSize()); image.isValid())
            return fitImage (image, thumbnailSize);

        // Only a match that gave no image gets here. After one of 40 MB, 24 MB are left, so a
        // match of 30 MB is then skipped.
        bytesLeft -= entry.unpackedSize;
    }

    return {};
}

juce::Image loadImageFile (const juce::File& file)
{
    return AssetStore::decodeImage (file);
}

juce::Image fitImage (const juce::Image& image, int maxSize)
{
    if (! image.isValid() || image.getBounds().isEmpty())
        return {};

    // The longer side sets the scale, and 1 caps it: 200 x 100 with a maxSize of 64 gives 0.32,
    // hence 64 x 32.
    const auto scale = std::min (1.0f, static_cast<float> (maxSize)
                                           / static_cast<float> (std::max (image.getWidth(), image.getHeight())));
    // No side may round to nothing: 1000 x 4 at 64 has a scale of 0.064, and the height of 0.256
    // becomes 1.
    const auto width = std::max (1, juce::roundToInt (static_cast<float> (image.getWidth()) * scale));
    const auto height = std::max (1, juce::roundToInt (static_cast<float> (image.getHeight()) * scale));

    if (width == image.getWidth() && height == image.getHeight())
        return image;

    juce::Image fitted (juce::Image::ARGB, width, height, true);
    const auto placement = juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize;
    juce::Graphics (fitted).drawImageWithin (image, 0, 0, width, height, placement);
    return fitted;
}

} // namespace Orvane::ExpansionPackArchive
