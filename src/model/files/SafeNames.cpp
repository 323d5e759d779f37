/*
 * Makes file names and paths from arbitrary text so that the result stays below a given folder.
 * Both path functions end in getChild(), which adapts one name to the system; resolveInside()
 * splits a path and takes it down step by step.
 */
#include "model/files/SafeNames.h"

namespace Orvane::SafeNames
{
namespace
{

constexpr auto forbiddenCharacters = "\\/:*?\"<>|";

/** Windows drops dots and blanks from the end of a name, so there ". ." leads where ".." or "." does. */
bool namesNoChild (const juce::String& name)
{
    return name.removeCharacters (".").trim().isEmpty();
}

juce::String replaceWithUnderscores (const juce::String& name, const juce::String& characters)
{
    // Characters are swapped by index, so the replacement string must be as long as the set.
    return name.replaceCharacters (characters, juce::String::repeatedString ("_", characters.length()));
}

#if JUCE_WINDOWS

/** These mean a device in every folder, whatever extension follows. */
bool namesADevice (const juce::String& name)
{
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    const auto isPort = stem.length() == 4 && (stem.startsWith ("COM") || stem.startsWith ("LPT"))
                     && juce::String (L"0123456789\u00b9\u00b2\u00b3").containsChar (stem[3]);

    return isPort || juce::StringArray { "AUX", "CON", "CONIN$", "CONOUT$", "NUL", "PRN" }.contains (stem);
}

/** Left to Windows, "Pad." would be a second name for "Pad", and nothing could be made inside "Pad...". */
juce::String adaptToSystem (const juce::String& name)
{
    // Padding back to the old length keeps names apart: "Pad." becomes "Pad_" and "Pad.." becomes
    // "Pad__". "nul." is trimmed to a device name and becomes "_nul_".
    const auto kept = replaceWithUnderscores (name, forbiddenCharacters).trimCharactersAtEnd (". ");
    return (namesADevice (kept) ? "_" : "") + kept.paddedRight ('_', name.length());
}

#else

juce::String adaptToSystem (const juce::String& name)
{
    return replaceWithUnderscores (name, "/");
}

#endif

} // namespace

juce::String makeFileName (const juce::String& name, const juce::String& fallback)
{
    const auto fileName = replaceWithUnderscores (name.trim(), forbiddenCharacters);

    if (fileName.isEmpty())
        return fallback;

    return namesNoChild (fileName) ? replaceWithUnderscores (fileName, ".") : fileName;
}

juce::File getChild (const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File())
        return {};

    // Here ".." becomes "__", and an empty or blank name becomes "_", so the result is not the
    // folder itself or its parent.
    const auto childName = namesNoChild (name) ? makeFileName (name, "_") : adaptToSystem (name);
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

        // Steps are not cancelled out: "a/../b" is refused at its second step, though it would end
        // inside.
        if (namesNoChild (step))
            return {};

        file = getChild (file, step);
    }

    // An empty path or "." names the folder itself, which does not count as inside it.
    return file == folder ? juce::File() : file;
}

} // namespace Orvane::SafeNames
