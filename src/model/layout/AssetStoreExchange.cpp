#include "model/layout/AssetStore.h"

#include "model/files/BlobFileCodec.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"

namespace Orvane::AssetStore
{
namespace
{

/** The name itself, else the first free one of name_0 to name_99; no file when all are taken. */
juce::File findFreeFile (const juce::File& folder, const juce::String& name, const juce::String& extension)
{
    constexpr int numSuffixes = 100;
    auto file = SafeNames::getChild (folder, name + extension);

    for (int suffix = 0; suffix < numSuffixes && file.exists(); ++suffix)
        file = SafeNames::getChild (folder, name + "_" + juce::String (suffix) + extension);

    return file.exists() ? juce::File() : file;
}

juce::Array<juce::File> findUsedImages (const UiLayout& layout, const juce::File& projectFile)
{
    juce::StringArray references { layout.backgroundImage, layout.defaultKnobSkin, defaultBypassButtonImage };

    for (const auto& widget : layout.widgets)
        references.addIfNotAlreadyThere (layout.getWidgetSkin (widget));

    juce::Array<juce::File> images;

    for (const auto& reference : references)
        if (const auto file = resolveAssetFile (reference, projectFile, {}); file.existsAsFile())
            images.addIfNotAlreadyThere (file);

    return images;
}

bool leadsToAny (const juce::File& entry, const juce::Array<juce::File>& files)
{
    return std::any_of (files.begin(), files.end(),
                        [&] (const juce::File& file) { return SafeFolders::leadsTo (entry, file); });
}

void removeAllBut (const juce::Array<juce::File>& kept, const juce::File& folder)
{
    for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        if (! leadsToAny (entry, kept))
            entry.deleteRecursively();
        else if (entry.isDirectory() && ! entry.isSymbolicLink())
            removeAllBut (kept, entry);
    }
}

bool writeBlob (const juce::File& image, const juce::File& target)
{
    const auto bytes = readImageBytes (image);
    return BlobFileCodec::writeBytes (bytes.getData(), bytes.getSize(), target);
}

} // namespace

juce::String importKnobSkin (const juce::File& source)
{
    if (! isImageFile (source))
        return {};

    const auto target =
        findFreeFile (getWritableKnobsFolder(), source.getFileNameWithoutExtension(), source.getFileExtension());
    return SafeFiles::copy (source, target) ? knobReferencePrefix + target.getFileName() : juce::String();
}

juce::String importAsset (const juce::File& source, const juce::File& folder)
{
    const auto target = SafeNames::getChild (folder, source.getFileName());
    const auto imported = source.existsAsFile() && SafeFolders::create (folder) && SafeFiles::copy (source, target);
    return imported ? target.getFileName() : juce::String();
}

juce::String importBackgroundImage (const juce::File& source, const juce::File& folder, int width, int height)
{
    const auto image = decodeImage (source);

    if (! image.isValid())
        return importAsset (source, folder);

    const auto target = findFreeFile (folder, source.getFileNameWithoutExtension() + "_bg", ".png");
    return writePngFile (resampleImage (image, width, height), target) ? target.getFileName() : juce::String();
}

bool resizeImageFile (const juce::File& file, int width, int height)
{
    const auto image = decodeImage (file);

    if (! image.isValid() || BlobFileCodec::isBlobFile (file))
        return false;

    const auto hasSize = image.getWidth() == std::max (width, 1) && image.getHeight() == std::max (height, 1);
    return hasSize || writePngFile (resampleImage (image, width, height), file);
}

bool writePngFile (const juce::Image& image, const juce::File& file)
{
    const auto writePng = [&] (juce::OutputStream& stream)
    { return juce::PNGImageFormat().writeImageToStream (image, stream); };
    return image.isValid() && SafeFolders::create (file.getParentDirectory()) && SafeFiles::write (file, writePng);
}

bool exportAsset (const juce::String& reference, const juce::File& projectFile, const juce::File& folder)
{
    const auto image = resolveAssetFile (reference, projectFile, {});
    return ! image.existsAsFile() || writeBlob (image, getExportedFile (reference, folder));
}

bool exportLayoutAssets (const UiLayout& layout, const juce::File& projectFile, const juce::File& folder)
{
    const auto images = findUsedImages (layout, projectFile);

    if (! SafeFolders::create (folder))
        return false;

    removeAllBut (images, folder);
    auto allWritten = true;

    for (const auto& image : images)
        if (const auto target = getExportedFile (image.getFileName(), folder); ! leadsToAny (target, images))
            allWritten = writeBlob (image, target) && allWritten;

    return allWritten;
}

} // namespace Orvane::AssetStore
