#pragma once

#include <juce_graphics/juce_graphics.h>

/** The animated cards that tell how an install went. Progress runs from 0, when a card appears, to 1. */
namespace Orvane::PackInstallCards
{

/** The margins of the mismatch card, inside which its buttons go too. */
inline constexpr auto sideMargin = 28;
inline constexpr auto topMargin = 24;

void paintMismatchCard (juce::Graphics&, juce::Rectangle<int> bounds, const juce::String& message, float progress);
void paintInstalledCard (juce::Graphics&, juce::Rectangle<int> bounds, const juce::String& packName, float progress);

} // namespace Orvane::PackInstallCards
