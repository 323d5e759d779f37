#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours, as AARRGGBB, that a layout has where it does not choose its own. */
namespace Orvane::DefaultColours
{

inline constexpr juce::uint32 background = 0xff1a1a1a;
inline constexpr juce::uint32 panel = 0xff2a2a2a;
inline constexpr juce::uint32 border = 0xff4a4a4a;
inline constexpr juce::uint32 dimText = 0xff909090;
inline constexpr juce::uint32 text = 0xffe0e0e0;
inline constexpr juce::uint32 gold = 0xffc9a227;
inline constexpr juce::uint32 brightGold = 0xffe8c547;
inline constexpr juce::uint32 white = 0xffffffff;

inline juce::Colour withAlpha (juce::uint32 colour, float alpha) noexcept
{
    return juce::Colour (colour).withAlpha (alpha);
}

} // namespace Orvane::DefaultColours
