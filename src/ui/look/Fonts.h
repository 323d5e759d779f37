#pragma once

#include <juce_graphics/juce_graphics.h>

/** The one place that constructs fonts and measures text, which JUCE 7 and JUCE 8 do differently.
    Heights are in pixels and may come straight from a layout file.
*/
namespace Orvane::Fonts
{

juce::Font plain (float height);
juce::Font bold (float height);

/** The font of a layout's label: 8 to 72 pixels high, with the default in place of a height that is not positive. */
juce::Font forLabel (float height, float defaultHeight);

/** The style is a combination of juce::Font::FontStyleFlags. An empty name gives the default typeface. */
juce::Font named (const juce::String& typefaceName, float height, int style);

/** The width of one line of text, in pixels. */
float textWidth (const juce::Font& font, const juce::String& text);

} // namespace Orvane::Fonts
