/*
 * Drives the whole rack through its setters and compares the output with the input, with a
 * computed result or with another run. A rack keeps tails, and it goes to sleep once they have
 * died away, so many tests play sound, then a long silence, then sound again, and the order of
 * these runs is part of the test. A shared table of effects lets the same checks cover each one
 * that has an amount and a bypass.
 */
#include "engine/dsp/EffectsRack.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{
namespace
{

// Pairs the two setters that switch an effect on and off, as member pointers, so that a test can
// loop over the effects.
struct Effect
{
    const char* name;
    void (EffectsRack::*setAmount) (float);
    void (EffectsRack::*setBypassed) (bool);
};

// The limiter is absent because it has a threshold in place of an amount and a bypass, so tests
// set it separately. An effect added here joins rackWithEverythingOn() as well.
constexpr Effect effects[] {
    { "saturation", &EffectsRack::setSaturation, &EffectsRack::setSaturationBypassed },
    { "chorus", &EffectsRack::setChorusMix, &EffectsRack::setChorusBypassed },
    { "phaser", &EffectsRack::setPhaserMix, &EffectsRack::setPhaserBypassed },
    { "flanger", &EffectsRack::setFlangerMix, &EffectsRack::setFlangerBypassed },
    { "delay", &EffectsRack::setDelayMix, &EffectsRack::setDelayBypassed },
    { "reverb", &EffectsRack::setReverbMix, &EffectsRack::setReverbBypassed },
};

std::unique_ptr<EffectsRack> rackWithEverythingOn (double sampleRate = 48000.0)
{
    auto rack = prepared<EffectsRack> (sampleRate);
    rack->setLimiterThreshold (-20.0f);

    for (const auto& effect : effects)
        (*rack.*effect.setAmount) (0.5f);

    return rack;
}

} // namespace

TEST (EffectsRack, RunsAnEffectOnlyWithAnAmountAndWithoutBypass)
{
    for (const auto numChannels : { 1, 2 })
    {
        for (const auto& effect : effects)
        {
            const auto input = noise (4800, 0.5, numChannels);
            auto rack = prepared<EffectsRack>();
            // A new rack must pass audio through bit for bit, so its effects start without an
            // amount.
            EXPECT_EQ (maxDifference (runThrough (*rack, input), input), 0.0) << effect.name;

            (*rack.*effect.setAmount) (0.5f);
            // A mix also turns the dry signal down, so even the delay makes a difference before
            // its first echo.
            EXPECT_GT (maxDifference (runThrough (*rack, input), input), 0.1) << effect.name;

            (*rack.*effect.setBypassed) (true);
            // The rack is not reset after the previous run, so this also shows that a bypassed
            // effect lets none of its tail through.
            EXPECT_EQ (maxDifference (runThrough (*rack, input), input), 0.0) << effect.name;
        }
    }
}

TEST (EffectsRack, SaturatesAlongItsCurve)
{
    auto rack = prepared<EffectsRack>();
    rack->setSaturation (1.0f);

    // Full saturation multiplies by five: 0.1 becomes u = 0.5, and u - u³ / 3 gives 0.458. An
    // input of 0.3 reaches 1.5, past the curve, and comes out at full scale with its sign kept.
    for (const auto& [input, output] : { std::pair { 0.1, 0.5 - 0.125 / 3.0 }, { 0.3, 1.0 }, { -0.3, -1.0 } })
        EXPECT_NEAR (runThrough (*rack, constant (input, 8)).getSample (1, 7), output, 1.0e-6);
}

TEST (EffectsRack, EchoesOnTimeAcrossAnySilence)
{
    // The distance is in samples at 48 kHz. Three seconds are held at two, or 96000 samples, and a
    // feedback of 0.95 at 0.75. Without feedback there is a single echo, since pow (0, 0) is 1 and
    // the later powers are 0.
    const std::tuple<float, int, float, double> cases[] { { 0.25f, 12000, 0.5f, 0.5 },
                                                          { 3.0f, 96000, 0.95f, 0.75 },
                                                          { 0.125f, 6000, 0.0f, 0.0 } };

    for (const auto& [seconds, distance, feedback, decay] : cases)
    {
        auto rack = prepared<EffectsRack>();
        rack->setDelayMix (0.75f);
        rack->setDelayTime (seconds);
        rack->setDelayFeedback (feedback);

        // The dry click keeps 1 - 0.75 of its level. Four distances hold the click and three
        // echoes.
        auto expected = impulse (4 * distance, 0.25);

        for (int channel = 0; channel < 2; ++channel)
            for (int echo = 0; echo < 3; ++echo)
                expected.setSample (channel, (echo + 1) * distance, static_cast<float> (0.75 * std::pow (decay, echo)));

        // Blocks of 441 do not divide the distances, so echoes fall inside blocks, with many
        // silent blocks between them that must not put the rack to sleep.
        EXPECT_LT (maxDifference (runThrough (*rack, impulse (4 * distance), 441), expected), 1.0e-6) << seconds;
    }
}

TEST (EffectsRack, RingsLongerInALargerRoom)
{
    const auto tailOf = [] (float size)
    {
        auto rack = prepared<EffectsRack>();
        rack->setReverbMix (1.0f);
        rack->setReverbSize (size);
        const auto output = runThrough (*rack, impulse (48000));
        // The reverb takes more than 1000 samples to answer, so anything earlier would be the dry
        // click.
        EXPECT_EQ (peak (slice (output, 0, 1000)), 0.0) << "fully wet";
        return rms (secondHalf (output));
    };

    EXPECT_GT (tailOf (0.9f), 10.0 * tailOf (0.1f));
}

