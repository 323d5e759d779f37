/*
 * Runs test signals through a newly prepared shifter at a constant ratio, and checks pitch, level,
 * delay and stereo width.
 */
#include "engine/autotune/PitchShifter.h"

#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

Audio shifted (const Audio& audio, float ratio, float width = 1.0f)
{
    PitchShifter shifter;
    shifter.prepare (48000.0, 512, 2);
    shifter.setStereoWidth (width);
    return processInBlocks (audio, 512, [&] (Audio& block) { shifter.process (block, [&] (int) { return ratio; }); });
}

} // namespace

// Ratios are held between 0.5 and 2: a ratio of 3 turns 500 Hz into 1000 Hz rather than 1500, and
// 0.25 gives 250 Hz rather than 125.
TEST (PitchShifter, TransposesByAnOctaveAtMost)
{
    // Half a grain holds six periods of 500 Hz, so the taps agree in phase and the tone stays pure.
    for (const auto& [ratio, hertz] :
         { std::pair { 1.25f, 625.0 }, { 0.9f, 450.0 }, { 3.0f, 1000.0 }, { 0.25f, 250.0 } })
    {
        const auto output = secondHalf (shifted (sine (500.0, 48000.0, 24000), ratio));
        EXPECT_NEAR (centsBetween (measurePitch (output, 48000.0), hertz), 0.0, 1.0) << ratio;
        EXPECT_NEAR (amplitudeAt (output, hertz, 48000.0), 0.5, 0.005) << ratio;
    }
}

TEST (PitchShifter, OnlyDelaysByHalfAGrainAtRatioOne)
{
    const auto output = shifted (impulse (2000), 1.0f);
    // Half a grain is 576 samples, or 12 ms. The click may spread over a few samples after that,
    // but must be gone by 620.
    EXPECT_EQ (peak (slice (output, 0, 576)), 0.0);
    EXPECT_GT (output.getSample (1, 576), 0.4f);
    EXPECT_LT (peak (slice (output, 620, 1380)), 1.0e-6);
}

TEST (PitchShifter, NarrowsToMono)
{
    auto input = noise (2000);
    // With one channel inverted the two cancel in the middle signal, which is all that a width of
    // zero keeps.
    input.applyGain (1, 0, 2000, -1.0f);
    EXPECT_EQ (peak (shifted (input, 1.1f, 0.0f)), 0.0);
}

} // namespace Orvane::Testing
