#pragma once

#include "model/layout/UiLayout.h"

namespace Orvane
{

/** One of the user's knob or fader skins. */
struct AssetEntry
{
    bool isFader = false;
    juce::String reference; /**< What a layout stores: "Knobs/" and the file's name. */
    juce::String displayName;
    juce::File file;
};

/** Finds, loads, imports and exports the images of a layout. Nothing is cached.

    A layout names an image by a reference: a path below an assets folder, a bare file name or an absolute path.
    A failure gives no file, a null image, an empty text or false.
*/
namespace AssetStore
{

inline constexpr auto knobReferencePrefix = "Knobs/";
inline constexpr auto defaultBypassButtonImage = "Knobs/Bypass_btn.png";

/** The first existing file that the reference can mean: as a path, then in the project's, the user's and the
    module's folders, then in the bundle. The project file and the bundle root may be empty.
*/
juce::File resolveAssetFile (const juce::String& reference, const juce::File& projectFile,
                             const juce::File& bundleRoot);

/** A longer image file is not read, nor one that is no regular file. */
inline constexpr juce::int64 maxImageFileBytes = 256 * 1024 * 1024;

/** The bytes of an image file, unwrapped if it is a blob. */
juce::MemoryBlock readImageBytes (const juce::File& file);

/** Decodes a PNG or JPEG through SafeImages, so that no size or damage can do harm. */
juce::Image decodeImage (const void* data, size_t numBytes);

/** The same for a file, which may also be a blob that holds the image. */
juce::Image decodeImage (const juce::File& file);

juce::Image loadImage (const juce::String& reference, const juce::File& projectFile, const juce::File& bundleRoot);
juce::Image loadImageScaled (const juce::String& reference, const juce::File& projectFile, int width, int height,
                             const juce::File& bundleRoot);
juce::Image loadBypassButtonImage (const Widget& widget, const juce::File& projectFile, const juce::File& bundleRoot);
juce::String getBypassButtonImagePath (const Widget& widget);

/** A new image of this size, at least 1 by 1: a copy of the source if that has the size, else the source
    stretched over black. An absurd size is refused.
*/
juce::Image resampleImage (const juce::Image& source, int width, int height);

juce::File getUserAssetsFolder();
juce::File getUserKnobsFolder();
juce::File getBundleAssetsFolder (const juce::File& bundleRoot);

/** "Assets" beside the project file, or the user's assets folder when there is no such file. */
juce::File getAssetsFolderFor (const juce::File& projectFile);

/** "Resources" beside the module, else in the working folder. Without either, these two give no file. */
juce::File getModuleResourcesFolder();
juce::File getModuleKnobsFolder();

/** The module's knobs folder if it takes files, else the user's. This and the next two create their folder. */
juce::File getWritableKnobsFolder();
juce::File getSkinFolder (bool vuMeters, const juce::File& baseFolder);
bool isFolderWritable (const juce::File& folder);

bool isImageFile (const juce::File& file);
bool isFaderSkinName (const juce::String& name);

/** The user's and the module's skins, sorted by name. Of two with one file name the user's is listed, as it is loaded.
 */
juce::Array<AssetEntry> listKnobSkins();
void listKnobSkinsInto (juce::Array<AssetEntry>& skins);

/** Adds the folder's images whose file names have not been seen yet. */
void scanSkinFolder (juce::Array<AssetEntry>& skins, juce::StringArray& seenNames, const juce::File& folder);

/** Copies an image into the writable knobs folder under a free name, and returns its reference. */
juce::String importKnobSkin (const juce::File& source);
bool deleteKnobSkin (const AssetEntry& skin);

/** Makes the skin the layout's default, with the filmstrip that is detected in it. */
bool setLayoutDefaultSkin (UiLayout& layout, const AssetEntry& skin);
bool isLayoutDefaultSkin (const UiLayout& layout, const AssetEntry& skin);

/** A framed square, at least 24 pixels wide, with a knob's first frame or a whole fader. */
juce::Image makeSkinThumbnail (const AssetEntry& skin, int size);

/** Copies a file into the folder and returns its name. */
juce::String importAsset (const juce::File& source, const juce::File& folder);

/** Stores the image at this size under a free name and returns that. What does not decode is imported unchanged. */
juce::String importBackgroundImage (const juce::File& source, const juce::File& folder, int width, int height);

bool resizeImageFile (const juce::File& file, int width, int height);
bool writePngFile (const juce::Image& image, const juce::File& file);

/** The blob in this folder that an export makes of an image. */
juce::File getExportedFile (const juce::String& reference, const juce::File& folder);

/** Writes the image into the folder as a blob. False when it was found but could not be written. */
bool exportAsset (const juce::String& reference, const juce::File& projectFile, const juce::File& folder);

/** Replaces the folder's content with blobs of all the images that the layout uses. Those of them that lie in
    the folder stay.
*/
bool exportLayoutAssets (const UiLayout& layout, const juce::File& projectFile, const juce::File& folder);

} // namespace AssetStore
} // namespace Orvane
