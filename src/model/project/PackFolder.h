#pragma once

#include <juce_core/juce_core.h>

namespace Orvane
{
class ProjectStore;
}

/** The folder of an installed pack, or of one that is being worked on. */
namespace Orvane::PackFolder
{

inline constexpr auto manifestFileName = "manifest.xml";
inline constexpr auto metaFileName = "pack_meta.xml";
inline constexpr auto coverFileName = "cover.png";
inline constexpr auto workFolderSuffix = ".orvanepackwork";

/** Whether the folder holds a pack's manifest or its work metadata. */
bool isValid (const juce::File& folder);

/** Adds the folders in which a pack may keep a preset's samples, the likeliest first, unless they are listed. */
void collectSampleFolders (juce::Array<juce::File>& folders, const juce::File& packFolder,
                           const juce::String& presetName);

/** The same for the folder of one preset: its "Samples", then the folder itself, where samples may lie loose. */
void addSampleFoldersOfPreset (juce::Array<juce::File>& folders, const juce::File& presetFolder);

// Work folders: PackFolderWork.cpp

juce::File getPresetsFolder (const juce::File& folder);
juce::File getMetaFile (const juce::File& folder);

bool hasWorkFolderSuffix (const juce::File& folder);

/** Whether this is a folder that has the suffix or holds the metadata. */
bool isWorkFolder (const juce::File& folder);

/** The sub-folder with the suffix, if there is exactly one. */
juce::File findOnlyWorkFolderIn (const juce::File& folder);

/** The folder's name without the suffix, or without any other extension. */
juce::String getPackName (const juce::File& folder);

/** What a pack's work folder is called in front of the suffix. */
juce::String makeBaseName (const juce::String& packName);

[[nodiscard]] bool writeMeta (const juce::File& folder, const juce::String& name, const juce::String& pluginName);

/** A failure leaves both texts as they were. */
bool readMeta (const juce::File& folder, juce::String& name, juce::String& pluginName);

bool hasPresetFiles (const juce::File& folder);
bool recreateFolder (const juce::File& folder);

/** The work folder that is meant by saving a pack of this name to the target. */
juce::File resolveSaveTarget (const juce::File& target, const juce::String& name);

/** Moves a pack that was saved inside another work folder up into that, and returns where the pack now is. */
juce::File normaliseLayout (const juce::File& folder);

/** Writes all presets of the store's pack, the metadata and, if there is such a file, the cover. */
[[nodiscard]] bool writePackWork (const juce::File& folder, const ProjectStore& store, const juce::String& name,
                                  const juce::File& cover);

} // namespace Orvane::PackFolder
