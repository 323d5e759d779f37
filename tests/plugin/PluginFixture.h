#pragma once

#include "host/HostedPlugin.h"
#include "support/Signals.h"

namespace Orvane::Testing
{

/** What the build left: the bundle with the demo instrument, the demo's pack, the host and the other tools. */
juce::File getBuiltBundle();
juce::File getBuiltPack();
juce::File getBuiltHost();
juce::File getBuiltRecordingsTool();

/** A file of the source tree, such as "docs/formats.md". */
juce::File getSourceFile (const juce::String& relativePath);

juce::Array<juce::File> getDemoMidiFiles();

/** A copy of the bundle that has the module but no instrument. Its resources folder is there to be filled. */
juce::File copyBareBundle (const juce::File& target);

/** One instance of the built module, loaded through VST3. */
class Plugin
{
public:
    explicit Plugin (const juce::File& bundle = getBuiltBundle());

    juce::AudioPluginInstance* operator->() const noexcept { return instance.get(); }
    juce::AudioPluginInstance& operator*() const noexcept { return *instance; }

    juce::StringArray getProgramNames() const;

    /** Selects a program, if one is named, and prepares. */
    void start (const juce::String& programName = {}, const Host::AudioFormat& format = {});

    /** Strikes a key and holds it. */
    Audio play (int note, double seconds = 0.5, int velocity = 100);

    /** The instrument's own parameters, without those that the VST3 wrapper adds behind them. */
    juce::Array<juce::AudioProcessorParameter*> getParameters() const;
    juce::AudioProcessorParameter& getParameter (const juce::String& name) const;

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& state);

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

} // namespace Orvane::Testing
