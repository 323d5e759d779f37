/*
 * Measures the low-pass and high-pass against the textbook response of a second-order filter, then
 * checks when the section steps aside, that its buses share no state, and that its ringing dies
 * away. Settings go in after prepare(), on a new section for each case.
 */
#include "engine/dsp/FilterSection.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{

TEST (FilterSection, HasTheGainsOfSecondOrderFilters)
{
    struct Case
    {
        float cutoff, resonance;
        double hertz;
    };

    // A digital filter made by the bilinear transform squeezes the frequency axis by this tangent,
    // so the analogue formula fits only after both frequencies are warped.
    const auto warped = [] (double hertz) { return std::tan (juce::MathConstants<double>::pi * hertz / 48000.0); };

    for (const auto c :
         { Case { 1000, 0, 1000 }, Case { 1000, 0, 4000 }, Case { 1000, 1, 1000 }, Case { 500, 0.5f, 250 } })
    {
        const auto x = warped (c.hertz) / warped (c.cutoff);
        // Here x is the frequency relative to the cutoff, and Q runs from 0.707 to 9.707. At the
        // cutoff the gain equals Q: -3 dB without resonance, 19.7 dB with all of it. The high-pass
        // has the same denominator and x² above it.
        const auto lowPassGain = 1.0 / std::hypot (1.0 - x * x, x / (c.resonance * 9.0 + 0.707));

        auto lowPass = prepared<FilterSection>(), highPass = prepared<FilterSection>();
        lowPass->setLowPassFrequency (c.cutoff);
        lowPass->setResonance (c.resonance);
        highPass->setHighPassFrequency (c.cutoff);
        highPass->setResonance (c.resonance);

        EXPECT_NEAR (gainDbAt (*lowPass, c.hertz, 48000.0), decibels (lowPassGain), 0.01) << c.hertz;
        EXPECT_NEAR (gainDbAt (*highPass, c.hertz, 48000.0), decibels (lowPassGain * x * x), 0.02) << c.hertz;
    }
}

TEST (FilterSection, LeavesTheAudioUntouchedOnlyWhenWideOpen)
{
    // At 32 kHz a high-pass of up to 25 Hz and a resonance of 0.01 count as open, while 26 Hz or
    // 0.02 do not. At 44.1 kHz even the lowest settings here change the audio.
    const std::tuple<double, float, float, bool> cases[] {
        { 32000.0, 25.0f, 0.01f, true },
        { 32000.0, 26.0f, 0.0f, false },
        { 32000.0, 20.0f, 0.02f, false },
        { 44100.0, 20.0f, 0.0f, false },
    };

    for (const auto& [rate, highPass, resonance, isUntouched] : cases)
    {
        auto filter = prepared<FilterSection> (rate);
        filter->setHighPassFrequency (highPass);
        filter->setResonance (resonance);
        EXPECT_EQ (maxDifference (runThrough (*filter, noise (1000)), noise (1000)) <= 0.0, isUntouched) << highPass;
    }
}

TEST (FilterSection, KeepsItsBusesApart)
{
    auto filter = prepared<FilterSection>();
    filter->setHighPassFrequency (100.0f);
    filter->setLowPassFrequency (2000.0f);
    filter->setResonance (0.5f);
    expectBusesAreIndependent (*filter);
}

TEST (FilterSection, IsStableAtEveryRateWithAnyValue)
{
    for (const auto rate : hostRates)
    {
        for (const auto value : absurdValues)
        {
            auto filter = prepared<FilterSection> (rate);
            filter->setLowPassFrequency (value);
            filter->setHighPassFrequency (value);
            filter->setResonance (value);
            EXPECT_LT (ringingOf (*filter, rate), 1.0e-6) << rate << ", " << value;
        }
    }
}

} // namespace Orvane::Testing
