#pragma once

#include <juce_core/juce_core.h>

/** Opens links that come from a layout, and so from any song file.

    The system's launcher runs programs and opens files as readily as web pages, and on Linux it is reached through
    a shell. So only web and mail addresses get there, with every character escaped that could mean something else.
*/
namespace Orvane::SafeLinks
{

/** The http, https or mailto address that the text stands for; empty when it stands for anything else.
    A bare host name counts as https, a bare mail address as mailto.
*/
juce::String makeAddress (const juce::String& text);

/** Hands the text's address, if it has one, to the browser or the mail program. */
void open (const juce::String& text);

} // namespace Orvane::SafeLinks
