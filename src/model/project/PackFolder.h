#pragma once

#include <juce_core/juce_core.h>

/** The folder of an installed pack, or of one that is being worked on. */
namespace Orvane::PackFolder
{

inline constexpr auto manifestFileName = "manifest.xml";
inline constexpr auto metaFileName = "pack_meta.xml";

/** Whether the folder holds a pack's manifest or its work metadata. */
bool isValid (const juce::File& folder);

/** Adds the folders in which a pack may keep a preset's samples, the likeliest first, unless they are listed. */
void collectSampleFolders (juce::Array<juce::File>& folders, const juce::File& packFolder,
                           const juce::String& presetName);

} // namespace Orvane::PackFolder
