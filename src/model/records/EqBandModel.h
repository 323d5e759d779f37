#pragma once

#include "model/records/VisualEqBandState.h"

#include <juce_dsp/juce_dsp.h>
#include <juce_graphics/juce_graphics.h>

#include <array>
#include <optional>

/** What a visual EQ band means, for the filter that plays it and the graph that draws it. Any thread. */
namespace Orvane::EqBandModel
{

/** b0, b1, b2, a0, a1, a2: not yet divided by a0, as juce::dsp::IIR::ArrayCoefficients gives them.
    Floats would be too coarse for a bass band at a high sample rate.
*/
using CoefficientArray = std::array<double, 6>;

/** No response is reported as lower than this. */
inline constexpr float silenceDb = -100.0f;

/** Four flat bells at 80, 300, 2000 and 8000 Hz. */
void makeDefaultBands (VisualEqBandSlots& bands, int& count) noexcept;

juce::Colour getBandColour (int bandIndex) noexcept;
juce::String getBandTypeName (int filterType);

/** False for a band that is switched off or too flat to hear. */
bool isBandActive (const VisualEqBandState& band) noexcept;

/** The band's filter, with its values brought into range; nothing without a usable sample rate. Does not allocate. */
std::optional<CoefficientArray> makeBandCoefficientArray (double sampleRate, const VisualEqBandState& band) noexcept;

/** The same filter as an allocated object, or null. */
juce::dsp::IIR::Coefficients<float>::Ptr makeBandCoefficients (double sampleRate, const VisualEqBandState& band);

/** The band's response at a frequency in Hz, as a factor or in dB; flat for an inactive band. Does not allocate. */
double getBandMagnitude (double sampleRate, const VisualEqBandState& band, float frequency) noexcept;
float getBandMagnitudeDb (double sampleRate, const VisualEqBandState& band, float frequency) noexcept;

/** "440 Hz", "2.5 kHz" */
juce::String formatFrequency (float hz);

/** "+3.0 dB" */
juce::String formatGain (float db);

} // namespace Orvane::EqBandModel
