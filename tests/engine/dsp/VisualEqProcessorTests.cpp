/*
 * Measures what the equaliser does to a signal and compares it with the magnitude it reports.
 * Helpers prepare a processor first and hand it bands afterwards, and the measured gain must match
 * at each count of bands. Further tests cover bus separation, bass at a high rate and stability.
 */
#include "engine/dsp/VisualEqProcessor.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{
namespace
{

using Band = VisualEqBandState;

std::unique_ptr<VisualEqProcessor> eqWith (const VisualEqBandSlots& bands, int count, double sampleRate = 48000.0)
{
    auto eq = prepared<VisualEqProcessor> (sampleRate);
    eq->setBands (bands.data(), count);
    return eq;
}

} // namespace

TEST (VisualEqProcessor, PlaysAndReportsTheBandsInUse)
{
    // Gains add up in dB, and a band that is switched off still takes a slot, so three bands give
    // 6 - 6.02 + 0 = -0.02. The notch asks for -30 dB but yields -24, hence -24.02, and the last
    // slot adds its 3 dB once the count reaches it.
    VisualEqBandSlots bands { Band { 1000.0f, 6.0f }, Band { 1000.0f, 0.0f, 0.5f, true, Band::highCut },
                              Band { 1000.0f, 9.0f, 1.0f, false }, Band { 1000.0f, -30.0f, 1.0f, true, Band::notch } };
    bands.back().gain = 3.0f;
    auto eq = prepared<VisualEqProcessor>();

    // At its own frequency a cut has the gain Q, which is -6.02 dB here.
    const std::pair<int, double> cases[] { { -1, 0.0 }, { 1, 6.0 }, { 3, -0.02 }, { 4, -24.02 }, { 9, -21.02 } };

    for (const auto& [count, expected] : cases)
    {
        eq->setBands (bands.data(), count);
        EXPECT_NEAR (gainDbAt (*eq, 1000.0, 48000.0), expected, 0.01) << count;
        EXPECT_NEAR (eq->getMagnitudeDb (1000.0f), expected, 0.01) << count;
    }

    // Nothing sets the bands again here, so they must outlive a new prepare and be worked out
    // afresh for the new rate.
    eq->prepare ({ 96000.0, 512, 2 });
    EXPECT_NEAR (gainDbAt (*eq, 1000.0, 96000.0), -21.02, 0.01);
}

TEST (VisualEqProcessor, KeepsItsBusesApart)
{
    expectBusesAreIndependent (*eqWith ({ Band { 200.0f, 9.0f }, Band { 30.0f, 0.0f, 1.0f, true, Band::lowCut } }, 2));
}

TEST (VisualEqProcessor, PlaysBassBandsTrulyAtHighRates)
{
    const auto eq = eqWith ({ Band { 20.0f, 18.0f, 0.707f, true, Band::lowShelf } }, 1, 192000.0);
    // At its own frequency a shelf has reached half of its gain, here 9 of 18 dB.
    EXPECT_NEAR (gainDbAt (*eq, 20.0, 192000.0), 9.0, 0.02);
}

TEST (VisualEqProcessor, IsStableAtEveryRateWithAnyValue)
{
    for (const auto rate : hostRates)
    {
        for (const auto value : absurdValues)
        {
            VisualEqBandSlots bands;

            // The slot number doubles as the band type, so one run covers a whole series of types.
            for (int type = 0; type < maxVisualEqBands; ++type)
                bands[static_cast<size_t> (type)] = { value, value, value, true, type };

            EXPECT_LT (ringingOf (*eqWith (bands, maxVisualEqBands, rate), rate), 1.0e-4) << rate << ", " << value;
        }
    }
}

} // namespace Orvane::Testing
