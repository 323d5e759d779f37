#pragma once

#include "host/HostedPlugin.h"

namespace Orvane::Host
{

/** Plays a standard MIDI file through the plug-in, its tail included, into a 24-bit WAV file. */
juce::Result renderToFile (juce::AudioPluginInstance& plugin, const juce::File& midiFile, const juce::File& wavFile);

} // namespace Orvane::Host
