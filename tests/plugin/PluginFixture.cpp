/*
 * Finds what the build produced and wraps one loaded instance of the plug-in for the tests. The
 * paths are macros set by the build. A Plugin loads its module on construction, has to be started
 * before it can play, and keeps its sounding notes and its parameters from one call to the next.
 */
#include "plugin/PluginFixture.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

juce::File fileAt (const char* path)
{
    // An absolute path is taken as it is, a relative one from the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path));
}

} // namespace

juce::File getBuiltBundle()
{
    return fileAt (ORVANE_BUNDLE_DIR);
}

juce::File getBuiltPack()
{
    return getBuiltBundle().getSiblingFile ("Nocturne.orvanepack");
}

juce::File getBuiltHost()
{
    return fileAt (ORVANE_HOST_FILE);
}

juce::File getBuiltRecordingsTool()
{
    return fileAt (ORVANE_RECORDINGS_FILE);
}

juce::File getSourceFile (const juce::String& relativePath)
{
    return fileAt (ORVANE_SOURCE_DIR).getChildFile (relativePath);
}

juce::Array<juce::File> getDemoMidiFiles()
{
    auto files =
        getBuiltBundle().getChildFile ("Contents/Resources/Midi").findChildFiles (juce::File::findFiles, false);
    // A folder search promises no order, and a test takes the first file by its index.
    files.sort();
    return files;
}

juce::File copyBareBundle (const juce::File& target)
{
    // Only folders are copied; files that lie directly in Contents stay behind.
    for (const auto& folder :
         getBuiltBundle().getChildFile ("Contents").findChildFiles (juce::File::findDirectories, false))
    {
        const auto copy = target.getChildFile ("Contents").getChildFile (folder.getFileName());
        EXPECT_TRUE (folder.getFileName() == "Resources" ? copy.createDirectory().wasOk()
                                                         : folder.copyDirectoryTo (copy));
    }

    return target;
}

Plugin::Plugin (const juce::File& bundle)
{
    juce::String error;
    instance = Host::loadPlugin (bundle, error);

    // Thrown because a constructor has no result to return. A Plugin that exists thus has an
    // instance, which the operators and methods use without a check.
    if (instance == nullptr)
        throw std::runtime_error (error.toStdString());
}

juce::StringArray Plugin::getProgramNames() const
{
    juce::StringArray names;

    for (int i = 0; i < instance->getNumPrograms(); ++i)
        names.add (instance->getProgramName (i));

    return names;
}

void Plugin::start (const juce::String& programName, const Host::AudioFormat& format)
{
    if (programName.isNotEmpty())
    {
        // A failed assertion leaves only start(), not the test that called it, which goes on with
        // a plug-in that is not prepared.
        ASSERT_TRUE (getProgramNames().contains (programName)) << programName;
        instance->setCurrentProgram (getProgramNames().indexOf (programName));
    }

    ASSERT_TRUE (Host::prepare (*instance, format));
}

Audio Plugin::play (int note, double seconds, int velocity)
{
    juce::MidiMessageSequence sequence;
    // No note-off follows, so the key stays down and sounds on into the next call.
    sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity));
    return Host::render (*instance, sequence, seconds);
}

juce::Array<juce::AudioProcessorParameter*> Plugin::getParameters() const
{
    auto parameters = instance->getParameters();
    // The wrapper's parameters begin with the bypass, so all from there on is cut. The array is a
    // copy; the plug-in's own list stays whole.
    parameters.removeRange (parameters.indexOf (instance->getBypassParameter()), parameters.size());
    return parameters;
}

juce::AudioProcessorParameter& Plugin::getParameter (const juce::String& name) const
{
    for (auto* parameter : getParameters())
        if (parameter->getName (64) == name)
            return *parameter;

    throw std::runtime_error ("No parameter " + name.toStdString());
}

juce::MemoryBlock Plugin::saveState()
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return state;
}

void Plugin::restoreState (const juce::MemoryBlock& state)
{
    instance->setStateInformation (state.getData(), (int) state.getSize());
}

} // namespace Orvane::Testing
