#pragma once

#include <juce_core/juce_core.h>

/** The fixed places below which the instrument keeps its files. None of these creates anything. Any thread. */
namespace Orvane::AppFolders
{

/** "Orvane VST" in the user's roaming application data: user presets, packs and shared skins. */
juce::File getUserData();

/** "Orvane VST" in the temporary folder: the authoring session. */
juce::File getTemporary();

} // namespace Orvane::AppFolders
