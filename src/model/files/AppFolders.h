#pragma once

#include <juce_core/juce_core.h>

/** The fixed places below which the instrument keeps its files. None of these creates anything. Any thread. */
namespace Orvane::AppFolders
{

/** Windows lets no process move its user's folders, as HOME does elsewhere. So that tests can, this environment
    variable may there name a folder whose "AppData", "Documents" and "Desktop" take their place.
*/
inline constexpr auto homeVariable = "ORVANE_HOME";

/** "Orvane VST" in the user's roaming application data: user presets, packs and shared skins. */
juce::File getUserData();

/** "Orvane VST" in the temporary folder, for the authoring session, or a private folder in its place when it or a
    folder along the paths below it cannot be used safely (TemporaryFolders). Created.
*/
juce::File getTemporary (const juce::StringArray& pathsBelow);

juce::File getDocuments();
juce::File getDesktop();

} // namespace Orvane::AppFolders
