/*
 * Sings steady sines into a freshly prepared processor and measures the pitch, level and delay of
 * what comes out. Pitch and level are read from the second half of the output, once detection and
 * shifting have settled, while delay and bypass are checked sample by sample from the start. The
 * choice of target note is asked for directly, on a processor that has been given parameters but
 * no sample rate.
 */
#include "engine/autotune/AutotuneProcessor.h"

#include "engine/dsp/Sections.h"

namespace Orvane::Testing
{
namespace
{

Audio tuned (const Audio& voice, const AutotuneParameters& parameters, double sampleRate = 48000.0)
{
    auto autotune = prepared<AutotuneProcessor> (sampleRate);
    autotune->setParameters (parameters);
    return runThrough (*autotune, voice);
}

Audio singing (double note, int numChannels = 2)
{
    return sine (noteToHertz (note), 48000.0, 96000, 0.5, numChannels);
}

/** The grains put weak sidebands round a shifted tone; this looks for the tone within 5 cents of a note. */
double strengthOfNote (const Audio& audio, double note)
{
    const auto settled = secondHalf (audio);
    auto strongest = 0.0;

    // The settled half of singing() lasts one second, which separates tones about 1 Hz apart. Five
    // cents at 440 Hz are 1.3 Hz, so one probe at the exact note could read a slightly detuned
    // tone as too weak.
    for (int cents = -5; cents <= 5; ++cents)
        strongest = std::max (strongest, amplitudeAt (settled, noteToHertz (note + cents / 100.0), 48000.0));

    return strongest;
}

/** Notes whose period fits half a grain a whole number of times, so that the shifter's taps agree in phase. */
constexpr auto sharpE = 64.1935, sharpGSharp = 68.0567, sharpB = 71.2131;

} // namespace

TEST (AutotuneProcessor, PullsAnOffKeyVoiceIntoTheScale)
{
    // C minor lacks 64, and 64.19 is nearer to 65 than to 63. In C major 68.06 lies 0.94 below 69
    // but 1.06 above 67. F major, key 5, has 70 and 72 round 71.21, and 72 is nearer.
    const std::tuple<double, int, int, double> cases[] {
        { sharpE, 0, AutotuneScales::major, 64.0 },
        { sharpE, 0, AutotuneScales::minor, 65.0 },
        { sharpGSharp, 0, AutotuneScales::major, 69.0 },
        { sharpB, 5, AutotuneScales::major, 72.0 },
    };

    for (const auto& [sung, key, scale, expected] : cases)
    {
        const auto output = secondHalf (tuned (singing (sung), { .key = key, .scale = scale }));
        EXPECT_NEAR (centsBetween (measurePitch (output, 48000.0), noteToHertz (expected)), 0.0, 1.0) << sung;
    }
}

TEST (AutotuneProcessor, BlendsTheCorrectedVoiceByTheAmount)
{
    // The sung tone has an amplitude of 0.5: three quarters of it, 0.375, move to 69, and 0.125
    // stay where they were.
    const auto output = tuned (singing (sharpGSharp, 1), { .amount = 0.75f });
    EXPECT_NEAR (strengthOfNote (output, 69.0), 0.375, 0.01);
    EXPECT_NEAR (strengthOfNote (output, sharpGSharp), 0.125, 0.01);
}

TEST (AutotuneProcessor, AddsAHarmonyAThirdAboveAndLeavesTheVoiceAlone)
{
    // The third is counted in steps of the scale: above E it is G, 67, in the key of C, but G
    // sharp, 68, in the key of E. The amount scales the harmony alone, so 0.5 gives 0.25 beside a
    // voice still at 0.5.
    for (const auto& [key, third] : { std::pair { 0, 67.0 }, { 4, 68.0 } })
    {
        const auto output = tuned (singing (sharpE), { .key = key, .amount = 0.5f, .mode = AutotuneMode::harmony });
        EXPECT_NEAR (strengthOfNote (output, sharpE), 0.5, 0.01) << key;
        EXPECT_NEAR (strengthOfNote (output, third), 0.25, 0.01) << key;
    }
}

TEST (AutotuneProcessor, DelaysByItsLatencyUnlessItIsOff)
{
    // The latency is 12 ms in whole samples: 529.2 becomes 529 at 44.1 kHz.
    EXPECT_EQ (prepared<AutotuneProcessor> (44100.0)->getLatencySamples(), 529);
    EXPECT_EQ (prepared<AutotuneProcessor> (48000.0)->getLatencySamples(), 576);

    // Too faint to be pitched, or too little of it corrected: either way as late as the corrected voice.
    for (const auto& [voice, amount] : { std::pair { noise (3000, 1.0e-5), 1.0f }, { singing (61.0), 0.005f } })
        EXPECT_EQ (maxDifference (slice (tuned (voice, { .amount = amount }), 576, 2000), slice (voice, 0, 2000)), 0.0)
            << amount;

    // Bypass takes the delay away too, so the output must match from the first sample.
    EXPECT_EQ (maxDifference (tuned (singing (61.0), { .bypassed = true }), singing (61.0)), 0.0);
}

TEST (AutotuneProcessor, ChoosesItsTargetByMode)
{
    AutotuneProcessor autotune;

    // In D major 65.7 snaps to 66. Modes 1 and 2 move that an octave up or down, mode 3 goes to
    // the D at 62, and the unknown mode 9 acts as mode 0.
    for (const auto& [mode, target] :
         { std::pair { 0, 66.0f }, { 1, 78.0f }, { 2, 54.0f }, { 3, 62.0f }, { 9, 66.0f } })
    {
        autotune.setParameters ({ .key = 2, .mode = mode });
        EXPECT_EQ (autotune.getTargetNote (65.7f), target) << mode;
    }

    autotune.setParameters ({ .key = 2, .mode = AutotuneMode::randomOctave });
    std::set<float> targets;

    // The octave is random, so it takes many calls to make sure that each of the three turns up.
    // Comparing whole sets also rules out a fourth target.
    for (int block = 0; block < 10000; ++block)
        targets.insert (autotune.getTargetNote (65.7f));

    EXPECT_EQ (targets, (std::set { 54.0f, 66.0f, 78.0f }));
}

TEST (AutotuneProcessor, StaysFiniteAtEveryRateWithAnyValue)
{
    for (const auto rate : hostRates)
        for (const auto value : absurdValues)
            for (const auto mode : { AutotuneMode::hard, AutotuneMode::harmony })
                EXPECT_LT (peak (tuned (sine (300.0, rate, 6000), { INT_MAX, -7, value, value, mode }, rate)), 1.5);
}

} // namespace Orvane::Testing
