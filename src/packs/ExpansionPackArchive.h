#pragma once

#include "packs/PackManifest.h"
#include "packs/PackOperationResult.h"
#include "packs/ZipEntries.h"

#include <juce_graphics/juce_graphics.h>

/** Finds, reads, installs and removes expansion packs.

    A pack is a folder with a manifest and a "Presets" folder, and it travels as a zip archive of that folder.
    Packs come from anywhere, so no name or size in one is believed. Reading never fails: it gives an empty
    record, an empty list or a null image, on any thread. Installs, removals and listings may overlap, in one process
    or several, and any of them may die: no listing shows a pack before its install is done (StagingFolders).
*/
namespace Orvane::ExpansionPackArchive
{

inline constexpr auto packFileExtension = ".orvanepack";

/** The folder beside the installed packs that holds the user's changed copies of their presets. */
inline constexpr auto userOverridesFolderName = "UserOverrides";

/** How the name of a folder starts that an install or a removal works in. Listing skips every folder so named, but
    only those that carry the plug-in's mark are ever moved or removed.
*/
inline constexpr auto stagingFolderPrefix = "_install_staging_";

// Finding

/** Where an instrument's packs are installed. The folder is not created. */
juce::File getExpansionsFolder (const juce::String& instrumentName);

/** The folders of the installed packs, sorted by name. */
juce::Array<juce::File> listInstalledPacks (const juce::String& instrumentName);

bool isPackFolder (const juce::File& folder);

/** Judges by the name alone, but is false for a folder. */
bool isPackFile (const juce::File& file);

/** The folder itself or the first of its sub-folders that is a pack folder; else no file. */
juce::File findPackRoot (const juce::File& folder);

/** Whether a folder of this name in the Expansions folder has another purpose than to hold a pack. */
bool isReservedFolderName (const juce::String& name);

/** The name as a folder can carry it; "Expansion Pack" for a blank one. */
juce::String sanitisePackName (const juce::String& name);

// Presets and manifests

/** The files in "Presets" and those further down that the manifest names, one for each name, sorted. */
juce::Array<juce::File> getPackPresetFiles (const juce::File& packFolder);

/** The preset files directly in "Presets". */
juce::Array<juce::File> listPresetFilesOfPack (const juce::File& packFolder);

juce::StringArray getManifestPresetNames (const juce::File& packFolder);

/** A pack without a name is named after its folder. */
PackManifest readInstalledManifest (const juce::File& packFolder);

PackManifest readManifestFromArchiveEntry (ZipEntries::Archive& archive, int entryIndex);

/** The manifest of a pack file, or of a folder with a pack root. */
PackManifest readManifestFromPath (const juce::File& path);

/** The first entry whose name ends with "manifest.xml", read; an empty record when there is none. */
PackManifest readManifestFromArchive (ZipEntries::Archive& archive);

// Covers

/** A pack folder's cover at the size it is stored. */
juce::Image loadCoverImage (const juce::File& packFolder);

/** A pack folder's cover, or a thumbnail of a pack file's. */
juce::Image loadCoverImageFromPath (const juce::File& path);

/** A thumbnail of the first image whose entry name ends with the given one. */
juce::Image loadCoverFromArchive (ZipEntries::Archive& archive, const juce::String& entryName);

juce::Image loadImageFile (const juce::File& file);

/** The image reduced until neither side is longer than maxSize; the image itself when it is small enough. */
juce::Image fitImage (const juce::Image& image, int maxSize);

// Installing and removing

/** Installs a pack file or a copy of a folder. An installed pack of that name stays until the new one is whole, and
    comes back at the next listing should the process end before. The Expansions folder's lock is taken to move the
    pack into place, not while it is unpacked.
*/
PackOperationResult installPack (const juce::File& source, const juce::String& instrumentName,
                                 bool ignorePluginMismatch);

/** Unpacks into a folder, which is emptied first. Entries that lead out of it are skipped, and no link is made.
    False when an entry is damaged or cannot be written, the sizes are absurd, or no pack came out.
*/
[[nodiscard]] bool extractArchive (const juce::File& archive, const juce::File& targetFolder);

/** The same, telling a damaged archive (or one without a pack) from a failure to write. */
ZipEntries::Unpacked unpackArchive (const juce::File& archive, const juce::File& targetFolder);

/** The file inside the folder that an entry's name leads to; no file when it leads anywhere else. */
juce::File resolveEntryTarget (const juce::File& targetFolder, const juce::String& entryName);

/** Removes what installs and removals that died left, and gives back each installed version that an install had set
    aside when it died before the new one was in place. Listing and installing do this first.
*/
void settleLeftovers (const juce::File& expansionsFolder);

/** Copies all that is in a folder into another, stopping at the first failure.
    Links that lead back up, and the target itself if it lies inside the source, are left out.
*/
[[nodiscard]] bool copyFolderContents (const juce::File& source, const juce::File& target);

/** Removes a folder with its contents, without following links. */
void deleteFolder (const juce::File& packFolder);

/** Removes an installed pack: it leaves the list at once, under the Expansions folder's lock, and its files go after.
 */
void removeInstalledPack (const juce::File& packFolder);

} // namespace Orvane::ExpansionPackArchive
