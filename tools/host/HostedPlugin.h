#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvane::Host
{

struct AudioFormat
{
    double sampleRate = 48000.0;
    int blockSize = 256;
    int numChannels = 2;
};

/** Creates an instance from a .vst3 bundle, as any VST3 host would. Null, with the reason, when that fails. */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle, juce::String& error);

/** Prepares the plug-in anew. False when it refuses the channel count. */
bool prepare (juce::AudioPluginInstance& plugin, const AudioFormat& format);

/** Plays a sequence, timed in seconds, through a prepared plug-in as fast as it goes. */
juce::AudioBuffer<float> render (juce::AudioPluginInstance& plugin, const juce::MidiMessageSequence& sequence,
                                 double seconds);

} // namespace Orvane::Host
