/*
 * Runs three filters in series and redesigns them when a setting or the sample rate changes. The
 * setters go through change, which leaves the coefficients alone unless the limited value is new,
 * so setting the same values before every block costs little.
 */
#include "engine/dsp/ThreeBandEq.h"

#include "engine/dsp/SampleRate.h"

namespace Orvane
{

void ThreeBandEq::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    updateCoefficients();
    reset();
}

void ThreeBandEq::reset() noexcept
{
    for (auto* band : { &low, &mid, &high })
        band->filter.reset();
}

void ThreeBandEq::process (juce::AudioBuffer<float>& buffer, Bus bus) noexcept
{
    const auto isFlat = [] (const Band& band) { return std::abs (band.gainDb) < 0.05f; };

    // All three have to be within 0.05 dB of 0, as one band with gain needs the filters to run.
    if (isFlat (low) && isFlat (mid) && isFlat (high))
        return;

    for (auto* band : { &low, &mid, &high })
        band->filter.process (buffer, bus);
}

void ThreeBandEq::change (Setting& setting, float value) noexcept
{
    if (setting.set (value))
        updateCoefficients();
}

void ThreeBandEq::updateCoefficients() noexcept
{
    if (sampleRate <= 0.0)
        return;

    for (auto* band : { &low, &mid, &high })
        band->filter.setCoefficients (band->design (sampleRate, belowNyquist (band->frequency, sampleRate), band->q,
                                                    juce::Decibels::decibelsToGain<double> (band->gainDb)));
}

} // namespace Orvane
