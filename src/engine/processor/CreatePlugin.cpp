#include "engine/processor/OrvaneProcessor.h"

#include <new>

/** How JUCE's wrapper makes the instrument. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new (std::nothrow) Orvane::OrvaneProcessor();
}
