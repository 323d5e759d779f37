/*
 * Turns a band's stored values into biquad coefficients, and those into a response to draw, beside
 * the texts for its labels. makeBandCoefficientArray is the one place where a filter is designed:
 * the float object and the magnitudes both come from it, so they follow the same design. It
 * designs a filter for an inactive band too, so a caller that wants such a band flat has to ask
 * isBandActive first, as getBandMagnitude does.
 */
#include "model/records/EqBandModel.h"

#include "model/records/Numbers.h"

#include <complex>

namespace Orvane::EqBandModel
{
namespace
{

using Band = VisualEqBandState;
using Design = juce::dsp::IIR::ArrayCoefficients<double>;

constexpr float minFrequency = 20.0f;
constexpr double maxFrequencyRatio = 0.49;
constexpr float minQ = 0.25f;
constexpr float maxQ = 10.0f;
constexpr float maxGainDb = 18.0f;
constexpr float minAudibleGainDb = 0.02f;

constexpr float minNotchQ = 2.0f;
// Shared by isBandActive and getNotchFactor, so a notch is active just where its own depth is
// used.
constexpr float shallowestNotchDb = -0.5f;
constexpr float defaultNotchDb = -12.0f;
constexpr float deepestNotchDb = -24.0f;

constexpr juce::uint32 bandColour = 0xffe8a838;

float getNotchFactor (float gainDb) noexcept
{
    // Only a gain under -0.5 dB sets the depth: -6 is used as it is, -30 is held at -24, and 0, +3
    // or a NaN gives -12.
    return juce::Decibels::decibelsToGain (gainDb < shallowestNotchDb ? std::max (gainDb, deepestNotchDb)
                                                                      : defaultNotchDb);
}

double getMagnitude (const CoefficientArray& coefficients, double cyclesPerSample) noexcept
{
    // z is a delay of one sample at this frequency. std::norm gives squared magnitudes, hence the
    // one root over their ratio, and dividing by the a polynomial allows for an a0 other than 1.
    const auto z = std::polar (1.0, -juce::MathConstants<double>::twoPi * cyclesPerSample);
    const auto evaluate = [z] (double c0, double c1, double c2) { return c0 + z * (c1 + z * c2); };
    const auto [b0, b1, b2, a0, a1, a2] = coefficients;

    return std::sqrt (std::norm (evaluate (b0, b1, b2)) / std::norm (evaluate (a0, a1, a2)));
}

} // namespace

void makeDefaultBands (VisualEqBandSlots& bands, int& count) noexcept
{
    bands = {};
    count = 0;

    for (const auto frequency : { 80.0f, 300.0f, 2000.0f, 8000.0f })
        bands[static_cast<size_t> (count++)].freq = frequency;
}

juce::Colour getBandColour (int) noexcept
{
    return juce::Colour (bandColour);
}

juce::String getBandTypeName (int filterType)
{
    constexpr const char* names[Band::numFilterTypes] { "Bell",    "Low Shelf", "High Shelf",
                                                        "Low Cut", "High Cut",  "Notch" };
    return names[juce::isPositiveAndBelow (filterType, Band::numFilterTypes) ? filterType : 0];
}

bool isBandActive (const VisualEqBandState& band) noexcept
{
    if (! band.enabled)
        return false;

    // The two cuts shape the sound at any gain, so theirs is not looked at. A NaN gain fails
    // either comparison and leaves its band inactive.
    switch (band.filterType)
    {
        case Band::lowCut:
        case Band::highCut: return true;
        case Band::notch: return band.gain < shallowestNotchDb;
        default: return std::abs (band.gain) > minAudibleGainDb;
    }
}

std::optional<CoefficientArray> makeBandCoefficientArray (double sampleRate, const VisualEqBandState& band) noexcept
{
    if (! std::isfinite (sampleRate) || sampleRate <= 0.0)
        return {};

    const auto maxFrequency = static_cast<float> (sampleRate * maxFrequencyRatio);
    // The ceiling stays below half the sample rate: at 44100 Hz a band at 30000 Hz moves to 21609
    // Hz. A NaN gives 1000 Hz, or the ceiling where that is lower.
    const auto frequency = limitOr (minFrequency, maxFrequency, band.freq, std::min (Band().freq, maxFrequency));
    const auto q = limitOr (minQ, maxQ, band.q, Band().q);
    const auto factor = juce::Decibels::decibelsToGain (limitOr (-maxGainDb, maxGainDb, band.gain, Band().gain));

    switch (band.filterType)
    {
        case Band::lowShelf: return Design::makeLowShelf (sampleRate, frequency, q, factor);
        case Band::highShelf: return Design::makeHighShelf (sampleRate, frequency, q, factor);
        case Band::lowCut: return Design::makeHighPass (sampleRate, frequency, q);
        case Band::highCut: return Design::makeLowPass (sampleRate, frequency, q);
        case Band::notch:
            // Takes the raw gain because factor stops at -18 dB, while a notch may go down to -24.
            return Design::makePeakFilter (sampleRate, frequency, std::max (q, minNotchQ), getNotchFactor (band.gain));
        default: return Design::makePeakFilter (sampleRate, frequency, q, factor);
    }
}

juce::dsp::IIR::Coefficients<float>::Ptr makeBandCoefficients (double sampleRate, const VisualEqBandState& band)
{
    const auto coefficients = makeBandCoefficientArray (sampleRate, band);

    if (! coefficients)
        return nullptr;

    std::array<float, 6> rounded {};
    std::transform (coefficients->begin(), coefficients->end(), rounded.begin(),
                    [] (double c) { return static_cast<float> (c); });
    return new juce::dsp::IIR::Coefficients<float> (rounded);
}

double getBandMagnitude (double sampleRate, const VisualEqBandState& band, float frequency) noexcept
{
    // The division by sampleRate runs only when there are coefficients, which a zero or negative
    // rate does not give.
    const auto coefficients = isBandActive (band) ? makeBandCoefficientArray (sampleRate, band) : std::nullopt;
    return coefficients ? getMagnitude (*coefficients, frequency / sampleRate) : 1.0;
}

float getBandMagnitudeDb (double sampleRate, const VisualEqBandState& band, float frequency) noexcept
{
    return juce::Decibels::gainToDecibels (static_cast<float> (getBandMagnitude (sampleRate, band, frequency)),
                                           silenceDb);
}

juce::String formatFrequency (float hz)
{
    if (hz >= 1000.0f)
        return juce::String (hz / 1000.0f, hz >= 10000.0f ? 0 : 1) + " kHz";

    // The clamp turns a NaN, which has no integer value to round to, into 1 Hz.
    return juce::String (juce::roundToInt (limit (1.0f, 1000.0f, hz))) + " Hz";
}

juce::String formatGain (float db)
{
    // The threshold keeps the plus sign off a value that rounds to zero: 0.04 gives "0.0 dB".
    return (db > 0.05f ? "+" : "") + juce::String (db, 1) + " dB";
}

} // namespace Orvane::EqBandModel
