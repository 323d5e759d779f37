/*
 * Runs the vocal chain on signals whose result can be worked out by hand, one stage at a time.
 * Each test starts from transparent settings, switches on the stage in question and builds a fresh
 * chain, so no tail or gain reduction carries over. Levels are read from the settled half of a
 * steady signal and compared with the chain's meters. The last test gives up transparency and sets
 * extreme values throughout.
 */
#include "engine/mix/VocalTemplateChain.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{
namespace
{

using namespace VocalTemplateEngine;

/** Settings under which the chain leaves its input alone. */
Settings transparent()
{
    Settings settings;
    settings.presence = settings.air = settings.compressor = 0.0f;
    settings.reverbAmount = settings.reverbMix = settings.delayAmount = settings.delayMix = 0.0f;
    // A limit of 20 dB lies far above full scale, out of reach of the levels expected here.
    settings.limitThresholdDb = settings.limitCeilingDb = 20.0f;
    return settings;
}

std::unique_ptr<Chain> chainWith (const Settings& settings, double sampleRate = 48000.0)
{
    auto chain = prepared<Chain> (sampleRate);
    chain->setSettings (settings);
    return chain;
}

// A constant signal has its peak in every sample, so the level read at the output has no ripple
// from a waveform.
Audio steadyLevel (double levelDb)
{
    return constant (juce::Decibels::decibelsToGain (levelDb), 48000);
}

// The first half is dropped because gain reduction needs time to settle.
double settledLevel (Chain& chain, double inputDb)
{
    return decibels (peak (secondHalf (runThrough (chain, steadyLevel (inputDb)))));
}

} // namespace

TEST (VocalTemplateChain, PlaysItsBandsWithTheMacrosAndTheOutputGain)
{
    const std::tuple<size_t, int, double> cases[] {
        { 0, ToneBand::off, 0 },          { 0, ToneBand::bell, 4 },
        { 4, ToneBand::bell, 4 + 4.5 },   { 5, ToneBand::highShelf, 3.5 },
        { 6, ToneBand::lowShelf, 3 },     { 15, ToneBand::highPass, -6.02 },
        { 15, ToneBand::lowPass, -6.02 }, { 9, 7, 0 },
    };

    for (const auto& [band, type, expectedDb] : cases)
    {
        auto settings = transparent();
        // The macros add to the gain of particular bands: presence 0.5 gives band 4 another 4.5
        // dB, and air 0.25 gives band 5 another 3 and band 6 another 2. The shelves show half of
        // their sum at their own frequency, (4 + 3) / 2 = 3.5 and (4 + 2) / 2 = 3. Band 0 gets no
        // such share.
        settings.bands[band] = { 2000.0f, 4.0f, 0.5f, type };
        settings.presence = 0.5f;
        settings.air = 0.25f;
        settings.outputGainDb = -3.0f;
        EXPECT_NEAR (gainDbAt (*chainWith (settings), 2000.0, 48000.0), expectedDb - 3.0, 0.01) << band << ", " << type;
    }
}

TEST (VocalTemplateChain, CompressesAlongItsCurve)
{
    // At full amount: threshold -24 dB, ratio 6, make-up 9.5 dB. At half: -15 dB, 4 and 5.75 dB.
    const std::tuple<float, double, double, double> cases[] {
        { 0.005f, -6, 0, 0 },  { 1.0f, -40, 0, 9.5 }, { 1.0f, -27, 0.625, 9.5 },
        { 3.0f, -9, 15, 9.5 }, { 0.5f, -6, 9, 5.75 },
    };

    // Well above the threshold the reduction is (excess + 3) * (1 - 1 / ratio): (15 + 3) * 5 / 6 =
    // 15 dB, and at half amount (9 + 3) * 3 / 4 = 9 dB. The curve bends early, with 0.625 dB
    // already at 3 dB below the threshold. An amount of 3 acts as 1, and 0.005 counts as off,
    // without make-up.
    for (const auto& [amount, inputDb, reductionDb, makeupDb] : cases)
    {
        auto settings = transparent();
        settings.compressor = amount;
        auto chain = chainWith (settings);

        EXPECT_NEAR (settledLevel (*chain, inputDb), inputDb - reductionDb + makeupDb, 0.01) << inputDb;
        EXPECT_NEAR (chain->getMeters().compressor, reductionDb, 0.01);
        EXPECT_NEAR (chain->getMeters().input, inputDb, 0.01);
        EXPECT_NEAR (chain->getMeters().output, inputDb - reductionDb + makeupDb, 0.01);
    }
}