TEST (EffectsRack, LimitsAboveItsOffPositionAndOpensWithoutAClick)
{
    auto rack = prepared<EffectsRack>();
    // At -29.5 the limiter is still off and lets a level of 3 through. At -29 it already works, as
    // a later test relies on.
    rack->setLimiterThreshold (-29.5f);
    EXPECT_EQ (peak (runThrough (*rack, constant (3.0, 512))), 3.0);

    // Below both of its stages the limiter is a gain: 3.75 dB, and as much again as the threshold is down.
    rack->setLimiterThreshold (-6.0f);
    // The peak covers the very first samples after switching on, so a jump above the steady gain
    // would show here.
    EXPECT_NEAR (decibels (peak (runThrough (*rack, constant (0.01, 512))) / 0.01), 9.75, 0.01);
    EXPECT_LE (peak (runThrough (*rack, noise (4800, 3.0))), 1.0);
}

TEST (EffectsRack, ResetCutsOffEveryTail)
{
    auto rack = rackWithEverythingOn();
    runThrough (*rack, noise (4800));
    rack->reset();
    EXPECT_EQ (peak (runThrough (*rack, constant (0.0, 48000))), 0.0);
}

TEST (EffectsRack, SleepsOnceItsTailsAreOverAndWakesForSound)
{
    for (const auto& [rate, size] : { std::pair { 48000, 0.5f }, { 22050, 1.0f } })
    {
        auto rack = rackWithEverythingOn (rate);
        rack->setReverbSize (size);
        runThrough (*rack, noise (4800));
        // Thirty seconds outlast the tails of both set-ups, the second being the largest room.
        runThrough (*rack, constant (0.0, 30 * rate));

        Audio block (2, 512);
        block.clear();
        rack->process (block);
        // JUCE drops the cleared mark as soon as a buffer is opened for writing. Finding it still
        // set shows that the sleeping rack did not touch the block.
        EXPECT_TRUE (block.hasBeenCleared()) << size << ": " << peak (block);
        EXPECT_GT (maxDifference (runThrough (*rack, noise (512)), noise (512)), 0.1);
    }
}

TEST (EffectsRack, SoundsTheSameAfterItsSleepAtEveryBlockSize)
{
    // The 77 extra samples put the second note inside a block at sizes 64, 480 and 512, so the
    // rack has to wake in mid-block.
    constexpr int rate = 8000, secondNote = 20 * rate + 77;
    auto notes = noise (secondNote + 2000);
    notes.clear (500, secondNote - 500);

    const auto play = [&] (int blockSize)
    {
        auto rack = rackWithEverythingOn (rate);
        rack->setDelayTime (0.1f);
        return runThrough (*rack, notes, blockSize);
    };

    const auto expected = play (512);
    // Exact silence for the last five seconds proves that the rack had gone quiet before the
    // second note. Otherwise the comparison below would say nothing about waking.
    EXPECT_EQ (peak (slice (expected, secondNote - 5 * rate, 5 * rate)), 0.0) << "asleep";

    // Whatever moves by itself, such as the chorus sweep, must stand at the same place on waking,
    // however the sleep was divided into blocks.
    for (const auto blockSize : { 1, 64, 480 })
        EXPECT_LT (maxDifference (play (blockSize), expected), 1.0e-5) << blockSize;
}

TEST (EffectsRack, LetsTheLongestReverbDieAwayEvenAtTheLimitersFullGain)
{
    constexpr int rate = 22050;
    auto rack = prepared<EffectsRack> (rate);
    rack->setReverbMix (1.0f);
    rack->setReverbSize (1.0f);
    // The lowest threshold that still switches the limiter on gives the most gain, 3.75 + 29 =
    // 32.75 dB, and so makes the end of the tail as loud as it can get.
    rack->setLimiterThreshold (-29.0f);
    runThrough (*rack, noise (4800));

    const auto tail = runThrough (*rack, constant (0.0, 30 * rate));
    auto end = tail.getNumSamples();

    // Walks back over exact zeros to the end of the tail. The length is a multiple of 50, so no
    // slice starts before the buffer.
    while (end > 0 && peak (slice (tail, end - 50, 50)) <= 0.0)
        end -= 50;

    ASSERT_GT (end, 15 * rate) << "the combs lose less than 6 dB a second";
    // The tail is cut to zero at some point, and must be below -90 dB by then for the cut to go
    // unheard.
    EXPECT_LT (decibels (peak (slice (tail, end - 100, 100))), -90.0);

    rack->setReverbSize (0.9f);
    EXPECT_EQ (peak (runThrough (*rack, constant (0.0, rate))), 0.0) << "a change does not bring the rest back";
}

TEST (EffectsRack, StaysFiniteAtEveryRateWithAnyValue)
{
    for (const auto rate : hostRates)
    {
        for (const auto value : absurdValues)
        {
            auto rack = rackWithEverythingOn (rate);

            for (const auto set :
                 { &EffectsRack::setChorusRate, &EffectsRack::setPhaserRate, &EffectsRack::setFlangerRate,
                   &EffectsRack::setDelayTime, &EffectsRack::setDelayFeedback, &EffectsRack::setReverbSize,
                   &EffectsRack::setLimiterThreshold })
                (*rack.*set) (value);

            EXPECT_LT (peak (runThrough (*rack, noise (8000))), 10.0) << rate << ", " << value;

            for (const auto& effect : effects)
                (*rack.*effect.setAmount) (value);

            // Replaces the absurd threshold with a working one, so that full scale is a firm bound
            // whatever the amounts are.
            rack->setLimiterThreshold (-6.0f);
            EXPECT_LE (peak (runThrough (*rack, noise (2000))), 1.0) << rate << ", " << value;
        }
    }
}

} // namespace Orvane::Testing
