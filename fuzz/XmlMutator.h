#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace Orvane::Testing
{

/** Gives some attributes awkward values, or drops or repeats a line. Most changes to single bytes leave no XML, and
    get no further than the parser. False when the text has no attribute.
*/
bool mutateXml (std::string& text, juce::Random& random);

} // namespace Orvane::Testing
