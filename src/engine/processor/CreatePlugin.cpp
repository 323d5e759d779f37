#include "engine/processor/OrvaneProcessor.h"

#include <new>

/** How JUCE's wrapper makes the instrument. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
#if JUCE_LINUX || JUCE_BSD
    // Here the module has a message thread of its own, and the timer of the parameter state starts before that state
    // is complete. The wrapper holds the same lock when it destroys the instrument.
    const juce::MessageManagerLock lock;
#endif

    return new (std::nothrow) Orvane::OrvaneProcessor();
}
