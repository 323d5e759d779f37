/*
 * Gives the default look of an equaliser display as plain values: colours, switches for its parts,
 * and the settings of the spectrum.
 */
#pragma once

#include "model/records/DefaultColours.h"

#include <juce_graphics/juce_graphics.h>

namespace Orvane
{

/** The look of a visual EQ. */
struct VisualEqStyle
{
    juce::Colour panelBg { DefaultColours::panel };
    juce::Colour graphBg { 0xff161616 };
    juce::Colour curveColour { DefaultColours::white };
    // The top byte of a colour is its alpha: 0x0f is 15 of 255, a white of about 6 %, and 0x24
    // below is 36 of 255, about 14 %.
    juce::Colour gridColour { 0x0fffffff };
    juce::Colour zeroLineColour { 0x24ffffff };
    juce::Colour textColour { DefaultColours::dimText };
    juce::Colour accentColour { DefaultColours::brightGold };

    bool showZoneLabels = true;
    bool showDbScale = true;
    bool showBandInfo = true;
    bool showSpectrum = true;

    juce::Colour spectrumColour { 0xff4a9eff };
    float spectrumFillOpacity = 0.1f;
    float spectrumLineOpacity = 0.38f;
    float spectrumLineWidth = 1.0f;
    float spectrumFloorDb = -72.0f;
    float spectrumCeilingDb = 0.0f;
    float spectrumPeakScale = 1.0f;
    float spectrumSmoothing = 0.35f;
    bool spectrumFilled = true;
};

} // namespace Orvane
