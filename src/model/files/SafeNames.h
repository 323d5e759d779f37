#pragma once

#include <juce_core/juce_core.h>

/** Turns names that come from users, files and host state into paths that stay where they belong. Any thread. */
namespace Orvane::SafeNames
{

/** The name trimmed, with each of \ / : * ? " < > | replaced by an underscore; the fallback for a blank name.
    In a name made of dots and blanks alone, the dots become underscores too.
*/
juce::String makeFileName (const juce::String& name, const juce::String& fallback);

/** The direct child of a folder that carries this name, whatever the name holds.
    Use it in place of File::getChildFile, which follows "..", "~" and absolute paths, whenever the name is
    not a constant. A name that a direct child can have is kept as it is. On Windows, dots and blanks at the
    end become underscores, and the name of a device, such as "Aux", gets one in front.
*/
juce::File getChild (const juce::File& folder, const juce::String& name);

/** What a relative path with either kind of slash names inside a folder; no file when it would lead out of it. */
juce::File resolveInside (const juce::File& folder, const juce::String& relativePath);

} // namespace Orvane::SafeNames
