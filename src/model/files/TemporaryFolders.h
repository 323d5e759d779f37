#pragma once

#include <juce_core/juce_core.h>

/** The instrument's folders in the temporary folder, which every user of a machine may share.

    Another account may have made a folder there first, or put a link in its place, and the user may have put a link
    anywhere below. The instrument never deletes or writes through a link, nor in a folder that another user owns or
    may write, where they could swap a folder for a link between the look and the use. So a fixed folder is used only
    when neither it nor a folder along the given paths below it is a link, belongs to another user, or lets the group
    or others write. Otherwise a private folder takes its place:

    | tried | folder in the temporary folder | when it may be used |
    |---|---|---|
    | first | the name | as above |
    | then | the name, "-" and the user's id | as above |
    | last | the name, "-", the user's id, "-" and a random id | always: it is new, and kept while the process runs |

    The folder chosen is created, and so are the missing folders along the paths below it, so that nothing can be put
    in their place between the look and the use. Each is made for the user alone (0700), whatever the umask. On
    Windows, where the temporary folder is the user's own, the id is the logon name and only links are looked for.
    Any thread.
*/
namespace Orvane::TemporaryFolders
{

/** The folder of this name directly in the temporary folder, or the one that takes its place; created, with the
    folders along the paths below it. The paths use "/" between their folders.
*/
juce::File choose (const juce::String& name, const juce::StringArray& pathsBelow = {});

/** Whether neither the folder nor a folder along the paths below it is a link, belongs to another user or lets others
    write. What lies below a missing folder, or a file of the user's, is not looked at. Creates nothing.
*/
bool isUsable (const juce::File& folder, const juce::StringArray& pathsBelow = {});

} // namespace Orvane::TemporaryFolders
