/*
 * Checks the equaliser curve for each band type, the limits put on a band's values, the test for
 * whether a band does anything, and the texts shown on the graph. Bands are written as frequency,
 * gain, q, enabled and type. Most checks go through the magnitude in dB at one frequency, so a
 * limit shows up as a level that can be worked out by hand.
 */
#include "model/records/EqBandModel.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

using Band = VisualEqBandState;

TEST (EqBandModel, RespondsAsTheBandsTypeAndLimitsDemand)
{
    const auto nan = std::nanf ("");

    // A cut's magnitude at its corner is its q; a shelf is at half its gain there.
    const struct
    {
        Band band;
        float atHz, expectedDb;
    } cases[] {
        { { 1000, 6, 1, true, Band::bell }, 1000, 6 },         { { 1000, 6, 1, true, 99 }, 1000, 6 },
        { { 1000, 24, 1, true, Band::bell }, 1000, 18 },       { { 30000, -9, 1, true, Band::bell }, 21609, -9 },
        { { nan, 6, nan, true, Band::bell }, 1000, 6 },        { { 1000, 6, 1, false, Band::bell }, 1000, 0 },
        { { 1000, 12, 1, true, Band::lowShelf }, 1, 12 },      { { 1000, 12, 1, true, Band::highShelf }, 1000, 6 },
        { { 1000, 12, 1, true, Band::highShelf }, 22000, 12 }, { { 1000, 0, 0.1f, true, Band::lowCut }, 1000, -12.04f },
        { { 1000, 0, 1, true, Band::lowCut }, 0, -100 },       { { 1000, nan, 50, true, Band::highCut }, 1000, 20 },
        { { 1000, 0, 1, true, Band::highCut }, 1, 0 },         { { 1000, -30, 1, true, Band::notch }, 1000, -24 },
        { { 1000, 0, 1, true, Band::notch }, 1000, 0 },
    };

    for (const auto& row : cases)
        EXPECT_NEAR (EqBandModel::getBandMagnitudeDb (44100.0, row.band, row.atHz), row.expectedDb, 0.02f)
            << &row - cases;
}

TEST (EqBandModel, ANotchIsANarrowCutWhateverItsValues)
{
    // With no gain of its own the notch is built as a bell of -12 dB, and its q of 0.5 becomes 2.
    // The factor at the centre is 10^(-12 / 20) = 0.2512.
    const auto notch = EqBandModel::makeBandCoefficients (48000.0, { 1000, 0, 0.5f, true, Band::notch });
    const auto bell = EqBandModel::makeBandCoefficients (48000.0, { 1000, -12, 2, true, Band::bell });

    EXPECT_EQ (notch->coefficients, bell->coefficients);
    EXPECT_NEAR (notch->getMagnitudeForFrequency (1000.0, 48000.0), 0.2512, 0.001);
    EXPECT_EQ (EqBandModel::makeBandCoefficients (0.0, {}), nullptr);
}

TEST (EqBandModel, ABandTooFlatToHearIsInactive)
{
    EXPECT_FALSE (EqBandModel::isBandActive ({ 1000, 0.01f, 1, true, Band::bell }));
    EXPECT_TRUE (EqBandModel::isBandActive ({ 1000, -0.03f, 1, true, Band::bell }));
    // A notch can only cut, so a positive gain makes it inactive.
    EXPECT_FALSE (EqBandModel::isBandActive ({ 1000, 6, 1, true, Band::notch }));
}

TEST (EqBandModel, WritesValuesForTheGraph)
{
    // Frequencies are at least 1 Hz, and a gain that rounds to zero loses its plus sign. Type 6
    // lies past the last one and is named as a bell.
    const std::pair<juce::String, const char*> cases[] {
        { EqBandModel::formatFrequency (-5.0f), "1 Hz" },      { EqBandModel::formatFrequency (439.7f), "440 Hz" },
        { EqBandModel::formatFrequency (2500.0f), "2.5 kHz" }, { EqBandModel::formatFrequency (12000.0f), "12 kHz" },
        { EqBandModel::formatGain (3.0f), "+3.0 dB" },         { EqBandModel::formatGain (-2.5f), "-2.5 dB" },
        { EqBandModel::formatGain (0.04f), "0.0 dB" },         { EqBandModel::getBandTypeName (4), "High Cut" },
        { EqBandModel::getBandTypeName (6), "Bell" },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (text, expected);
}

} // namespace Orvane::Testing
