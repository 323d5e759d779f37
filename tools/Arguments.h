#pragma once

#include <juce_events/juce_events.h>

namespace Orvane
{

/** The arguments behind the program's name. On Windows, argv has lost every letter outside the code page. */
inline juce::StringArray getArguments ([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if JUCE_WINDOWS
    return juce::JUCEApplicationBase::getCommandLineParameterArray();
#else
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return arguments;
#endif
}

} // namespace Orvane
