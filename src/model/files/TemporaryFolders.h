#pragma once

#include <juce_core/juce_core.h>

/** The instrument's folders in the temporary folder, which every user of a machine may share.

    Another account may have made a folder there first, or put a link in its place, and the user may have put a link
    anywhere below. The instrument never deletes or writes through a link, nor in a folder that another user owns.
    So a fixed folder is used only when neither it nor a folder along the given paths below it is a link or belongs
    to another user. Otherwise a private folder takes its place:

    | tried | folder in the temporary folder | when it may be used |
    |---|---|---|
    | first | the name | as above |
    | then | the name, "-" and the user's id | as above, once created for the user alone (0700) |
    | last | the name, "-", the user's id, "-" and a random id | always: it is new, and kept while the process runs |

    The folder chosen is created, the fixed one as any other folder, so that nothing can be put in its place between
    the look and the use. On Windows, where the temporary folder is the user's own, the id is the logon name and only
    links are looked for. Any thread.
*/
namespace Orvane::TemporaryFolders
{

/** The folder of this name directly in the temporary folder, or the one that takes its place; created. The paths
    below it use "/" between their folders.
*/
juce::File choose (const juce::String& name, const juce::StringArray& pathsBelow = {});

/** Whether neither the folder nor a folder along the paths below it is a link or belongs to another user. What lies
    below a missing folder, or a file of the user's, is not looked at.
*/
bool isUsable (const juce::File& folder, const juce::StringArray& pathsBelow = {});

} // namespace Orvane::TemporaryFolders
