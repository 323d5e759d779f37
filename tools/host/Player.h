#pragma once

#include "host/HostedPlugin.h"

namespace Orvane::Host
{

/** Shows the plug-in's editor and plays it from all MIDI inputs to the default audio device, until the
    window is closed.
*/
juce::Result play (juce::AudioPluginInstance& plugin);

} // namespace Orvane::Host