TEST (VocalTemplateChain, LimitsToItsThresholdAndItsCeiling)
{
    auto settings = transparent();
    settings.limitThresholdDb = -14.0f;
    settings.limitCeilingDb = -7.5f;

    // At -10 dB the signal is brought down 4 dB to the threshold. At 0 dB the threshold no longer
    // holds it and the ceiling decides, so the meter shows 7.5 dB and not 14.
    for (const auto& [inputDb, outputDb] : { std::pair { -20.0, -20.0 }, { -10.0, -14.0 }, { 0.0, -7.5 } })
    {
        auto chain = chainWith (settings);
        EXPECT_NEAR (settledLevel (*chain, inputDb), outputDb, 0.01);
        EXPECT_NEAR (chain->getMeters().limiter, inputDb - outputDb, 0.01);
    }

    // This looks at the whole output, so not even the first loud samples may slip over the ceiling
    // before the limiter has settled.
    EXPECT_LE (decibels (peak (runThrough (*chainWith (settings), noise (9600, 4.0)))), -7.499);
}

TEST (VocalTemplateChain, DucksItsEchoesUnderTheVoice)
{
    auto settings = transparent();
    settings.delayAmount = 1.0f;
    settings.delayFeedback = 0.0f;
    settings.delayTimeMs = 100.0f;

    // The middle case lies on the slope between no ducking and the full 14 dB.
    for (const auto& [voiceDb, duckingDb] : { std::pair { -50.0, 0.0 }, { -27.0, -7.0 }, { -6.0, -14.0 } })
    {
        // The voice is a steady level, which the echo's high-pass removes. A faint tone stops at half time.
        auto input = steadyLevel (voiceDb);
        input.addFrom (0, 0, sine (1400.0, 48000.0, 24000, 1.0e-4), 0, 0, 24000);
        input.copyFrom (1, 0, channelOf (input, 0), 0, 0, 48000);

        // The tone ends at sample 24000 and its echo 100 ms, or 4800 samples, later. This slice
        // therefore holds the echo without the direct tone, and zero feedback rules out further
        // repeats. 0.28 is the level of the echo without ducking.
        const auto echo = amplitudeAt (slice (runThrough (*chainWith (settings), input), 24000, 4800), 1400.0, 48000.0);
        EXPECT_NEAR (decibels (echo / (0.28 * 1.0e-4)), duckingDb, 0.05) << voiceDb;
    }
}

TEST (VocalTemplateChain, StartsItsEchoAndItsReverbOnTime)
{
    // The search starts at sample 1 to pass over the direct impulse. If nothing returns, the
    // result is 24000, which matches neither expected time.
    const auto firstReturn = [] (const Settings& settings, int numChannels)
    {
        const auto output = runThrough (*chainWith (settings), impulse (24000, 0.5, numChannels));
        const auto* samples = output.getReadPointer (0);
        return std::find_if (samples + 1, samples + 24000, [] (float x) { return std::abs (x) > 1.0e-5f; }) - samples;
    };

    auto echo = transparent(), room = transparent();
    echo.delayMix = 0.25f;
    echo.delayTimeMs = 250.0f;
    room.reverbAmount = 1.0f;
    room.predelayMs = 500.0f;

    // The pre-delay is held at 100 ms, and the reverb's shortest loop is 1214 samples long at this rate.
    for (const auto numChannels : { 1, 2 })
    {
        EXPECT_EQ (firstReturn (echo, numChannels), 12000);
        EXPECT_EQ (firstReturn (room, numChannels), 4800 + 1214);
    }
}

TEST (VocalTemplateChain, IsStableAtEveryRateWithAnyValue)
{
    for (const auto rate : hostRates)
    {
        Settings settings { getDefaultToneCurve() };
        // 20 kHz is beyond half the sample rate at any rate under 40 kHz, and the high Q makes
        // this band ring the longest if its frequency is handled badly.
        settings.bands.back() = { 20000.0f, 0.0f, 8.0f, ToneBand::lowPass };
        EXPECT_LT (ringingOf (*chainWith (settings, rate), rate), 1.0e-4) << rate;

        for (const auto v : absurdValues)
        {
            // The values fill the struct by position, so a field added at its end would keep its
            // default here and go untested.
            const Settings absurd {
                { ToneBand { v, v, v, ToneBand::bell } }, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v
            };
            EXPECT_LT (peak (runThrough (*chainWith (absurd, rate), noise (4000))), 1.0e7) << rate << ", " << v;
        }
    }
}

} // namespace Orvane::Testing
