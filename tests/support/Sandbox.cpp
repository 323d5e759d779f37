/*
 * Gives each test its own folder tree and points the process's environment at it, so that files
 * meant for the user's home or temporary folder land there. The constructor chooses the root that
 * the path helpers build on, so they need a living sandbox, and only one can be in use at a time.
 */
#include "support/Sandbox.h"

#include "model/files/AppFolders.h"

#include <cstdlib>

namespace Orvane::Testing
{
namespace
{

#if JUCE_WINDOWS
constexpr auto homeVariable = AppFolders::homeVariable;
#else
constexpr auto homeVariable = "HOME";
#endif

/** A new one for every test: Windows deletes no module that is still loaded, so a sandbox may outlast its test. */
juce::File root;

void redirect (std::initializer_list<const char*> variables, const juce::File& folder)
{
    folder.createDirectory();

    for (const auto* variable : variables)
    {
#if JUCE_WINDOWS
        _wputenv_s (juce::String (variable).toWideCharPointer(), folder.getFullPathName().toWideCharPointer());
#else
        // The final 1 replaces a value that is already set.
        setenv (variable, folder.getFullPathName().toRawUTF8(), 1);
#endif
    }
}

} // namespace

Sandbox::Sandbox()
{
    // The root comes first, since the redirects and scratch all derive their paths from it.
    root = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
               .getSiblingFile ("sandbox")
               .getChildFile (juce::Uuid().toString().substring (0, 12));

    redirect ({ homeVariable }, root.getChildFile ("home"));
    redirect ({ "TMPDIR", "TMP", "TEMP" }, root.getChildFile ("tmp"));
    scratch().createDirectory();
}

Sandbox::~Sandbox()
{
    root.deleteRecursively();
}

juce::File scratch (const juce::String& relativePath)
{
    return root.getChildFile ("scratch/" + relativePath);
}

juce::File getApplicationDataFolder()
{
#if JUCE_WINDOWS
    return root.getChildFile ("home/AppData");
#else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
#endif
}

juce::File getDocumentsFolder()
{
#if JUCE_WINDOWS
    return root.getChildFile ("home/Documents");
#else
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
#endif
}

juce::File writeTextFile (const juce::File& file, const juce::String& text)
{
    // The byte count leaves out the terminating null, so "module" becomes a file of 6 bytes.
    return writeBinaryFile (file, { text.toRawUTF8(), text.getNumBytesAsUTF8() });
}

juce::File writeBinaryFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Appending would otherwise add to old content. Creating the file also makes its parent
    // folders, and leaves an empty file when there are no bytes.
    file.deleteFile();
    file.create();
    file.appendData (bytes.getData(), bytes.getSize());
    return file;
}

juce::String listFolder (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        names.add (child.getFileName());

    // The file system returns names in no fixed order. The sort is case-sensitive, so "B" comes
    // before "a".
    names.sort (false);
    return names.joinIntoString (", ");
}

} // namespace Orvane::Testing
