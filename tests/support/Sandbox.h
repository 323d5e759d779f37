#pragma once

#include <juce_core/juce_core.h>

namespace Orvane::Testing
{

/** A folder of the running test's own, inside the build folder. While it lives, the user's folders and the
    temporary folder lie inside it. The test programs make one around every test.
*/
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

private:
    JUCE_DECLARE_NON_COPYABLE (Sandbox)
};

/** A path in the running test's scratch folder, which starts empty. Nothing is created. */
juce::File scratch (const juce::String& relativePath = {});

/** Where the running test's user keeps these. On Windows, JUCE's special locations stay the real ones. */
juce::File getApplicationDataFolder();
juce::File getDocumentsFolder();

/** Writes a file, with its folders, and returns it. */
juce::File writeTextFile (const juce::File& file, const juce::String& text);
juce::File writeBinaryFile (const juce::File& file, const juce::MemoryBlock& bytes);

/** The sorted names of what lies directly in a folder, with commas between them. */
juce::String listFolder (const juce::File& folder);

} // namespace Orvane::Testing
