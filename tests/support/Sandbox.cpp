#include "support/Sandbox.h"

#include <cstdlib>

namespace Orvane::Testing
{
namespace
{

juce::File getRoot()
{
    static const auto root = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                 .getSiblingFile ("sandbox")
                                 .getChildFile (juce::Uuid().toString().substring (0, 12));
    return root;
}

void redirect (std::initializer_list<const char*> variables, const juce::File& folder)
{
    folder.createDirectory();

    for (const auto* variable : variables)
    {
#if JUCE_WINDOWS
        _wputenv_s (juce::String (variable).toWideCharPointer(), folder.getFullPathName().toWideCharPointer());
#else
        setenv (variable, folder.getFullPathName().toRawUTF8(), 1);
#endif
    }
}

} // namespace

Sandbox::Sandbox()
{
    redirect ({ "HOME", "USERPROFILE" }, getRoot().getChildFile ("home"));
    redirect ({ "TMPDIR", "TMP", "TEMP" }, getRoot().getChildFile ("tmp"));
    scratch().createDirectory();
}

Sandbox::~Sandbox()
{
    getRoot().deleteRecursively();
}

juce::File scratch (const juce::String& relativePath)
{
    return getRoot().getChildFile ("scratch/" + relativePath);
}

juce::File writeTextFile (const juce::File& file, const juce::String& text)
{
    return writeBinaryFile (file, { text.toRawUTF8(), text.getNumBytesAsUTF8() });
}

juce::File writeBinaryFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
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

    names.sort (false);
    return names.joinIntoString (", ");
}

} // namespace Orvane::Testing
