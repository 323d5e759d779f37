/*
 * Fonts are all made by named, which puts the default typeface in place of an empty name and
 * limits the height before JUCE receives it.
 */
#include "ui/look/Fonts.h"

#include "model/records/Numbers.h"

namespace Orvane::Fonts
{
namespace
{

constexpr float smallestHeight = 0.1f;
constexpr float largestHeight = 1000.0f;
constexpr float fallbackHeight = 14.0f;

} // namespace

juce::Font plain (float height)
{
    return named ({}, height, juce::Font::plain);
}

juce::Font bold (float height)
{
    return named ({}, height, juce::Font::bold);
}

juce::Font forLabel (float height, float defaultHeight)
{
    // A height of 5 becomes 8 and one of 100 becomes 72, while 0 or -3 gives the default, which is
    // not held to that range.
    return plain (height > 0.0f ? limit (8.0f, 72.0f, height) : defaultHeight);
}

juce::Font named (const juce::String& typefaceName, float height, int style)
{
    const auto name = typefaceName.isEmpty() ? juce::Font::getDefaultSansSerifFontName() : typefaceName;
    const auto usableHeight = limitOr (smallestHeight, largestHeight, height, fallbackHeight);

#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (name, usableHeight, style));
#else
    return juce::Font (name, usableHeight, style);
#endif
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    // -1 takes in all glyphs, and true counts white space, so trailing spaces add to the width.
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}

} // namespace Orvane::Fonts
