#include "model/files/SafeNames.h"

namespace Orvane::SafeNames
{
namespace
{

/** Windows drops dots and blanks from the end of a name, so there ". ." leads where ".." or "." does. */
bool namesNoChild (const juce::String& name)
{
    return name.removeCharacters (".").trim().isEmpty();
}

juce::String replaceWithUnderscores (const juce::String& name, const juce::String& characters)
{
    return name.replaceCharacters (characters, juce::String::repeatedString ("_", characters.length()));
}

} // namespace

juce::String makeFileName (const juce::String& name, const juce::String& fallback)
{
    const auto fileName = replaceWithUnderscores (name.trim(), "\\/:*?\"<>|");

    if (fileName.isEmpty())
        return fallback;

    return namesNoChild (fileName) ? replaceWithUnderscores (fileName, ".") : fileName;
}

juce::File getChild (const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File())
        return {};

    const auto separators = juce::File::getSeparatorChar() == '/' ? "/" : "/\\:";
    const auto childName = namesNoChild (name) ? makeFileName (name, "_") : replaceWithUnderscores (name, separators);

    return juce::File::addTrailingSeparator (folder.getFullPathName()) + childName;
}

juce::File resolveInside (const juce::File& folder, const juce::String& relativePath)
{
    const auto path = relativePath.replaceCharacter ('\\', '/');

    if (path.startsWithChar ('/') || path.containsChar (':'))
        return {};

    auto file = folder;

    for (const auto& step : juce::StringArray::fromTokens (path, "/", {}))
    {
        if (step.isEmpty() || step == ".")
            continue;

        if (namesNoChild (step))
            return {};

        file = getChild (file, step);
    }

    return file == folder ? juce::File() : file;
}

} // namespace Orvane::SafeNames
