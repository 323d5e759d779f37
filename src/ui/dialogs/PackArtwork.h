#pragma once

#include <juce_graphics/juce_graphics.h>

/** The small pictures that stand for packs and folders. */
namespace Orvane::PackArtwork
{

/** The proportions and opacities of the pack icon: two blocks in a ring. */
struct IconStyle
{
    float discAlpha, ringAlpha, ringThickness, ringInset;
    float blockInset;     // of the icon's width
    float leftBlockShare; // of the two blocks' width
};

inline constexpr IconStyle installedPackIcon { 0.2f, 0.8f, 1.3f, 0.0f, 0.28f, 0.42f };
inline constexpr IconStyle packFileIcon { 0.22f, 0.85f, 1.2f, 0.5f, 0.3f, 0.4f };

void drawPackIcon (juce::Graphics&, juce::Rectangle<float> area, const IconStyle& style, float alpha = 1.0f);

/** The cover centred in the area, reduced if need be but never enlarged. */
void drawCover (juce::Graphics&, juce::Rectangle<float> area, const juce::Image& cover);

/** The cover in a frame, or the pack icon for a pack that has none. */
void drawPackThumbnail (juce::Graphics&, juce::Rectangle<float> area, const juce::Image& cover,
                        const IconStyle& placeholder);

void drawFolderIcon (juce::Graphics&, juce::Rectangle<float> area, bool isParent);

} // namespace Orvane::PackArtwork
