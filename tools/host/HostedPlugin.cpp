/*
 * Loads a VST3 instrument, prepares it and runs it offline. The calls build on each other:
 * loadPlugin creates the instance, prepare sets its rate, block size and output channels, and
 * render reads the rate and block size back from the plug-in, so it needs a successful prepare
 * first.
 */
#include "host/HostedPlugin.h"

namespace Orvane::Host
{
namespace
{

/** JUCE takes the bundle folder on Linux, but on Windows the module inside it. */
juce::File getFileToLoad (const juce::File& bundle)
{
    const auto windowsModule = bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
    return windowsModule.existsAsFile() ? windowsModule : bundle;
}

} // namespace

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle, juce::String& error)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;

    if (bundle.exists())
        format.findAllTypesForFile (descriptions, getFileToLoad (bundle).getFullPathName());

    if (descriptions.isEmpty())
    {
        error = "There is no VST3 plug-in at " + bundle.getFullPathName();
        return {};
    }

    const AudioFormat initial;
    // Takes the first plug-in when the bundle holds several. The format here is only a start,
    // which prepare replaces.
    return format.createInstanceFromDescription (*descriptions[0], initial.sampleRate, initial.blockSize, error);
}

bool prepare (juce::AudioPluginInstance& plugin, const AudioFormat& format)
{
    // The layout may change only while the plug-in is not prepared, so its resources go first.
    plugin.releaseResources();

    if (! plugin.setChannelLayoutOfBus (false, 0, juce::AudioChannelSet::canonicalChannelSet (format.numChannels)))
        return false;

    plugin.prepareToPlay (format.sampleRate, format.blockSize);
    return true;
}

juce::AudioBuffer<float> render (juce::AudioPluginInstance& plugin, const juce::MidiMessageSequence& sequence,
                                 double seconds)
{
    const auto sampleRate = plugin.getSampleRate();
    juce::AudioBuffer<float> audio (plugin.getTotalNumOutputChannels(), juce::roundToInt (seconds * sampleRate));
    audio.clear();

    juce::MidiBuffer midi;
    // Moves on across blocks, so that each event is sent once. This relies on the sequence being
    // in time order.
    const auto* next = sequence.begin();

    for (int start = 0; start < audio.getNumSamples(); start += plugin.getBlockSize())
    {
        const auto length = std::min (plugin.getBlockSize(), audio.getNumSamples() - start);
        // At 48 kHz an event at 0.01 seconds is sample 480, which is offset 224 in the block that
        // starts at 256.
        const auto offsetOf = [&] (const auto* event) { return event->message.getTimeStamp() * sampleRate - start; };

        for (midi.clear(); next != sequence.end() && offsetOf (*next) < length; ++next)
            midi.addEvent ((*next)->message, static_cast<int> (std::max (0.0, offsetOf (*next))));

        // Refers to the memory of the whole buffer, so the plug-in writes its output in place. The
        // last block may be shorter.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
        plugin.processBlock (block, midi);
    }

    return audio;
}

} // namespace Orvane::Host
