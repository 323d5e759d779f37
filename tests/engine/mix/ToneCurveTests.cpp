/*
 * Checks the tone curve as plain arithmetic, without any audio. A band's response is worked out in
 * dB at one frequency, and a curve is the sum of its bands. Presets and the curve made from a few
 * gains are checked by the bands they contain.
 */
#include "engine/mix/ToneCurve.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

using namespace VocalTemplateEngine;

TEST (ToneCurve, DrawsEachShape)
{
    // With a Q of 2, a bell has fallen to 1 / e a quarter of an octave away.
    const std::tuple<int, float, float> cases[] {
        { ToneBand::bell, 1000, 6 },
        { ToneBand::bell, 1189.207f, 2.2073f },
        { ToneBand::lowShelf, 1000, 3 },
        { ToneBand::lowShelf, 100, 6 },
        { ToneBand::lowShelf, 2000, 1.05f },
        { ToneBand::highShelf, 1500, 4.95f },
        { ToneBand::highPass, 100, -24 },
        { ToneBand::highPass, 1000, -18 },
        { ToneBand::highPass, 3000, 0 },
        { ToneBand::lowPass, 2000, -18 },
        { ToneBand::lowPass, 500, 0 },
        { ToneBand::off, 1000, 0 },
        { 7, 1000, 0 },
    };

    for (const auto& [type, freq, expected] : cases)
    {
        const ToneBand band { 1000.0f, 6.0f, 2.0f, type };
        EXPECT_NEAR (bandResponseDb (band, freq), expected, 0.001) << type << " at " << freq;
        // The empty band in the middle must add nothing, which leaves twice the response of one
        // band.
        EXPECT_NEAR (curveResponseDb ({ band, {}, band }, freq), 2.0f * expected, 0.002);
    }
}

TEST (ToneCurve, HasSixPresetsAndTheDefaultBeyondThem)
{
    juce::StringArray names;

    // The loop goes one step too far at both ends. Those two indices give an empty name and the
    // default curve, whose first band is at 100 Hz.
    for (int index = -1; index <= getNumTonePresets(); ++index)
        names.add (getTonePresetName (index) + " " + juce::String (getTonePreset (index).front().freq));

    EXPECT_EQ (names.joinIntoString (","), " 100,Flat 80,Cristaline 95,Dark 70,Phone 380,Warm 85,Presence 100, 100");
    EXPECT_EQ (getTonePreset (6)[6].gainDb, 2.0f);
}

TEST (ToneCurve, IsMadeInTheFirstEightBands)
{
    ToneCurve bands;
    // A known gain of 1 dB in each band shows which ones get overwritten: band 7 is switched off,
    // and band 8 still has its 1 dB.
    bands.fill ({ 50.0f, 1.0f, 1.0f, ToneBand::bell });
    makeToneCurve (bands, 120.0f, -1.0f, -2.0f, -3.0f, 10.0f, 20.0f);

    const float gains[] { 0.0f, -1.0f, -2.0f, -3.0f, 4.5f, 11.0f, 7.0f, 0.0f, 1.0f };

    for (size_t band = 0; band < std::size (gains); ++band)
        EXPECT_FLOAT_EQ (bands[band].gainDb, gains[band]) << band;

    EXPECT_EQ (bands[0].freq, 120.0f);
    EXPECT_EQ (bands[7].type, ToneBand::off);
}

} // namespace Orvane::Testing
