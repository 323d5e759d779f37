/*
 * Finds the picture files that can serve as knob skins, makes one of them the layout's default and
 * draws their thumbnails. The folder scans share one list of seen names, so the order of the scans
 * decides which file keeps a name. The default skin and the thumbnails both rely on
 * FilmstripLayout::detect to tell where the frames lie. A layout is changed only after the skin's
 * picture has been decoded.
 */
#include "model/layout/AssetStore.h"

#include "model/files/SafeFolders.h"
#include "model/layout/FilmstripLayout.h"
#include "model/layout/SafeImages.h"
#include "model/records/PathText.h"

namespace Orvane::AssetStore
{
namespace
{

constexpr int minThumbnailSize = 24;
constexpr float thumbnailFill = 0.88f;
constexpr float thumbnailCorner = 4.0f;
constexpr float thumbnailOutlineAlpha = 0.8f;

juce::Rectangle<int> getThumbnailSource (const AssetEntry& skin, const juce::Image& image)
{
    if (skin.isFader)
        return image.getBounds();

    // The whole strip would be unreadable at this size, so a knob shows its first frame.
    return FilmstripLayout::detect (image, skin.file.getFileName())
        .getFrameBounds (0, image.getWidth(), image.getHeight());
}

void paintThumbnail (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::Image& picture)
{
    // The longer side fills 0.88 of the width: a 64x128 picture in bounds 100 wide gets the scale
    // 0.6875 and is drawn at 44x88.
    const auto scale = thumbnailFill * static_cast<float> (bounds.getWidth())
                     / static_cast<float> (std::max (picture.getWidth(), picture.getHeight()));
    const auto area =
        bounds.withSizeKeepingCentre (juce::roundToInt (scale * static_cast<float> (picture.getWidth())),
                                      juce::roundToInt (scale * static_cast<float> (picture.getHeight())));

    g.fillAll (juce::Colour (DefaultColours::panel));
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    // A very long, thin picture can round to a width or height of 0.
    if (! area.isEmpty())
        g.drawImage (picture, area.toFloat());

    g.setColour (DefaultColours::withAlpha (DefaultColours::border, thumbnailOutlineAlpha));
    g.drawRoundedRectangle (bounds.reduced (1).toFloat(), thumbnailCorner, 1.0f);
}

} // namespace

bool isImageFile (const juce::File& file)
{
    return file.hasFileExtension ("png;jpg;jpeg");
}

bool isFaderSkinName (const juce::String& name)
{
    return name.contains ("fader");
}

juce::Array<AssetEntry> listKnobSkins()
{
    juce::Array<AssetEntry> skins;
    juce::StringArray seenNames;
    // The user's folder goes first, so its file hides a module file of the same name.
    scanSkinFolder (skins, seenNames, getUserKnobsFolder());
    scanSkinFolder (skins, seenNames, getModuleKnobsFolder());

    const auto byName = [] (const AssetEntry& a, const AssetEntry& b)
    { return a.displayName.compareIgnoreCase (b.displayName) < 0; };
    // Names that compare equal, as for knob.png and knob.jpg, keep the order of the scans.
    std::stable_sort (skins.begin(), skins.end(), byName);
    return skins;
}

void listKnobSkinsInto (juce::Array<AssetEntry>& skins)
{
    skins = listKnobSkins();
}

void scanSkinFolder (juce::Array<AssetEntry>& skins, juce::StringArray& seenNames, const juce::File& folder)
{
    for (const auto& file : SafeFolders::listFiles (folder))
    {
        const auto fileName = file.getFileName();
        const auto displayName = file.getFileNameWithoutExtension();

        // The image test comes first so that other files do not take up a name. Names are compared
        // without case.
        if (! isImageFile (file) || ! seenNames.addIfNotAlreadyThere (fileName, true))
            continue;

        // Matters when the caller passes a list that already has entries: one whose name is not in
        // seenNames is replaced, not doubled.
        skins.removeIf ([&] (const AssetEntry& skin) { return skin.file.getFileName().equalsIgnoreCase (fileName); });
        skins.add ({ isFaderSkinName (displayName), knobReferencePrefix + fileName, displayName, file });
    }
}

bool deleteKnobSkin (const AssetEntry& skin)
{
    // deleteFile also reports success for a file that does not exist, hence the first test.
    return skin.file.existsAsFile() && skin.file.deleteFile();
}

bool setLayoutDefaultSkin (UiLayout& layout, const AssetEntry& skin)
{
    if (skin.reference.isEmpty())
        return false;

    auto image = decodeImage (skin.file);

    if (! image.isValid())
        image = loadImage (skin.reference, {}, getModuleResourcesFolder());

    if (! image.isValid())
        return false;

    const auto strip = FilmstripLayout::detect (image, skin.file.getFileName());
    // Neither this nor the next call notifies the layout's listeners.
    layout.defaultKnobSkin = skin.reference;
    layout.setDefaultKnobFilmstrip (strip.frames, static_cast<int> (strip.mode), strip.frameWidth, strip.frameHeight,
                                    strip.gridColumns);
    return true;
}

bool isLayoutDefaultSkin (const UiLayout& layout, const AssetEntry& skin)
{
    const auto& current = layout.defaultKnobSkin;

    // The file name alone is enough, so a default stored with another path still matches. An empty
    // default matches nothing, even a skin with an empty reference.
    return current.isNotEmpty()
        && (current.equalsIgnoreCase (skin.reference)
            || PathText::getFileName (current).equalsIgnoreCase (skin.file.getFileName()));
}

juce::Image makeSkinThumbnail (const AssetEntry& skin, int size)
{
    const auto side = std::max (size, minThumbnailSize);
    const auto image = decodeImage (skin.file);

    // With both sides equal, the pixel limit is reached at 8192.
    if (! image.isValid() || ! SafeImages::isReasonableSize (side, side))
        return {};

    juce::Image thumbnail (juce::Image::ARGB, side, side, true);
    juce::Graphics g (thumbnail);
    paintThumbnail (g, thumbnail.getBounds(), image.getClippedImage (getThumbnailSource (skin, image)));
    return thumbnail;
}

} // namespace Orvane::AssetStore
