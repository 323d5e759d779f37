/*
 * Measures the gain of two shelves and a peak at chosen frequencies, then checks the flat setting,
 * the separation of the buses and stability. Each case sets up a new equaliser and leaves the
 * bands that it does not set flat, so the measured gain belongs to the band under test.
 */
#include "engine/dsp/ThreeBandEq.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{

// A peak has its full gain at its frequency. A shelf has half of it there, and all of it far beyond.
TEST (ThreeBandEq, GivesEachBandItsGain)
{
    using Setter = void (ThreeBandEq::*) (float);

    // The bands start out at 120, 800 and 8000 Hz. Hence 8 dB on the low shelf reads 4 dB at 120
    // Hz and 8 dB at 10 Hz. A gain of 20 dB is held at 12.
    const std::tuple<Setter, float, double, double> cases[] {
        { &ThreeBandEq::setLowGain, 8.0f, 120.0, 4.0 },     { &ThreeBandEq::setLowGain, 8.0f, 10.0, 8.0 },
        { &ThreeBandEq::setMidGain, -6.0f, 800.0, -6.0 },   { &ThreeBandEq::setMidGain, 20.0f, 800.0, 12.0 },
        { &ThreeBandEq::setHighGain, -9.0f, 8000.0, -4.5 }, { &ThreeBandEq::setHighGain, -9.0f, 23000.0, -9.0 },
    };

    for (const auto& [setGain, gain, hertz, expected] : cases)
    {
        auto eq = prepared<ThreeBandEq>();
        (*eq.*setGain) (gain);
        EXPECT_NEAR (gainDbAt (*eq, hertz, 48000.0), expected, 0.01) << hertz;
    }
}

TEST (ThreeBandEq, MovesAndNarrowsABand)
{
    auto eq = prepared<ThreeBandEq>();
    eq->setMidGain (12.0f);
    eq->setMidFrequency (20.0f);
    eq->setMidQ (2.0f);

    // An octave above the peak, which is held at 200 Hz: |-3 + 2iA / Q| over |-3 + 2i / AQ|.
    const auto a = std::pow (10.0, 12.0 / 40.0);
    // With Q at 2 the imaginary parts come down to A and 1 / A. A is 1.995, so the gain is 3.603 /
    // 3.042, about 1.5 dB.
    EXPECT_NEAR (gainDbAt (*eq, 400.0, 48000.0), decibels (std::hypot (3.0, a) / std::hypot (3.0, 1.0 / a)), 0.01);
}

TEST (ThreeBandEq, LeavesTheAudioUntouchedWhileFlat)
{
    auto eq = prepared<ThreeBandEq>();
    // Gains within 0.04 dB of zero count as flat and must leave each sample exact, while 0.05 dB
    // already filters.
    eq->setLowGain (0.04f);
    eq->setMidGain (-0.04f);
    EXPECT_EQ (maxDifference (runThrough (*eq, noise (1000)), noise (1000)), 0.0);

    eq->setHighGain (0.05f);
    EXPECT_GT (maxDifference (runThrough (*eq, noise (1000)), noise (1000)), 0.0);
}

TEST (ThreeBandEq, KeepsItsBusesApart)
{
    auto eq = prepared<ThreeBandEq>();
    eq->setLowGain (9.0f);
    eq->setHighGain (-9.0f);
    expectBusesAreIndependent (*eq);
}

TEST (ThreeBandEq, IsStableAtEveryRateWithAnyValue)
{
    for (const auto rate : hostRates)
    {
        for (const auto value : absurdValues)
        {
            auto eq = prepared<ThreeBandEq> (rate);
            // Keeps the peak at work, since a flat band would hide what absurd values do to its
            // frequency and Q. The loop leaves this gain alone.
            eq->setMidGain (12.0f);

            for (const auto set : { &ThreeBandEq::setLowGain, &ThreeBandEq::setHighGain, &ThreeBandEq::setLowFrequency,
                                    &ThreeBandEq::setMidFrequency, &ThreeBandEq::setHighFrequency,
                                    &ThreeBandEq::setLowQ, &ThreeBandEq::setMidQ, &ThreeBandEq::setHighQ })
                (*eq.*set) (value);

            EXPECT_LT (ringingOf (*eq, rate), 1.0e-6) << rate << ", " << value;
        }
    }
}

} // namespace Orvane::Testing
