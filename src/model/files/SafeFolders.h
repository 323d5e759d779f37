#pragma once

#include <juce_core/juce_core.h>

/** What SafeFiles does for files, for whole folders. Any thread. */
namespace Orvane::SafeFolders
{

/** The most files and folders that one copy takes: as many as a zip archive can hold. */
inline constexpr int maxEntries = 65535;

/** What lies directly in a folder, hidden entries included, in the order of their names. */
juce::Array<juce::File> listFiles (const juce::File& folder);
juce::Array<juce::File> listSubFolders (const juce::File& folder);

/** Whether this is a folder with anything in it. */
bool hasEntries (const juce::File& folder);

/** Whether the first is the second or a folder above it, once links are followed. */
bool leadsTo (const juce::File& upper, const juce::File& lower);

/** Creates a folder with its parents. Unlike with File::createDirectory, a file in its place is a failure. A folder
    made in one that only its owner may enter is for its owner alone too (0700), whatever the umask.
*/
bool create (const juce::File& folder);

/** Removes a folder with its contents, without following links. True when no folder is there afterwards. */
bool remove (const juce::File& folder);

/** Removes a file, or a folder with all in it; a link is removed, not followed. */
bool removeEntry (const juce::File& entry);

/** Leaves an empty folder. */
bool recreate (const juce::File& folder);

/** Removes all that lies in a folder, without following links, and keeps the folder itself. False when it is no
    folder, or something is left.
*/
bool empty (const juce::File& folder);

/** Copies all that is in a folder into another, which is created, and stops at the first failure.
    Links are followed, except those that lead back up; a target inside the source is not copied into itself, nor is
    the folder to leave out, such as one that the target lies in.
*/
[[nodiscard]] bool copyContents (const juce::File& source, const juce::File& target, const juce::File& leftOut = {});

/** Removes from the target, at any depth, whatever has no namesake in the source. Links in the target are removed,
    not followed. True when all of that is gone.
*/
bool removeAllNotIn (const juce::File& source, const juce::File& target);

/** Moves a finished folder into the place of another on the same volume, which waits as `backup` meanwhile.
    After a failure the target is as it was; should even that fail, the backup is left.
*/
[[nodiscard]] bool replace (const juce::File& finished, const juce::File& target, const juce::File& backup);

} // namespace Orvane::SafeFolders
